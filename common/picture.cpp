#include "common/picture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include "common/events.h"

namespace kova {

Picture Picture::fromImage(const QImage &image)
{
    Picture p;
    p.m_image = image;
    p.m_size = image.size();
    return p;
}

Picture Picture::fromDrawing(QSizeF naturalSize, std::function<void(QPainter &, const QRectF &)> draw)
{
    Picture p;
    p.m_size = naturalSize;
    p.m_draw = std::move(draw);
    return p;
}

QSizeF Picture::naturalSize() const { return m_size; }

void Picture::draw(QPainter &painter, const QRectF &target) const
{
    if (m_draw) {
        painter.save();
        m_draw(painter, target);
        painter.restore();
    } else if (!m_image.isNull()) {
        painter.drawImage(target, m_image);
    }
}

QImage Picture::toImage() const
{
    if (!m_draw)
        return m_image;
    QImage img(m_size.toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    draw(p, QRectF(QPointF(0, 0), m_size));
    return img;
}

QString findPictureFile(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QFileInfo exact(dir.filePath(name));
    if (exact.isFile())
        return exact.filePath();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

Picture loadPicture(const QString &path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw RuntimeError(QStringLiteral("picture %1 cannot be loaded: %2").arg(path, reader.errorString()));
    return Picture::fromImage(image);
}

} // namespace kova
