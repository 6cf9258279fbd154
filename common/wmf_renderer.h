#pragma once
// Our own renderer of Windows metafiles (WMF), the vector pictures of the data
// folder. The byte stream is parsed once into drawing commands, with every
// field bounds-checked; drawing replays the commands onto a QPainter, with
// the picture's window mapped onto a target rectangle.
//
// Understood records: the header (with or without the placeable header),
// window origin and extent (set, offset, scale), map mode, saving and
// restoring the drawing state, pens, solid/null/hatched/pattern brushes and
// fonts with the object table's lowest-free-slot rule, text and background
// colours, background mode, text alignment, polygon fill mode, stretch mode,
// clipping rectangles, move/line, polyline, polygon, polypolygon, rectangle,
// rounded rectangle, ellipse, arc, pie, chord, pixel, pattern fill, text out,
// extended text out (opaque and clipping rectangle, character spacing), and
// the bitmap records (DIB bit-blit, DIB stretch-blit, stretch-DIB).
// Records of other kinds (palettes, regions, escapes, ...) are skipped by
// their size; palettes and regions still take their slot in the object table.
//
// Damage: an unusable header throws kova::RuntimeError naming the picture.
// Damage further on stops the picture at the damaged record: what came
// before it is drawn, the rest is dropped, and problems() says what was found.
// A record whose frame is intact but whose fields are impossible (a point
// count beyond the record, a cut-off bitmap) is skipped on its own.
#include <QByteArrayView>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kova::wmf {

struct Command;

class Metafile {
public:
    // Parses a metafile. `name` (usually the file path) names the picture in
    // messages. Throws kova::RuntimeError when the bytes are not a usable
    // metafile or the picture has no size.
    static std::shared_ptr<const Metafile> parse(QByteArrayView bytes, const QString &name);

    Metafile(const Metafile &) = delete;
    Metafile &operator=(const Metafile &) = delete;
    ~Metafile();

    // Size in pixels at 96 dots per inch: from the placeable header's frame
    // and units per inch; without one, the first window extent (one logical
    // unit a pixel); without that, the extent of what is drawn.
    QSizeF naturalSize() const { return m_naturalSize; }

    // Draws the picture stretched into the target rectangle (in the painter's
    // current coordinates), clipped to it. The painter's state is unchanged
    // afterwards.
    void draw(QPainter &painter, const QRectF &target) const;

    // What was damaged or not understood while parsing; empty for a clean file.
    const QStringList &problems() const { return m_problems; }
    // Number of drawing and state commands kept.
    int commandCount() const;

private:
    Metafile();
    friend class Player;

    std::vector<Command> m_commands;
    QSizeF m_naturalSize;
    // The window before the first window record: the placeable frame, or the
    // origin (0,0) with the first window extent, or the drawing's extent.
    QRectF m_initialWindow;
    int m_objectCount = 0;
    QStringList m_problems;
};

} // namespace kova::wmf
