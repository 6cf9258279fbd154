#pragma once
// The printed deflection report: the letterhead, the title, the date, three
// customer lines and the rafter, side-beam and gutter rows as the deflection
// window shows them, on one page.
#include <QString>

struct Modulwerte;

namespace kova {
class PrintPage;
}

namespace results {

struct DeflectionReport {
    bool title = false;          // "Biege - Berechnung", German edition only
    QString date;                // "dd.mm.yy"
    QString customerCaptions[3]; // the main window's captions Label37-39
    QString customerValues[3];   // Bauherr, Straße, Ort
    QString rafter[5];           // Label16, Label17, Label5, Label6, Label7
    bool sideBeam = false;       // the side-beam rows are shown
    QString side[2];             // Label22, Label21
    QString gutter[3];           // Label12, Label13, Label14
};

// The name of the printout, before the order it belongs to.
inline constexpr char16_t deflectionReportName[] = u"Biege-Berechnung";

// Draws the report onto the page, the letterhead of `dataFolder` first.
// Leaves `Druckzeile` below the last row.
void printDeflectionReport(kova::PrintPage &page, const DeflectionReport &report, const QString &dataFolder,
                           Modulwerte &werte);

} // namespace results
