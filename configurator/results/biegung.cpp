#include "configurator/results/biegung.h"

#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QStyle>
#include <algorithm>

#include "common/numbers.h"
#include "common/print_page.h"
#include "common/window_centring.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/results/deflection_report.h"

namespace {

// The value column shows at least this many pixels, as wide as a value of
// five digits with its unit, so that new values do not make the window jump.
constexpr int storedValueWidth = 81;
const QString widestValue = QStringLiteral("-00000,0 mm");

} // namespace

// The window as stored, top to bottom: the rafter rows, a line, the side-beam
// rows, a line, the gutter rows, then "Drucken" and "Beenden" side by side.
// Captions on the left, values on the right; the window takes the size its
// captions need in this platform's fonts.
Biegung::Biegung(Aufmass_Kova_1 &main) : QWidget(nullptr, Qt::Window), m_main(main)
{
    setObjectName(QStringLiteral("Biegung"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Biegung                      Tervalind GmbH"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize); // as large as the texts need, never resized by hand
    grid->setContentsMargins(16, 8, 20, 8);
    grid->setHorizontalSpacing(15);
    grid->setVerticalSpacing(7);
    const int valueWidth = std::max(storedValueWidth, fontMetrics().horizontalAdvance(widestValue) + 4);
    int next = 0; // the next row of the grid
    auto heading = [this, grid, &next](const QString &name, const QString &caption) {
        grid->addWidget(new kova::Label(name, caption, this), next++, 0);
    };
    auto row = [this, grid, valueWidth, &next](const QString &name, const QString &caption, const QString &valueName) {
        const int r = next++;
        grid->addWidget(new kova::Label(name, caption, this), r, 0);
        auto *value = new kova::Label(valueName, QString(), this);
        value->setMinimumWidth(valueWidth);
        grid->addWidget(value, r, 1);
        return value;
    };
    auto line = [this, grid, &next](const QString &name) {
        auto *l = new QFrame(this);
        l->setObjectName(name);
        l->setFrameShape(QFrame::HLine);
        l->setFrameShadow(QFrame::Sunken);
        grid->addWidget(l, next++, 0, 1, 2);
    };
    const QString without = QStringLiteral("vorhandene Durchbiegung ohne Schneelast");
    const QString with = QStringLiteral("vorhandene Durchbiegung mit Schneelast");
    heading(QStringLiteral("Label4"), QStringLiteral("Tr\u00E4ger"));
    Label16 = row(QStringLiteral("Label15"), QStringLiteral("Last pro Mitteltr\u00E4ger ohne Schnee"), QStringLiteral("Label16"));
    Label17 = row(QStringLiteral("Label18"), QStringLiteral("Last pro Mitteltr\u00E4ger mit Schnee"), QStringLiteral("Label17"));
    Label5 = row(QStringLiteral("Label1"), without, QStringLiteral("Label5"));
    Label6 = row(QStringLiteral("Label2"), with, QStringLiteral("Label6"));
    Label7 = row(QStringLiteral("Label3"), QStringLiteral("mindest zul\u00E4ssige Durchbiegung"), QStringLiteral("Label7"));
    line(QStringLiteral("Line2"));
    heading(QStringLiteral("Label19"), QStringLiteral("Seitentr\u00E4ger"));
    Label22 = row(QStringLiteral("Label23"), without, QStringLiteral("Label22"));
    Label21 = row(QStringLiteral("Label20"), with, QStringLiteral("Label21"));
    line(QStringLiteral("Line1"));
    heading(QStringLiteral("Label8"), QStringLiteral("Rinne"));
    Label12 = row(QStringLiteral("Label9"), without, QStringLiteral("Label12"));
    Label13 = row(QStringLiteral("Label10"), with, QStringLiteral("Label13"));
    Label14 = row(QStringLiteral("Label11"), QStringLiteral("maximal zul\u00E4ssige Durchbiegung"), QStringLiteral("Label14"));

    Command2 = new kova::CommandButton(QStringLiteral("Command2"), QStringLiteral("Drucken"), this);
    Command1 = new kova::CommandButton(QStringLiteral("Command1"), QStringLiteral("Beenden"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (kova::CommandButton *button : {Command2, Command1}) {
        button->setMinimumWidth(std::max(storedValueWidth, button->sizeHint().width()));
        buttons->addWidget(button);
        buttons->addStretch(1);
    }
    grid->addLayout(buttons, next, 0, 1, 2);
    grid->setRowMinimumHeight(next, Command1->sizeHint().height() + 8); // a little room above the buttons
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };

    grid->activate();
    kova::centreOnScreen(this);
}

void Biegung::showNothingComputed()
{
    for (kova::Label *value : {Label16, Label17, Label5, Label6, Label7, Label22, Label21, Label12, Label13, Label14})
        value->setCaption(QString());
}

void Biegung::Command1_Click() { hide(); }

void Biegung::Command2_Click()
{
    results::DeflectionReport report;
    report.title = m_main.marker(QStringLiteral("DEU.txt"));
    report.date = kova::formatShortDate(QDate::currentDate());
    const kova::Label *captions[] = {m_main.Label37, m_main.Label38, m_main.Label39};
    const kova::TextBox *values[] = {m_main.Bauherr, m_main.Strasse, m_main.Ort};
    for (int k = 0; k < 3; ++k) {
        report.customerCaptions[k] = captions[k]->caption();
        report.customerValues[k] = values[k]->text();
    }
    const kova::Label *rafter[] = {Label16, Label17, Label5, Label6, Label7};
    for (int k = 0; k < 5; ++k)
        report.rafter[k] = rafter[k]->caption();
    // The report shows the side beam exactly when the window does.
    report.sideBeam = !Label22->caption().isEmpty() || !Label21->caption().isEmpty();
    report.side[0] = Label22->caption();
    report.side[1] = Label21->caption();
    const kova::Label *gutter[] = {Label12, Label13, Label14};
    for (int k = 0; k < 3; ++k)
        report.gutter[k] = gutter[k]->caption();

    const QString name =
        kova::documentName(QString::fromUtf16(results::deflectionReportName), m_main.Ort->text());
    const kova::PrintOutcome outcome = kova::printDocument(name, [&](kova::PrintPage &page) {
        results::printDeflectionReport(page, report, m_main.Basispfad, m_main.Werte);
    });
    if (outcome == kova::PrintOutcome::Failed)
        m_main.fehlerbericht();
}

void Biegung::closeEvent(QCloseEvent *event)
{
    hide();
    event->accept(); // unloads: the next overview loads and centres it again
}
