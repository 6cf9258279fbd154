#pragma once
// Project 1 and project 2 of the scenarios, typed and chosen in the real
// window as the user does, the wall-anchor check worked out through its
// window, and the summary and profile overview sheet printed and read back.
#include <QtTest>

#include "configurator/results/grafik.h"
#include "configurator/results/wa_pruefung.h"
#include "documents/document_project.h"
#include "support/typed_roof.h"

namespace project_one {

using namespace scenario;

inline constexpr double tolerance = 0.3; // mm

struct Roof {
    QString breite, tiefe, h2, h1, fields;
    QString rafter;
};

// Project 1 of the scenarios: 4500 x 4500, the rafter that carries it.
inline Roof project1()
{
    return {QStringLiteral("4500"), QStringLiteral("4500"), QStringLiteral("3500"), QStringLiteral("2600"),
            QStringLiteral("5"), QStringLiteral("749818 m.V. 100 x 50 x 3")};
}

// Project 2: a smaller roof with a lighter rafter.
inline Roof project2()
{
    return {QStringLiteral("3000"), QStringLiteral("2500"), QStringLiteral("3500"), QStringLiteral("2600"),
            QStringLiteral("5"), QStringLiteral("749816")};
}

// Chooses the glazing and the rafter as the user does; when the rafter's
// choice cleared the glazing (the first choice after start-up, a new field
// width), the glazing and the rafter are picked again.
inline bool chooseGlazingAndRafter(Aufmass_Kova_1 &w, const QString &rafter)
{
    const QString glazing = QStringLiteral("12 mm");
    if (!chooseItem(w.Combo2, glazing) || !chooseItem(w.Combo7, rafter))
        return false;
    if (w.Combo7->text().isEmpty() && (!chooseItem(w.Combo2, glazing) || !chooseItem(w.Combo7, rafter)))
        return false;
    return w.Combo7->text() == rafter;
}

// The roof on the gutter "Eltrun", chosen first in the session, so that it
// has no section modulus: 4500 x 3100, 4 fields, wind zone 1 inland, its
// first rafter 760600 (picked twice). The column list then holds the
// gutter's own column, "Alurohr 60/60/4", which has no check on it.
inline bool typeEltrunRoof(Aufmass_Kova_1 &w)
{
    typeInto(w.Breite, QStringLiteral("4500"));
    typeInto(w.Tiefe, QStringLiteral("3100"));
    typeInto(w.H2, QStringLiteral("3000"));
    typeInto(w.H1, QStringLiteral("2500"));
    typeInto(w.Anzahlfelder, QStringLiteral("4"));
    const std::pair<kova::ListBox *, QString> lists[] = {
        {w.Combo1, QStringLiteral("Eltrun")},           {w.Combo6, QStringLiteral("2001 - 2500 mm")},
        {w.Combo3, QStringLiteral("Schneelastzone 2")}, {w.Combo5, QStringLiteral("0 - 285 m")},
        {w.Combo8, QStringLiteral("Windzone 1 Binnenland")}, {w.Combo2, QStringLiteral("12 mm")}};
    for (const auto &[list, item] : lists) {
        if (!chooseItem(list, item))
            return false;
    }
    return w.Combo7->items().value(0) == QLatin1String("760600") && chooseGlazingAndRafter(w, QStringLiteral("760600"))
           && w.ComboStuetze->text() == QLatin1String("Alurohr 60/60/4") && w.Werte.WxRinne == 0;
}

// The gauge window, opened with its button and left open beside the main window.
inline Grafik *openGaugeWindow(Aufmass_Kova_1 &w)
{
    QTest::mouseClick(w.Command2, Qt::LeftButton);
    QApplication::setActiveWindow(&w);
    return w.grafikWindow;
}

// A gauge's value with three decimals, "-" when it shows nothing.
inline QString shownGauge(const kova::Gauge *gauge)
{
    return gauge->isComputed() ? QLocale().toString(gauge->value(), 'f', 3) : QStringLiteral("-");
}

// The common error report as the dialogs saw it: the beep, then the box.
inline QStringList errorReportsShown(ConfiguratorFixture &f)
{
    QStringList out;
    for (const DialogCall &call : f.dialogs->calls) {
        if (call.kind == DialogCall::Beep)
            out << QStringLiteral("beep");
        else if (call.kind == DialogCall::Message)
            out << call.shownTitle() + QStringLiteral(": ") + call.text
                       + (call.icon == kova::Icon::Critical ? QStringLiteral(" (critical)") : QString());
    }
    return out;
}

// The common error report of the German edition, as errorReportsShown gives it.
inline QStringList commonErrorReport()
{
    return {QStringLiteral("beep"), QString::fromUtf8("Fehlerbehandlung!: Überprüfen Sie Ihre Eingaben! (critical)")};
}

// The message boxes shown, as "title: text".
inline QStringList boxesShown(ConfiguratorFixture &f)
{
    QStringList out;
    for (const DialogCall &m : f.dialogs->messages())
        out << m.shownTitle() + QStringLiteral(": ") + m.text;
    return out;
}

// Customer name, dimensions, gutter 749545, panes 2001 - 2500 mm and snow
// zone 2 up to 285 m, as the user types and chooses them.
inline bool typeRoofAndLoads(Aufmass_Kova_1 &w, const QString &customer, const Roof &roof)
{
    typeInto(w.Bauherr, customer);
    typeInto(w.Ort, QStringLiteral("A-") + customer);
    typeInto(w.Breite, roof.breite);
    typeInto(w.Tiefe, roof.tiefe);
    typeInto(w.H2, roof.h2);
    typeInto(w.H1, roof.h1);
    typeInto(w.Anzahlfelder, roof.fields);
    return chooseItem(w.Combo1, QStringLiteral("749545")) && chooseItem(w.Combo6, QStringLiteral("2001 - 2500 mm"))
           && chooseItem(w.Combo3, QStringLiteral("Schneelastzone 2"))
           && chooseItem(w.Combo5, QStringLiteral("0 - 285 m"));
}

// The roof of project 1 up to its loads with wind zone 1 inland, as the
// scenarios of the pending and committed values type it.
inline bool typeRoofOfProjectOneInWindZone1(Aufmass_Kova_1 &w)
{
    return typeRoofAndLoads(w, QStringLiteral("Muster"), project1())
           && chooseItem(w.Combo8, QStringLiteral("Windzone 1 Binnenland"));
}

// Project 1 whole in wind zone 1 inland: its roof, 12 mm glazing and its
// rafter, each picked twice.
inline bool typeProjectOneInWindZone1(Aufmass_Kova_1 &w)
{
    return typeRoofOfProjectOneInWindZone1(w) && chooseGlazingAndRafter(w, project1().rafter);
}

// Customer name, dimensions, gutter 749545, panes 2001 - 2500 mm, snow zone
// 2 up to 285 m, 12 mm glass and the rafter.
inline bool typeProject(Aufmass_Kova_1 &w, const QString &customer, const Roof &roof)
{
    return typeRoofAndLoads(w, customer, roof) && chooseGlazingAndRafter(w, roof.rafter);
}

// "WA-Befestigung prüfen", the material, "Prüfung"; the text of its message.
inline QString checkWallAnchor(ConfiguratorFixture &f, const char *option)
{
    Aufmass_Kova_1 &w = *f.window;
    f.dialogs->clearCalls();
    QTest::mouseClick(w.Command1, Qt::LeftButton);
    WA_Pruefung *check = w.waPruefungWindow;
    if (!check || !check->isVisible())
        return QStringLiteral("no check window");
    QTest::mouseClick(check->findChild<QWidget *>(QString::fromUtf8(option)), Qt::LeftButton);
    QTest::mouseClick(check->Command1, Qt::LeftButton);
    const QList<DialogCall> messages = f.dialogs->messages();
    delete check;
    QApplication::setActiveWindow(&w);
    return messages.isEmpty() ? QString() : messages.last().text;
}

// The value cell (x 120) of the summary row at height y, its words joined by blanks.
inline QString summaryValueAt(const QList<printpdf::Word> &words, double y)
{
    QList<printpdf::Word> cell;
    for (const printpdf::Word &word : words) {
        if (std::abs(word.yMin - y) < 0.5 && word.xMin >= 120 - tolerance)
            cell << word;
    }
    std::sort(cell.begin(), cell.end(), [](const auto &a, const auto &b) { return a.xMin < b.xMin; });
    QStringList value;
    for (const printpdf::Word &word : cell)
        value << word.text;
    return value.join(u' ');
}

// The summary row whose heading (x 40) starts with the word `first`, as
// "heading | value" (the value cell at x 120); empty when there is none.
inline QString summaryRow(const QList<printpdf::Word> &words, const QString &first)
{
    const auto h = std::find_if(words.begin(), words.end(), [&](const printpdf::Word &word) {
        return word.text == first && std::abs(word.xMin - 40) <= tolerance;
    });
    if (h == words.end())
        return QString();
    return printpdf::lineAt(words, first, 40, h->yMin) + QStringLiteral(" | ") + summaryValueAt(words, h->yMin);
}

// Prints the summary through "Zusammenfassung drucken" into a file of the
// data folder and reads it back.
inline QList<printpdf::Word> printSummary(ConfiguratorFixture &f, const QString &name)
{
    const QString pdf = f.folder.file(name);
    f.dialogs->scriptPrintToPdf(pdf);
    f.choose(QStringLiteral("zdrucken"));
    return printpdf::words(pdf);
}

// "Zusammenfassung+Profilübersicht": the summary into `name`, the sheet
// beside it; both read back (the sheet's file is taken away for the next).
inline std::pair<QList<printpdf::Word>, QList<printpdf::Word>> printSummaryAndSheet(ConfiguratorFixture &f,
                                                                               const QString &name)
{
    const QString pdf = f.folder.file(name);
    f.dialogs->scriptPrintToPdf(pdf);
    f.choose(QStringLiteral("zuPos"));
    const QString sheetFile = f.folder.file(QStringLiteral("Profil\u00FCbersicht ") + f.window->Ort->text() +
                                            QStringLiteral(".pdf"));
    auto sheet = printpdf::words(sheetFile);
    QFile::remove(sheetFile);
    return {printpdf::words(pdf), sheet};
}


} // namespace project_one
