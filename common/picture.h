#pragma once
// A picture as the windows and printouts show it: a raster image (BMP, PNG,
// JPEG, GIF) or a Windows metafile drawn by our own renderer.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>

namespace kova {

class Picture {
public:
    Picture() = default;
    static Picture fromImage(const QImage &image);
    // A vector picture: natural size in pixels and a function that draws it into a target rectangle.
    static Picture fromDrawing(QSizeF naturalSize, std::function<void(QPainter &, const QRectF &)> draw);

    bool isNull() const { return m_image.isNull() && !m_draw; }
    bool isVector() const { return static_cast<bool>(m_draw); }
    QSizeF naturalSize() const;
    // Draws the picture stretched into the target rectangle.
    void draw(QPainter &painter, const QRectF &target) const;
    // A raster copy of the picture at its natural size (vector pictures are rendered).
    QImage toImage() const;

private:
    QImage m_image;
    QSizeF m_size;
    std::function<void(QPainter &, const QRectF &)> m_draw;
};

// The path of a picture in a folder: the exact name first, then a name that
// differs only in letter case (data folders come from Windows). Empty when none.
QString findPictureFile(const QString &folder, const QString &name);

// Loads a picture file by its content, whatever its name ends with: a Windows
// metafile (placeable or plain) becomes a vector picture, anything else goes
// to the image readers (BMP, PNG, JPEG, GIF). Throws kova::RuntimeError naming
// the file when it is missing, unreadable or not a picture. A metafile that
// is damaged after its header draws what came before the damage; the damage
// is logged as a warning naming the file.
Picture loadPicture(const QString &path);

// The same for bytes already in memory; `name` names the picture in messages.
Picture pictureFromData(const QByteArray &bytes, const QString &name);

} // namespace kova
