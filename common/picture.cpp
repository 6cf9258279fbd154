#include "common/picture.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "common/data_folder.h"
#include "common/events.h"
#include "common/wmf_reader.h"
#include "common/wmf_renderer.h"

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
    if (img.isNull())
        return {}; // too large to hold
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
    const std::optional<QString> stored = storedNameIgnoringCase(folder, name);
    if (!stored)
        return {};
    const QFileInfo variant(dir.filePath(*stored));
    return variant.isFile() ? variant.filePath() : QString();
}

Picture pictureFromData(const QByteArray &bytes, const QString &name)
{
    if (wmf::looksLikeMetafile(bytes)) {
        std::shared_ptr<const wmf::Metafile> metafile = wmf::Metafile::parse(bytes, name);
        for (const QString &problem : metafile->problems())
            qWarning().noquote() << "picture" << name << ":" << problem;
        return Picture::fromDrawing(metafile->naturalSize(), [metafile](QPainter &painter, const QRectF &target) {
            metafile->draw(painter, target);
        });
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull())
        throw RuntimeError(QStringLiteral("picture %1 cannot be loaded: %2").arg(name, reader.errorString()));
    return Picture::fromImage(image);
}

Picture loadPicture(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw RuntimeError(QStringLiteral("picture %1 does not exist").arg(path));
    if (!info.isFile())
        throw RuntimeError(QStringLiteral("picture %1 is not a file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(QStringLiteral("picture %1 cannot be read: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(QStringLiteral("picture %1 cannot be read: %2").arg(path, file.errorString()));
    return pictureFromData(bytes, path);
}

} // namespace kova
