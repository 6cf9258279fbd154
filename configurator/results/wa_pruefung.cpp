#include "configurator/results/wa_pruefung.h"

#include <QCloseEvent>

#include "common/numbers.h"
#include "common/window_centring.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/results/wall_anchor.h"

namespace {

QRect twips(int left, int top, int width, int height)
{
    return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel};
}

} // namespace

WA_Pruefung::WA_Pruefung(Aufmass_Kova_1 &main) : QWidget(nullptr, Qt::Window), m_main(main)
{
    setObjectName(QStringLiteral("WA_Pr\u00FCfung"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Wandschienenbefestigung"));
    setFixedSize(5415 / twipsPerPixel, 4680 / twipsPerPixel);

    auto *label = new kova::Label(QStringLiteral("Label1"),
                                  QStringLiteral("Wählen Sie das Material zur Wandschienenbefestigung"), this);
    label->setGeometry(twips(840, 240, 4095, 375));
    label->setWordWrap(true);
    struct Row {
        kova::OptionButton *WA_Pruefung::*member;
        const char16_t *name;
        const char16_t *caption;
        int top, width, height;
    };
    const Row rows[] = {
        {&WA_Pruefung::Option1, u"Option1", u"Beton", 720, 1215, 375},
        {&WA_Pruefung::Option2, u"Option2", u"Hochlochziegel", 1200, 1575, 375},
        {&WA_Pruefung::Option3, u"Option3", u"Kalksandstein", 1680, 1335, 375},
        {&WA_Pruefung::Option4, u"Option4", u"Porenbeton PP2 (heutiger Standard)", 2160, 3015, 375},
        {&WA_Pruefung::Option5, u"Option5", u"Porenbeton PP4", 2640, 1575, 375},
        {&WA_Pruefung::Option6, u"Option6", u"Porenbeton PP6", 3120, 1575, 375},
        {&WA_Pruefung::Option7, u"Option7", u"Stahl mit M12-10.9", 3600, 1695, 495},
    };
    for (const Row &row : rows) {
        auto *option = new kova::OptionButton(QString::fromUtf16(row.name), QString::fromUtf16(row.caption), this);
        // Captions are measured for the stored font; leave room for ours.
        option->setGeometry(twips(360, row.top, std::max(row.width, 3015), row.height));
        this->*row.member = option;
    }
    new kova::OptionGroup(this, {Option1, Option2, Option3, Option4, Option5, Option6, Option7});
    Option1->setValue(true);
    Command1 = new kova::CommandButton(QStringLiteral("Command1"), QStringLiteral("Pr\u00FCfung"), this);
    Command1->setGeometry(twips(2040, 3840, 1215, 495));
    Command1->onClick = [this] { Command1_Click(); };
    kova::setTabOrder({Option1, Option2, Option3, Option4, Command1, Option5, Option6, Option7});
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
    try {
        const bool twoFields = kova::val(m_main.Anzahlfelder->text()) == 2;
        in.fieldWidth = static_cast<float>(kova::val(twoFields ? m_main.Feldbreite->text() : m_main.Feldteilung1->text()));
        // The clear field width of the current inputs: equal-pane mode keeps
        // it up to date; otherwise it follows from the field width and the
        // rafter's field division.
        if (m_main.Feldteilung->value() == 1) {
            in.clearFieldWidth = w.lichteFeldbreite;
        } else {
            const auto c = results::fieldWidthAddend(rafter, m_main.Wandli->value() != 0, m_main.Wandre->value() != 0);
            complete = complete && c.has_value();
            in.clearFieldWidth = static_cast<float>(kova::val(m_main.Feldbreite->text())) - c.value_or(0);
        }
        if (in.material == WallMaterial::Stahl)
            in.pitch = kova::toNumber(m_main.Neigungswinkel->text());
    } catch (const kova::RuntimeError &) {
        complete = false;
    }
    if (!complete || in.freieTraegerlaenge <= 0 || in.clearFieldWidth <= 0 || in.fieldWidth <= 0) {
        kova::messageBox(m_main.meldung(17));
        return;
    }

    m_main.Werte.Ankerlast = 0;
    const results::WallAnchorVerdict verdict = results::wallAnchorCheck(in);
    m_main.Werte.Ankerlast = verdict.Ankerlast;
    kova::messageBox(verdict.text, verdict.title, kova::Buttons::Ok, verdict.icon);
    m_main.Maueranker->setText(kova::formatFixed(verdict.Ankerlast));
    m_main.Werte.Wandmaterial = results::wallMaterialName(in.material);
}

void WA_Pruefung::closeEvent(QCloseEvent *event)
{
    hide();
    event->accept();
}
