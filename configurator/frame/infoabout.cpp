#include "configurator/frame/infoabout.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>

#include "common/numbers.h"
#include "common/window_centring.h"

Infoabout::Infoabout(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Infoabout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Info"));
    auto *grid = new QGridLayout(this);
    Dateiname = new kova::Label(QStringLiteral("Dateiname"));
    Dateidatum = new kova::Label(QStringLiteral("Dateidatum"));
    Dateigroesse = new kova::Label(QStringLiteral("Dateigr\u00F6\u00DFe"));
    Dateiversion = new kova::Label(QStringLiteral("Dateiversion"));
    const struct {
        const char16_t *caption;
        kova::Label *value;
    } rows[] = {
        {u"Dateiname", Dateiname},
        {u"Datum", Dateidatum},
        {u"Dateigr\u00F6\u00DFe", Dateigroesse},
        {u"Version", Dateiversion},
    };
    int r = 0;
    for (const auto &row : rows) {
        grid->addWidget(new QLabel(QString::fromUtf16(row.caption)), r, 0);
        grid->addWidget(row.value, r, 1);
        ++r;
    }
    grid->addWidget(new QLabel(QStringLiteral("KB")), 2, 2);
    grid->setColumnMinimumWidth(1, 140);
    adjustSize();
    // Loading the window centres it; later showings leave it where it is.
    kova::centreOnScreen(this);
}

void Infoabout::fill(const QString &programFile, const QString &version)
{
    const QFileInfo info(programFile);
    Dateiname->setCaption(QStringLiteral("Plenavo.exe"));
    Dateigroesse->setCaption(info.exists() ? aboutSizeText(info.size()) : QString());
    Dateidatum->setCaption(info.exists() ? kova::formatLongDate(info.lastModified().date()) : QString());
    Dateiversion->setCaption(version);
}

bool Infoabout::event(QEvent *e)
{
    if (e->type() == QEvent::WindowDeactivate && isVisible())
        hide();
    return QWidget::event(e);
}

void Infoabout::closeEvent(QCloseEvent *event)
{
    hide();
    event->accept(); // unloads: the next about command loads and centres it again
}

QString aboutSizeText(qint64 bytes)
{
    const QString first = kova::formatDouble(static_cast<double>(bytes) / 1024.0);
    return kova::formatDouble(kova::val(first));
}
