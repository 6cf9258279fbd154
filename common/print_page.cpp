#include "common/print_page.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <QtGlobal>
#include <optional>

#include "common/dialogs.h"
#include "common/picture.h"
#include "common/printer.h"

namespace kova {

namespace {

struct FontFamily {
    const char16_t *name;
    const char16_t *family;
};

constexpr FontFamily fontFamilies[] = {
    {u"Times New Roman", u"Liberation Serif"},
    {u"Courier New", u"Liberation Mono"},
    {u"Arial", u"Liberation Sans"},
};

constexpr double pointsPerMm = 72.0 / 25.4;
constexpr double lineWidthMm = 0.2;

// The wait cursor from construction to destruction, whatever path leaves.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

QString printFontFamily(const QString &name)
{
    for (const FontFamily &f : fontFamilies) {
        if (name.compare(QString::fromUtf16(f.name), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(f.family);
    }
    return name;
}

PrintPage::PrintPage(QPainter &painter, double dotsPerMm) : m_painter(painter), m_dotsPerMm(dotsPerMm)
{
    applyFont();
}

void PrintPage::setFontName(const QString &name)
{
    m_name = name;
    applyFont();
}

void PrintPage::setFontSize(double points)
{
    m_points = points;
    applyFont();
}

void PrintPage::setBold(bool bold)
{
    m_bold = bold;
    applyFont();
}

void PrintPage::applyFont()
{
    QFont font(printFontFamily(m_name));
    // The size in device pixels, so that the page does not depend on the
    // device's idea of its resolution: points → millimetres → pixels.
    font.setPixelSize(qMax(1, qRound(m_points / pointsPerMm * m_dotsPerMm)));
    font.setBold(m_bold);
    font.setKerning(false);
    m_painter.setFont(font);
}

void PrintPage::printText(double x, double y, const QString &text)
{
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPointF(x * m_dotsPerMm, y * m_dotsPerMm + metrics.ascent()), text);
}

void PrintPage::drawLine(double x1, double y1, double x2, double y2)
{
    QPen pen(Qt::black);
    pen.setWidthF(lineWidthMm * m_dotsPerMm);
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    m_painter.drawLine(QPointF(x1 * m_dotsPerMm, y1 * m_dotsPerMm), QPointF(x2 * m_dotsPerMm, y2 * m_dotsPerMm));
}

void PrintPage::drawPicture(const Picture &picture, double x, double y, double width, double height)
{
    if (picture.isNull())
        return;
    m_painter.save();
    picture.draw(m_painter, QRectF(x * m_dotsPerMm, y * m_dotsPerMm, width * m_dotsPerMm, height * m_dotsPerMm));
    m_painter.restore();
}

namespace {

// Where the last confirmed print-setup dialog sent its printout; nothing
// before the first in a run.
std::optional<PrintDestination> g_chosen;
// The folder of the last file printed into; empty before the first.
QString g_lastFolder;

constexpr qsizetype longestName = 120; // characters of a file name before ".pdf"

QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// A folder removed since it was printed into is not proposed again.
QString folderLastUsed() { return QFileInfo(g_lastFolder).isDir() ? g_lastFolder : startFolder(); }

// Draws the page on `printer`, which stands ready for `destination`.
PrintOutcome printOn(QPrinter &printer, PrintDestination destination, const std::function<void(PrintPage &)> &build)
{
    const WaitCursor wait;
    // On a printer the origin is the corner of its printable area, so that
    // nothing stands where it cannot print; a file has no such border.
    printer.setFullPage(destination == PrintDestination::File);
    QPainter painter;
    if (!painter.begin(&printer)) {
        qWarning("printing: the document could not be begun (printer %s, file %s)",
                 qPrintable(printer.printerName()), qPrintable(printer.outputFileName()));
        return PrintOutcome::Failed;
    }
    try {
        PrintPage page(painter, printer.resolution() / 25.4);
        build(page);
    } catch (const std::exception &error) {
        qWarning("printing: the page could not be built: %s", error.what());
        // A real printer drops the job; a PDF file is ended and removed, so
        // that no half page is left behind as if it were the printout.
        if (printer.outputFileName().isEmpty()) {
            printer.abort();
            painter.end();
        } else {
            painter.end();
            QFile::remove(printer.outputFileName());
        }
        return PrintOutcome::Failed;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        qWarning("printing: the document could not be written (printer %s, file %s)",
                 qPrintable(printer.printerName()), qPrintable(printer.outputFileName()));
        return PrintOutcome::Failed;
    }
    if (destination == PrintDestination::File)
        g_lastFolder = QFileInfo(printer.outputFileName()).absolutePath();
    return PrintOutcome::Printed;
}

} // namespace

QString documentName(const QString &document, const QString &order)
{
    const QString o = order.simplified();
    return o.isEmpty() ? document : document + u' ' + o;
}

QString newPrintFile(const QString &folder, const QString &documentName)
{
    QString name;
    for (const QChar c : documentName.simplified()) {
        const bool forbidden = c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c);
        name += forbidden ? QChar(u'-') : c;
    }
    name = name.left(longestName).trimmed();
    if (name.isEmpty() || name.startsWith(u'.'))
        name.prepend(u"Druck");
    const QDir dir(folder);
    QString path = dir.filePath(name + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(name).arg(n));
    return path;
}

bool printerChosen() { return g_chosen.has_value(); }

void forgetPrinterChoice()
{
    g_chosen.reset();
    g_lastFolder.clear();
}

PrintOutcome printDocument(const QString &documentName, const std::function<void(PrintPage &)> &build)
{
    QPrinter &printer = sharedPrinter();
    const QString proposed = newPrintFile(folderLastUsed(), documentName);
    printer.setDocName(documentName);
    // A printer that prints into a file gets the new file at once; a real
    // printer stays chosen, and the dialog offers the file should the user
    // switch to a file there.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(proposed);
    const PrintDestination destination = dialogs().printSetup({documentName, proposed});
    if (destination == PrintDestination::Cancelled)
        return PrintOutcome::Cancelled;
    g_chosen = destination;
    return printOn(printer, destination, build);
}

PrintOutcome printOnChosenPrinter(const QString &documentName, const std::function<void(PrintPage &)> &build)
{
    QPrinter &printer = sharedPrinter();
    const PrintDestination destination =
        g_chosen.value_or(printer.outputFileName().isEmpty() ? PrintDestination::Printer : PrintDestination::File);
    printer.setDocName(documentName);
    if (destination == PrintDestination::File)
        printer.setOutputFileName(newPrintFile(folderLastUsed(), documentName));
    return printOn(printer, destination, build);
}

} // namespace kova
