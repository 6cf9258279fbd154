#include "configurator/documents/print_on_chosen_printer.h"

#include <QCursor>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include "common/printer.h"

namespace kova::docs {

namespace {
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};
} // namespace

kova::PrintOutcome printOnChosenPrinter(const std::function<void(kova::PrintPage &)> &build)
{
    const WaitCursor wait;
    QPrinter &printer = kova::sharedPrinter();
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        qWarning("printing: the document could not be begun (printer %s, file %s)",
                 qPrintable(printer.printerName()), qPrintable(printer.outputFileName()));
        return kova::PrintOutcome::Failed;
    }
    try {
        kova::PrintPage page(painter, printer.resolution() / 25.4);
        build(page);
    } catch (const std::exception &error) {
        qWarning("printing: the page could not be built: %s", error.what());
        if (printer.outputFileName().isEmpty()) {
            printer.abort();
            painter.end();
        } else {
            painter.end();
            QFile::remove(printer.outputFileName());
        }
        return kova::PrintOutcome::Failed;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        qWarning("printing: the document could not be written (printer %s, file %s)",
                 qPrintable(printer.printerName()), qPrintable(printer.outputFileName()));
        return kova::PrintOutcome::Failed;
    }
    return kova::PrintOutcome::Printed;
}

QString profilblattDatei(const QString &summaryFile)
{
    const QFileInfo info(summaryFile);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-Profiluebersicht") + suffix);
}

} // namespace kova::docs
