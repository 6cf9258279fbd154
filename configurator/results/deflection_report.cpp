#include "configurator/results/deflection_report.h"

#include "common/print_page.h"
#include "configurator/frame/module_values.h"
#include "configurator/results/sender_block.h"

namespace results {

namespace {

constexpr double captionX = 40;
constexpr double valueX = 150;

} // namespace

void printDeflectionReport(kova::PrintPage &page, const DeflectionReport &r, const QString &dataFolder,
                           Modulwerte &werte)
{
    printLetterhead(page, dataFolder, werte);
    int &y = werte.Druckzeile;
    y = 65;
    page.setFontName(QStringLiteral("Courier New"));
    if (r.title) {
        page.setFontSize(24);
        page.printText(60, 45, QStringLiteral("Biege - Berechnung"));
    }
    page.setFontSize(12);
    page.printText(150, 60, r.date);

    for (int k = 0; k < 3; ++k) {
        page.printText(captionX, y, r.customerCaptions[k]);
        page.printText(valueX, y, r.customerValues[k]);
        y += k < 2 ? 6 : 10;
    }

    auto heading = [&](const QString &text) {
        page.setFontSize(14);
        page.printText(captionX, y, text);
        y += 6;
        page.setFontSize(12);
    };
    auto row = [&](const QString &text, const QString &value, int step) {
        page.printText(captionX, y, text);
        page.printText(valueX, y, value);
        y += step;
    };
    const QString without = QStringLiteral("vorh. Durchbiegung ohne Schneelast");
    const QString with = QStringLiteral("vorh. Durchbiegung mit Schneelast");

    heading(QStringLiteral("Tr\u00E4ger"));
    row(QStringLiteral("Last auf Mittelträger ohne Schnee"), r.rafter[0], 6);
    row(QStringLiteral("Last auf Mittelträger mit Schnee"), r.rafter[1], 6);
    row(without, r.rafter[2], 6);
    row(with, r.rafter[3], 6);
    row(QStringLiteral("mindest zulässige Durchbiegung"), r.rafter[4], 10);

    if (r.sideBeam) {
        heading(QStringLiteral("Seitentr\u00E4ger"));
        row(without, r.side[0], 6);
        row(with, r.side[1], 10);
    }

    heading(QStringLiteral("Rinne"));
    row(without, r.gutter[0], 6);
    row(with, r.gutter[1], 6);
    row(QStringLiteral("maximal zulässige Durchbiegung"), r.gutter[2], 15);

    page.setFontSize(10);
    page.printText(30, y, QStringLiteral("Es sind die DIN EN 12020-2 und weitere Normen zu beachten."));
    y += 6;
    page.printText(30, y, QStringLiteral("Alle Werte sind rechnerisch ermittelt und können in der Praxis abweichen!"));
}

} // namespace results
