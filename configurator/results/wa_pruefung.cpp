#include "configurator/results/wa_pruefung.h"

#include <QCloseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "common/numbers.h"
#include "common/window_centring.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/geometry_loads/precision.h"
#include "configurator/results/wall_anchor.h"

namespace {

// The prompt stood in two lines 4095 twips wide.
constexpr int storedPromptWidth = 4095 / twipsPerPixel;

// A box read with the lenient parser, in single precision; a number beyond
// it (or beyond a double) is infinite, which gives no load.
float leniently(const QString &text)
{
    try {
        return kova::geo::single(kova::val(text));
    } catch (const kova::RuntimeError &) {
        return std::numeric_limits<float>::infinity();
    }
}

} // namespace

// The window as stored, top to bottom: the two-line prompt, the seven wall
// materials, then "Prüfung" below the last of them. The window takes the size
// its texts need in this platform's fonts.
WA_Pruefung::WA_Pruefung(Aufmass_Kova_1 &main) : QWidget(nullptr, Qt::Window), m_main(main)
{
    setObjectName(QStringLiteral("WA_Pr\u00FCfung"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Wandschienenbefestigung"));

    auto *column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize); // as large as the texts need
    column->setContentsMargins(24, 16, 24, 16);
    column->setSpacing(7);

    auto *label = new kova::Label(QStringLiteral("Label1"),
                                  QStringLiteral("W\u00E4hlen Sie das Material zur Wandschienenbefestigung"), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(label, 0, Qt::AlignHCenter);
    column->addSpacing(8);

    struct Row {
        kova::OptionButton *WA_Pruefung::*member;
        const char16_t *name;
        const char16_t *caption;
    };
    const Row rows[] = {
        {&WA_Pruefung::Option1, u"Option1", u"Beton"},
        {&WA_Pruefung::Option2, u"Option2", u"Hochlochziegel"},
        {&WA_Pruefung::Option3, u"Option3", u"Kalksandstein"},
        {&WA_Pruefung::Option4, u"Option4", u"Porenbeton PP2 (heutiger Standard)"},
        {&WA_Pruefung::Option5, u"Option5", u"Porenbeton PP4"},
        {&WA_Pruefung::Option6, u"Option6", u"Porenbeton PP6"},
        {&WA_Pruefung::Option7, u"Option7", u"Stahl mit M12-10.9"},
    };
    int optionsWidth = 0;
    for (const Row &row : rows) {
        auto *option = new kova::OptionButton(QString::fromUtf16(row.name), QString::fromUtf16(row.caption), this);
        column->addWidget(option, 0, Qt::AlignLeft);
        optionsWidth = std::max(optionsWidth, option->sizeHint().width());
        this->*row.member = option;
    }
    new kova::OptionGroup(this, {Option1, Option2, Option3, Option4, Option5, Option6, Option7});
    Option1->setValue(true);

    column->addSpacing(12);
    Command1 = new kova::CommandButton(QStringLiteral("Command1"), QStringLiteral("Pr\u00FCfung"), this);
    Command1->setMinimumWidth(std::max(1215 / twipsPerPixel, Command1->sizeHint().width()));
    column->addWidget(Command1, 0, Qt::AlignHCenter);
    Command1->onClick = [this] { Command1_Click(); };

    // The prompt takes two lines across the options, its height for that width.
    const int promptWidth = std::max(storedPromptWidth, optionsWidth);
    label->ensurePolished();
    label->setFixedWidth(promptWidth);
    label->setFixedHeight(label->heightForWidth(promptWidth));

    kova::setTabOrder({Option1, Option2, Option3, Option4, Command1, Option5, Option6, Option7});
    column->activate();
    kova::centreOnScreen(this);
}

void WA_Pruefung::Command1_Click()
{
    using results::WallMaterial;
    const std::pair<kova::OptionButton *, WallMaterial> options[] = {
        {Option1, WallMaterial::Beton},         {Option2, WallMaterial::Hochlochziegel},
        {Option3, WallMaterial::Kalksandstein}, {Option4, WallMaterial::PorenbetonPP2},
        {Option5, WallMaterial::PorenbetonPP4}, {Option6, WallMaterial::PorenbetonPP6},
        {Option7, WallMaterial::Stahl},
    };
    results::WallAnchorInput in;
    for (const auto &[option, material] : options) {
        if (option->value())
            in.material = material;
    }
    const Modulwerte &w = m_main.Werte;
    const QString rafter = m_main.Combo7->text();
    in.freieTraegerlaenge = w.freieTraegerlaenge;
    in.Glasstaerke = w.Glasstaerke;
    in.GewichtTraeger = w.GewichtTraeger;
    in.SchneelastMittel = w.SchneelastMittel;
    in.SchneelastWand = w.SchneelastWand;
    in.steelFrame = m_main.Stahlunterkonstruktion->value() != 0;
    in.snowZone = m_main.Combo3->text();

    // A check of inputs that are not there (no rafter, a blanked dimension)
    // would report an anchor load of nothing as sound.
    bool complete = !rafter.isEmpty();
    const bool twoFields = leniently(m_main.Anzahlfelder->text()) == 2;
    in.fieldWidth = leniently(twoFields ? m_main.Feldbreite->text() : m_main.Feldteilung1->text());
    // The clear field width of the current inputs: equal-pane mode keeps it
    // up to date; otherwise it follows from the field width and the rafter's
    // field division.
    if (m_main.Feldteilung->value() == 1) {
        in.clearFieldWidth = w.lichteFeldbreite;
    } else {
        const auto c = results::fieldWidthAddend(rafter, m_main.Wandli->value() != 0, m_main.Wandre->value() != 0);
        complete = complete && c.has_value();
        in.clearFieldWidth = leniently(m_main.Feldbreite->text()) - c.value_or(0);
    }
    if (in.material == WallMaterial::Stahl) {
        try {
            in.pitch = kova::toNumber(m_main.Neigungswinkel->text());
        } catch (const kova::RuntimeError &) {
            complete = false;
        }
    }
    if (!complete || in.freieTraegerlaenge <= 0 || in.clearFieldWidth <= 0 || in.fieldWidth <= 0) {
        kova::messageBox(m_main.meldung(17));
        return;
    }

    m_main.Werte.Ankerlast = 0;
    // A field width too large to compute with (a stored record can bring
    // one) gives no load: the common error report, and no result is kept.
    const std::optional<results::WallAnchorVerdict> verdict = results::wallAnchorCheck(in);
    if (!verdict) {
        m_main.fehlerbericht();
        return;
    }
    m_main.Werte.Ankerlast = verdict->Ankerlast;
    kova::messageBox(verdict->text, verdict->title, kova::Buttons::Ok, verdict->icon);
    m_main.Maueranker->setText(kova::formatFixed(verdict->Ankerlast));
    m_main.Werte.Wandmaterial = results::wallMaterialName(in.material);
}

void WA_Pruefung::closeEvent(QCloseEvent *event)
{
    hide();
    event->accept();
}
