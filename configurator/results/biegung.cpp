#include "configurator/results/biegung.h"

#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QIcon>
#include <QStyle>

#include "common/numbers.h"
#include "common/print_page.h"
#include "common/window_centring.h"
#include "configurator/frame/aufmass_kova_1.h"
#include "configurator/results/deflection_report.h"

namespace {

constexpr int rowHeight = 17;

} // namespace

Biegung::Biegung(Aufmass_Kova_1 &main) : QWidget(nullptr, Qt::Window), m_main(main)
{
    setObjectName(QStringLiteral("Biegung"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Biegung                      Tervalind GmbH"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    setFixedSize(357, 364);

    auto label = [this](const QString &name, const QString &caption, int left, int top, int width) {
        auto *l = new kova::Label(name, caption, this);
        l->setGeometry(left, top, width, rowHeight);
        return l;
    };
    const QString without = QStringLiteral("vorhandene Durchbiegung ohne Schneelast");
    const QString with = QStringLiteral("vorhandene Durchbiegung mit Schneelast");
    label(QStringLiteral("Label4"), QStringLiteral("Tr\u00E4ger"), 16, 8, 41);
    label(QStringLiteral("Label15"), QStringLiteral("Last pro Mittelträger ohne Schnee"), 16, 32, 217);
    Label16 = label(QStringLiteral("Label16"), {}, 248, 32, 81);
    label(QStringLiteral("Label18"), QStringLiteral("Last pro Mittelträger mit Schnee"), 16, 56, 217);
    Label17 = label(QStringLiteral("Label17"), {}, 248, 56, 81);
    label(QStringLiteral("Label1"), without, 16, 80, 217);
    Label5 = label(QStringLiteral("Label5"), {}, 248, 80, 81);
    label(QStringLiteral("Label2"), with, 16, 104, 217);
    Label6 = label(QStringLiteral("Label6"), {}, 248, 104, 81);
    label(QStringLiteral("Label3"), QStringLiteral("mindest zulässige Durchbiegung"), 16, 128, 217);
    Label7 = label(QStringLiteral("Label7"), {}, 248, 128, 81);
    auto line = [this](const QString &name, int y) {
        auto *l = new QFrame(this);
        l->setObjectName(name);
        l->setFrameShape(QFrame::HLine);
        l->setGeometry(16, y - 1, 321, 3);
    };
    line(QStringLiteral("Line2"), 152);
    label(QStringLiteral("Label19"), QStringLiteral("Seitentr\u00E4ger"), 16, 160, 65);
    label(QStringLiteral("Label23"), without, 16, 176, 217);
    Label22 = label(QStringLiteral("Label22"), {}, 248, 176, 81);
    label(QStringLiteral("Label20"), with, 16, 200, 217);
    Label21 = label(QStringLiteral("Label21"), {}, 248, 200, 81);
    line(QStringLiteral("Line1"), 224);
    label(QStringLiteral("Label8"), QStringLiteral("Rinne"), 16, 232, 41);
    label(QStringLiteral("Label9"), without, 16, 256, 217);
    Label12 = label(QStringLiteral("Label12"), {}, 248, 256, 81);
    label(QStringLiteral("Label10"), with, 16, 280, 217);
    Label13 = label(QStringLiteral("Label13"), {}, 248, 280, 81);
    label(QStringLiteral("Label11"), QStringLiteral("maximal zulässige Durchbiegung"), 16, 304, 217);
    Label14 = label(QStringLiteral("Label14"), {}, 248, 304, 81);

    Command2 = new kova::CommandButton(QStringLiteral("Command2"), QStringLiteral("Drucken"), this);
    Command2->setGeometry(80, 336, 81, 25);
    Command1 = new kova::CommandButton(QStringLiteral("Command1"), QStringLiteral("Beenden"), this);
    Command1->setGeometry(232, 336, 81, 25);
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };

    kova::centreOnScreen(this);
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
