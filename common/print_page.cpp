#include "common/print_page.h"

#include <QCursor>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QtGlobal>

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
bool g_printerChosen = false;
}

bool printerChosen() { return g_printerChosen; }

void forgetPrinterChoice() { g_printerChosen = false; }

PrintOutcome printDocument(const std::function<void(PrintPage &)> &build)
{
    if (!dialogs().printSetup())
        return PrintOutcome::Cancelled;
    g_printerChosen = true;
    return printOnChosenPrinter(build);
}

PrintOutcome printOnChosenPrinter(const std::function<void(PrintPage &)> &build)
{
    const WaitCursor wait;
    QPrinter &printer = sharedPrinter();
    // Positions count from the corner of the paper, not of its printable area.
    printer.setFullPage(true);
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
    return PrintOutcome::Printed;
}

} // namespace kova
