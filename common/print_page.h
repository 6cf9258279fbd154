#pragma once
// The print engine that every printout shares.
//
// A printout is one page on the process-wide printer (sharedPrinter(): a real
// printer or a PDF file). Positions and sizes are millimetres from the top-left
// corner of the printable area, x to the right, y downwards, fractions
// allowed: on a printer the area its page layout leaves inside its margins, in
// a PDF file the whole page.
//
// Usage:
//     const QString name = kova::documentName(QStringLiteral("Zusammenfassung"), order);
//     const kova::PrintOutcome outcome = kova::printDocument(name, [&](kova::PrintPage &page) {
//         page.setFontName(QStringLiteral("Courier New"));
//         page.setFontSize(12);
//         page.printText(40, 65, QStringLiteral("Kunde"));
//     });
//     if (outcome == kova::PrintOutcome::Failed) ... the common error report
#include <QString>
#include <functional>

class QPainter;

namespace kova {

class Picture;

// The installed family that prints a font name of the documents: "Times New
// Roman", "Courier New" and "Arial" (letter case ignored) become the
// metric-compatible "Liberation Serif", "Liberation Mono" and "Liberation
// Sans"; any other name is passed on as it is (fontconfig substitutes).
QString printFontFamily(const QString &name);

// One page being drawn. Every drawing step is independent of the one before:
// a text does not move a cursor, so each row gives its own position.
class PrintPage {
public:
    // Draws through `painter` onto a device with `dotsPerMm` device pixels per
    // millimetre; printDocument() creates the page for a printout.
    PrintPage(QPainter &painter, double dotsPerMm);

    // The font state stays as set until it is set again: a new name keeps size
    // and bold, a new size keeps name and bold. A page starts in "Arial",
    // 10 points, regular.
    void setFontName(const QString &name);
    void setFontSize(double points);
    void setBold(bool bold);
    QString fontName() const { return m_name; }
    double fontSize() const { return m_points; }
    bool isBold() const { return m_bold; }

    // Prints a text in the current font with the top-left corner of its
    // character cell at (x, y).
    void printText(double x, double y, const QString &text);
    // A thin black line from (x1, y1) to (x2, y2).
    void drawLine(double x1, double y1, double x2, double y2);
    // A picture stretched into the box with its top-left corner at (x, y);
    // a null picture draws nothing.
    void drawPicture(const Picture &picture, double x, double y, double width, double height);

private:
    void applyFont();

    QPainter &m_painter;
    double m_dotsPerMm;
    QString m_name = QStringLiteral("Arial");
    double m_points = 10;
    bool m_bold = false;
};

enum class PrintOutcome {
    Printed,   // the page went to the printer or file
    Cancelled, // the user cancelled the print-setup dialog: nothing printed
    Failed,    // the document could not be begun or written, or `build` failed
};

// The name of a printout: the document and the order it belongs to
// ("Zusammenfassung A-2026-117"), the document alone when there is no order.
QString documentName(const QString &document, const QString &order);

// A file for the printout `documentName` in `folder` that does not exist yet:
// its name, with every character that a file name cannot hold replaced by
// "-", and ".pdf"; while that file exists, " (2)", " (3)" ... before ".pdf".
QString newPrintFile(const QString &folder, const QString &documentName);

// Runs one printout named `documentName` (the printer's job name). The shared
// printer is made ready first: the name, and when it prints into a file, a
// new file for this printout in the folder last printed into (the documents
// folder, or home, before the first). Then the print-setup dialog of the
// dialog service (a cancel ends here, nothing printed, the pointer untouched);
// then, with the wait cursor shown until the function returns on every path,
// a document is begun on sharedPrinter(), `build` draws the page and the
// document is ended. A run-time error thrown by `build` is logged, the
// document is discarded and the outcome is Failed. The caller gives the error
// report for Failed.
//
// Positions on the page count from the corner of the printer's printable
// area, as the printer's page layout gives it; in a file the printable area
// is the whole page.
PrintOutcome printDocument(const QString &documentName, const std::function<void(PrintPage &)> &build);

// Whether a print-setup dialog of any printout was confirmed in this run of
// the program: the shared printer then stands as the user chose it.
bool printerChosen();
// Forgets that choice and the folder last printed into, as a new run of the
// program starts without them.
void forgetPrinterChoice();

// The same printout without a dialog of its own, where the last print-setup
// dialog sent its printout (a sheet that follows another printout): on that
// printer, or into a new file of its own in the folder last printed into.
PrintOutcome printOnChosenPrinter(const QString &documentName, const std::function<void(PrintPage &)> &build);

} // namespace kova
