#include "common/wmf_renderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QList>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "common/data_folder.h"
#include "common/events.h"
#include "common/wmf_dib.h"
#include "common/wmf_reader.h"

namespace kova::wmf {

namespace {

// Record functions, by their low byte (the high byte of some records counts
// their parameter words, so the low byte alone identifies a record).
enum Function : quint8 {
    FnSetBkColor = 0x01,
    FnSetBkMode = 0x02,
    FnSetMapMode = 0x03,
    FnSetPolyFillMode = 0x06,
    FnSetStretchBltMode = 0x07,
    FnSetTextColor = 0x09,
    FnSetWindowOrg = 0x0B,
    FnSetWindowExt = 0x0C,
    FnOffsetWindowOrg = 0x0F,
    FnScaleWindowExt = 0x10,
    FnLineTo = 0x13,
    FnMoveTo = 0x14,
    FnExcludeClipRect = 0x15,
    FnIntersectClipRect = 0x16,
    FnArc = 0x17,
    FnEllipse = 0x18,
    FnPie = 0x1A,
    FnRectangle = 0x1B,
    FnRoundRect = 0x1C,
    FnPatBlt = 0x1D,
    FnSaveDc = 0x1E,
    FnSetPixel = 0x1F,
    FnOffsetClipRgn = 0x20,
    FnTextOut = 0x21,
    FnPolygon = 0x24,
    FnPolyline = 0x25,
    FnRestoreDc = 0x27,
    FnSelectClipRegion = 0x2C,
    FnSelectObject = 0x2D,
    FnSetTextAlign = 0x2E,
    FnChord = 0x30,
    FnExtTextOut = 0x32,
    FnPolyPolygon = 0x38,
    FnDibBitBlt = 0x40,
    FnDibStretchBlt = 0x41,
    FnDibCreatePatternBrush = 0x42,
    FnStretchDib = 0x43,
    FnDeleteObject = 0xF0,
    FnCreatePalette = 0xF7,
    FnCreatePatternBrush = 0xF9,
    FnCreatePenIndirect = 0xFA,
    FnCreateFontIndirect = 0xFB,
    FnCreateBrushIndirect = 0xFC,
    FnCreateRegion = 0xFF,
};

enum MapMode { MmText = 1, MmLoMetric = 2, MmHiMetric = 3, MmLoEnglish = 4, MmHiEnglish = 5, MmTwips = 6,
               MmIsotropic = 7, MmAnisotropic = 8 };
enum BkMode { Transparent = 1, Opaque = 2 };
enum PolyFillMode { Alternate = 1, Winding = 2 };
constexpr int StretchHalftone = 4;

enum TextAlign { TaUpdateCp = 0x01, TaHorizontalMask = 0x06, TaRight = 0x02, TaCenter = 0x06,
                 TaVerticalMask = 0x18, TaBottom = 0x08, TaBaseline = 0x18 };
enum ExtTextOutOption { EtoOpaque = 0x0002, EtoClipped = 0x0004, EtoPdy = 0x2000 };

enum PenStyle { PsSolid = 0, PsDash = 1, PsDot = 2, PsDashDot = 3, PsDashDotDot = 4, PsNull = 5, PsInsideFrame = 6,
                PsStyleMask = 0x000F, PsEndCapSquare = 0x0100, PsEndCapFlat = 0x0200, PsEndCapMask = 0x0F00,
                PsJoinBevel = 0x1000, PsJoinMiter = 0x2000, PsJoinMask = 0xF000 };
enum BrushStyle { BsSolid = 0, BsNull = 1, BsHatched = 2, BsPattern = 3, BsDibPattern = 5, BsDibPatternPt = 6 };
enum HatchStyle { HsHorizontal = 0, HsVertical = 1, HsFDiagonal = 2, HsBDiagonal = 3, HsCross = 4, HsDiagCross = 5 };

// Raster operations that the bitmap records use.
enum RasterOp : quint32 {
    RopBlackness = 0x00000042,
    RopNotSrcCopy = 0x00330008,
    RopDstInvert = 0x00550009,
    RopSrcInvert = 0x00660046,
    RopSrcAnd = 0x008800C6,
    RopSrcCopy = 0x00CC0020,
    RopSrcPaint = 0x00EE0086,
    RopPatCopy = 0x00F00021,
    RopWhiteness = 0x00FF0062,
};

constexpr int MaxSavedStates = 4096;
constexpr int MaxObjects = 65535;
// Character cell height, in pixels of the natural size, of the font used
// before any font is selected or when a font leaves its height to the system.
constexpr double DefaultCellPixels = 16;
// Pixel size at which fonts are measured and drawn before scaling.
constexpr int ReferenceFontSize = 100;

QRgb readColor(ByteReader &r)
{
    const int red = r.u8();
    const int green = r.u8();
    const int blue = r.u8();
    r.u8(); // kind of colour reference: palette references are taken as RGB
    return qRgb(red, green, blue);
}

QString functionName(quint16 function)
{
    return QStringLiteral("0x%1").arg(function, 4, 16, QLatin1Char('0'));
}

} // namespace

// A rectangle as the records store it: its four edges.
struct Edges {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A bitmap record's rectangle: corner and signed extents.
struct Span {
    int x = 0, y = 0, width = 0, height = 0;
};

struct PenSpec {
    int style = PsSolid;
    int width = 0; // logical units; 0 is one device pixel
    QRgb color = qRgb(0, 0, 0);
};

struct BrushSpec {
    int style = BsSolid;
    QRgb color = qRgb(255, 255, 255);
    int hatch = HsHorizontal;
    QImage pattern;
};

struct FontSpec {
    int height = 0; // < 0: character height, > 0: cell height, 0: default
    int width = 0;
    int escapement = 0; // tenths of a degree
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int pitchAndFamily = 0;
    QString face;
};

struct GdiObject {
    enum class Kind { Pen, Brush, Font, Palette, Region };
    Kind kind = Kind::Pen;
    PenSpec pen;
    BrushSpec brush;
    FontSpec font;
};

enum class Op {
    SetBkColor, SetTextColor, SetBkMode, SetMapMode, SetPolyFillMode, SetStretchMode, SetTextAlign,
    SetWindowOrg, SetWindowExt, OffsetWindowOrg, ScaleWindowExt, SaveDc, RestoreDc,
    CreateObject, SelectObject, DeleteObject,
    IntersectClip, ExcludeClip, OffsetClip, ResetClip,
    MoveTo, LineTo, Polyline, Polygon, PolyPolygon, Rectangle, RoundRect, Ellipse, Arc, Pie, Chord,
    SetPixel, PatBlt, Text, Bitmap,
};

struct Command {
    Op op = Op::SaveDc;
    int value = 0;          // mode, colour, object or state number, text options
    quint32 rop = 0;        // raster operation of PatBlt and Bitmap
    QPoint point;           // position, window origin or extent, offset; ScaleWindowExt: numerators
    QPoint point2;          // ScaleWindowExt: denominators; RoundRect: corner size
    QPoint start, end;      // radial points of Arc, Pie and Chord
    Edges edges;            // shapes and clipping rectangles; Text: opaque/clip rectangle
    Span dest, source;      // PatBlt and Bitmap
    bool sourceFromBottom = false; // Bitmap: source rows count from the bottom
    QPolygon points;
    QList<int> counts;      // PolyPolygon: points of each polygon
    QString text;
    QList<int> dx;          // Text: advance of each character, logical units
    QImage image;
    std::shared_ptr<const GdiObject> object;
};

namespace {

// Where a record keeps one operand of its command. The records that are read
// this way store their operands one after the other, in the order listed.
enum class Operand : quint8 {
    None,   // (fills the unused places of a row)
    Word,   // value: an unsigned 16-bit number (mode, alignment, object number)
    Signed, // value: a signed 16-bit number
    Color,  // value: a colour reference
    Point,  // point: y, x
    Corner, // point2: the corner size of a rounded rectangle, height, width
    Start,  // start: the start radial of an arc, y, x
    End,    // end: the end radial of an arc, y, x
    Edges,  // edges: bottom, right, top, left
    Rop,    // rop: a 32-bit raster operation
    Dest,   // dest: height, width, y, x
};

// A record that turns into one command just by reading its operands.
struct PlainRecord {
    Function function;
    Op op;
    Operand operands[3];
};

constexpr PlainRecord PlainRecords[] = {
    {FnSetBkColor, Op::SetBkColor, {Operand::Color}},
    {FnSetTextColor, Op::SetTextColor, {Operand::Color}},
    {FnSetBkMode, Op::SetBkMode, {Operand::Word}},
    {FnSetMapMode, Op::SetMapMode, {Operand::Word}},
    {FnSetPolyFillMode, Op::SetPolyFillMode, {Operand::Word}},
    {FnSetStretchBltMode, Op::SetStretchMode, {Operand::Word}},
    {FnSetTextAlign, Op::SetTextAlign, {Operand::Word}},
    {FnSetWindowOrg, Op::SetWindowOrg, {Operand::Point}},
    {FnSetWindowExt, Op::SetWindowExt, {Operand::Point}},
    {FnOffsetWindowOrg, Op::OffsetWindowOrg, {Operand::Point}},
    {FnSaveDc, Op::SaveDc, {}},
    {FnRestoreDc, Op::RestoreDc, {Operand::Signed}},
    {FnSelectObject, Op::SelectObject, {Operand::Word}},
    {FnDeleteObject, Op::DeleteObject, {Operand::Word}},
    {FnIntersectClipRect, Op::IntersectClip, {Operand::Edges}},
    {FnExcludeClipRect, Op::ExcludeClip, {Operand::Edges}},
    {FnOffsetClipRgn, Op::OffsetClip, {Operand::Point}},
    // Regions are not drawn; selecting one (usually the null region) takes
    // the clipping away rather than clipping too much.
    {FnSelectClipRegion, Op::ResetClip, {}},
    {FnMoveTo, Op::MoveTo, {Operand::Point}},
    {FnLineTo, Op::LineTo, {Operand::Point}},
    {FnRectangle, Op::Rectangle, {Operand::Edges}},
    {FnEllipse, Op::Ellipse, {Operand::Edges}},
    {FnRoundRect, Op::RoundRect, {Operand::Corner, Operand::Edges}},
    {FnArc, Op::Arc, {Operand::End, Operand::Start, Operand::Edges}},
    {FnPie, Op::Pie, {Operand::End, Operand::Start, Operand::Edges}},
    {FnChord, Op::Chord, {Operand::End, Operand::Start, Operand::Edges}},
    {FnSetPixel, Op::SetPixel, {Operand::Color, Operand::Point}},
    {FnPatBlt, Op::PatBlt, {Operand::Rop, Operand::Dest}},
};

const PlainRecord *plainRecord(quint8 fn)
{
    const auto found = std::find_if(std::begin(PlainRecords), std::end(PlainRecords),
                                    [fn](const PlainRecord &row) { return row.function == fn; });
    return found == std::end(PlainRecords) ? nullptr : found;
}

QPoint readPoint(ByteReader &r) // stored y first
{
    const int y = r.i16();
    const int x = r.i16();
    return {x, y};
}

// Edges (left, top, right, bottom) and spans (x, y, width, height): stored
// as four signed words, the last field first.
template <typename Four>
Four readReversed(ByteReader &r)
{
    const int fourth = r.i16();
    const int third = r.i16();
    const int second = r.i16();
    const int first = r.i16();
    return Four{first, second, third, fourth};
}

QPolygon readPoints(ByteReader &r, qint64 count)
{
    QPolygon points;
    if (count < 0 || count * 4 > r.remaining()) {
        r.skip(r.remaining() + 1); // fails the reader
        return points;
    }
    points.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        const int x = r.i16();
        const int y = r.i16();
        points.append(QPoint(x, y));
    }
    return points;
}

void readOperand(Operand operand, ByteReader &r, Command &c)
{
    switch (operand) {
    case Operand::None: break;
    case Operand::Word: c.value = r.u16(); break;
    case Operand::Signed: c.value = r.i16(); break;
    case Operand::Color: c.value = int(readColor(r)); break;
    case Operand::Point: c.point = readPoint(r); break;
    case Operand::Corner: c.point2 = readPoint(r); break;
    case Operand::Start: c.start = readPoint(r); break;
    case Operand::End: c.end = readPoint(r); break;
    case Operand::Edges: c.edges = readReversed<Edges>(r); break;
    case Operand::Rop: c.rop = r.u32(); break;
    case Operand::Dest: c.dest = readReversed<Span>(r); break;
    }
}

std::shared_ptr<GdiObject> newObject(GdiObject::Kind kind)
{
    auto object = std::make_shared<GdiObject>();
    object->kind = kind;
    return object;
}

std::shared_ptr<GdiObject> readPen(ByteReader &r)
{
    auto object = newObject(GdiObject::Kind::Pen);
    object->pen.style = r.u16();
    object->pen.width = r.i16();
    r.i16(); // height of the width point: unused
    object->pen.color = readColor(r);
    return object;
}

std::shared_ptr<GdiObject> readBrush(ByteReader &r)
{
    auto object = newObject(GdiObject::Kind::Brush);
    BrushSpec &brush = object->brush;
    brush.style = r.u16();
    brush.color = readColor(r);
    brush.hatch = r.u16();
    if (brush.style == BsPattern || brush.style == BsDibPattern || brush.style == BsDibPatternPt)
        brush.style = BsNull; // a pattern needs a bitmap, which this record cannot carry
    return object;
}

std::shared_ptr<GdiObject> readFont(ByteReader &r)
{
    auto object = newObject(GdiObject::Kind::Font);
    FontSpec &font = object->font;
    font.height = r.i16();
    font.width = r.i16();
    font.escapement = r.i16();
    r.i16(); // orientation: the same as the escapement here
    font.weight = r.i16();
    font.italic = r.u8() != 0;
    font.underline = r.u8() != 0;
    font.strikeOut = r.u8() != 0;
    r.u8(); // character set: text is read as Windows-1252
    r.u8(); // output precision
    r.u8(); // clip precision
    r.u8(); // quality
    font.pitchAndFamily = r.u8();
    if (r.ok()) {
        QByteArrayView face = r.rest().first(std::min<qsizetype>(32, r.remaining()));
        const qsizetype end = face.indexOf('\0');
        if (end >= 0)
            face = face.first(end);
        font.face = decodeWindows1252(face.toByteArray()).trimmed();
    }
    return object;
}

// Turns records into commands, and collects the extent of what is drawn.
class Parser {
public:
    std::vector<Command> commands;
    QStringList problems;
    // Extent of what the records draw, in logical units (lines and points count too).
    std::optional<QRectF> drawnExtent;

    void add(const Record &record);

private:
    void extend(const QPointF &p) { extendRect(QRectF(p, QSizeF(0, 0))); }
    void extend(const Edges &e) { extendRect(QRectF(QPointF(e.left, e.top), QPointF(e.right, e.bottom)).normalized()); }
    void extendRect(const QRectF &r)
    {
        if (!drawnExtent) {
            drawnExtent = r;
            return;
        }
        const QRectF e = *drawnExtent;
        drawnExtent = QRectF(QPointF(std::min(e.left(), r.left()), std::min(e.top(), r.top())),
                             QPointF(std::max(e.right(), r.right()), std::max(e.bottom(), r.bottom())));
    }
    void extendFor(const Command &c);
    // The records that need more than their operands read in a row; false
    // when the record is not kept (its reason noted where it is a problem).
    bool readSpecial(const Record &record, quint8 fn, ByteReader &r, Command &c);
    void bitmap(const Record &record, quint8 fn, ByteReader &r, Command &c);
    std::shared_ptr<GdiObject> readDibPatternBrush(const Record &record, ByteReader &r);
    std::shared_ptr<GdiObject> readPatternBrush(const Record &record, ByteReader &r);
    void skipWith(const Record &record, const QString &why)
    {
        problems << QStringLiteral("record %1 at byte %2 skipped: %3").arg(functionName(record.function)).arg(record.offset).arg(why);
    }
};

void Parser::add(const Record &record)
{
    const auto fn = static_cast<quint8>(record.function & 0xFF);
    ByteReader r(record.params);
    Command c;
    if (const PlainRecord *plain = plainRecord(fn)) {
        c.op = plain->op;
        for (const Operand operand : plain->operands)
            readOperand(operand, r, c);
    } else if (!readSpecial(record, fn, r, c)) {
        return;
    }
    if (!r.ok()) {
        skipWith(record, QStringLiteral("its fields run past its end"));
        return;
    }
    extendFor(c);
    commands.push_back(std::move(c));
}

bool Parser::readSpecial(const Record &record, quint8 fn, ByteReader &r, Command &c)
{
    switch (fn) {
    case FnScaleWindowExt: {
        c.op = Op::ScaleWindowExt;
        const int yDenominator = r.i16();
        const int yNumerator = r.i16();
        const int xDenominator = r.i16();
        const int xNumerator = r.i16();
        c.point = QPoint(xNumerator, yNumerator);
        c.point2 = QPoint(xDenominator, yDenominator);
        return true;
    }
    case FnPolyline:
    case FnPolygon: {
        c.op = fn == FnPolygon ? Op::Polygon : Op::Polyline;
        const int count = r.i16();
        c.points = readPoints(r, count);
        return !r.ok() || count >= 2; // fewer points draw nothing
    }
    case FnPolyPolygon: {
        c.op = Op::PolyPolygon;
        const int polygons = r.u16();
        qint64 total = 0;
        for (int i = 0; i < polygons && r.ok(); ++i) {
            c.counts.append(r.u16());
            total += c.counts.last();
        }
        c.points = readPoints(r, total);
        return true;
    }
    case FnTextOut: {
        c.op = Op::Text;
        const int length = r.i16();
        if (length < 0) {
            skipWith(record, QStringLiteral("negative text length"));
            return false;
        }
        const QByteArrayView bytes = r.take(length);
        r.skip(length & 1);
        c.point = readPoint(r);
        c.text = decodeWindows1252(bytes.toByteArray());
        return true;
    }
    case FnExtTextOut: {
        c.op = Op::Text;
        c.point = readPoint(r);
        const int length = r.i16();
        c.value = r.u16();
        if (c.value & (EtoOpaque | EtoClipped)) { // stored left, top, right, bottom
            c.edges.left = r.i16();
            c.edges.top = r.i16();
            c.edges.right = r.i16();
            c.edges.bottom = r.i16();
        }
        if (length < 0) {
            skipWith(record, QStringLiteral("negative text length"));
            return false;
        }
        const QByteArrayView bytes = r.take(length);
        if (!r.ok())
            return true;
        if (r.remaining() > 0)
            r.skip(length & 1);
        c.text = decodeWindows1252(bytes.toByteArray());
        const int step = (c.value & EtoPdy) ? 2 : 1;
        if (r.remaining() >= qsizetype(length) * 2 * step) {
            for (int i = 0; i < length; ++i) {
                c.dx.append(r.i16());
                if (step == 2)
                    r.i16(); // vertical advance: text runs horizontally here
            }
        }
        return true;
    }
    case FnDibBitBlt:
    case FnDibStretchBlt:
    case FnStretchDib:
        bitmap(record, fn, r, c);
        return c.op == Op::Bitmap || c.op == Op::PatBlt; // otherwise skipped, reason noted
    case FnCreatePenIndirect: c.object = readPen(r); break;
    case FnCreateBrushIndirect: c.object = readBrush(r); break;
    case FnCreateFontIndirect: c.object = readFont(r); break;
    case FnDibCreatePatternBrush: c.object = readDibPatternBrush(record, r); break;
    case FnCreatePatternBrush: c.object = readPatternBrush(record, r); break;
    // Palettes and regions are not drawn, but they take a slot of the object table.
    case FnCreatePalette: c.object = newObject(GdiObject::Kind::Palette); break;
    case FnCreateRegion: c.object = newObject(GdiObject::Kind::Region); break;
    default:
        return false; // not drawn here: skipped by its size
    }
    // What is left are the records that make an object.
    c.op = Op::CreateObject;
    return true;
}

std::shared_ptr<GdiObject> Parser::readDibPatternBrush(const Record &record, ByteReader &r)
{
    auto object = newObject(GdiObject::Kind::Brush);
    r.u16(); // brush style: the bitmap decides it
    const int colorUsage = r.u16();
    if (!r.ok())
        return object;
    QString why;
    if (colorUsage != 0 && dibBitCount(r.rest()) <= 8)
        why = QStringLiteral("palette-indexed pattern bitmaps are not supported");
    else
        object->brush.pattern = decodeDib(r.rest(), &why);
    if (object->brush.pattern.isNull()) {
        skipWith(record, why + QStringLiteral("; the brush paints nothing"));
        object->brush.style = BsNull;
    } else {
        object->brush.style = BsPattern;
    }
    return object;
}

std::shared_ptr<GdiObject> Parser::readPatternBrush(const Record &record, ByteReader &r)
{
    // An old device-dependent bitmap: only the monochrome kind is portable.
    auto object = newObject(GdiObject::Kind::Brush);
    object->brush.style = BsNull;
    r.i16(); // type
    const int width = r.i16();
    const int height = r.i16();
    const int widthBytes = r.i16();
    const int planes = r.u8();
    const int bitsPixel = r.u8();
    r.skip(4 + 18); // bits pointer and reserved
    if (!r.ok())
        return object;
    const QByteArrayView bits = r.rest();
    if (planes == 1 && bitsPixel == 1 && width > 0 && height > 0 && width <= 256 && height <= 256
        && widthBytes * 8 >= width && qint64(widthBytes) * height <= bits.size()) {
        QImage pattern(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto byte = static_cast<quint8>(bits[y * widthBytes + x / 8]);
                pattern.setPixel(x, y, (byte >> (7 - x % 8)) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
            }
        }
        object->brush.pattern = pattern;
        object->brush.style = BsPattern;
    } else {
        skipWith(record, QStringLiteral("only monochrome pattern bitmaps are supported; the brush paints nothing"));
    }
    return object;
}

void Parser::extendFor(const Command &c)
{
    switch (c.op) {
    case Op::LineTo:
    case Op::SetPixel:
    case Op::Text:
        extend(QPointF(c.point));
        break;
    case Op::Rectangle:
    case Op::RoundRect:
    case Op::Ellipse:
    case Op::Arc:
    case Op::Pie:
    case Op::Chord:
        extend(c.edges);
        break;
    case Op::Polyline:
    case Op::Polygon:
    case Op::PolyPolygon:
        for (const QPoint &p : c.points)
            extend(QPointF(p));
        break;
    case Op::PatBlt:
    case Op::Bitmap:
        extendRect(QRectF(c.dest.x, c.dest.y, c.dest.width, c.dest.height).normalized());
        break;
    default:
        break;
    }
}

void Parser::bitmap(const Record &record, quint8 fn, ByteReader &r, Command &c)
{
    // Without a bitmap, the record is as long as the high byte of its function says.
    const bool withoutBitmap = fn != FnStretchDib && record.params.size() == qsizetype(record.function >> 8) * 2;
    c.rop = r.u32();
    int colorUsage = 0;
    if (fn == FnStretchDib)
        colorUsage = r.u16();
    if (fn == FnDibBitBlt) {
        const QPoint corner = readPoint(r);
        c.source.x = corner.x();
        c.source.y = corner.y();
    } else {
        c.source = readReversed<Span>(r);
    }
    if (withoutBitmap)
        r.i16(); // reserved
    c.dest = readReversed<Span>(r);
    if (fn == FnDibBitBlt) { // no source extent: the blit copies as much as it covers
        c.source.width = c.dest.width;
        c.source.height = c.dest.height;
    }
    if (!r.ok()) {
        skipWith(record, QStringLiteral("its fields run past its end"));
        return;
    }
    if (withoutBitmap) {
        c.op = Op::PatBlt;
        return;
    }
    const QByteArrayView dib = r.rest();
    QString why;
    if (colorUsage != 0 && dibBitCount(dib) <= 8) {
        skipWith(record, QStringLiteral("palette-indexed bitmaps are not supported"));
        return;
    }
    bool bottomUp = false;
    c.image = decodeDib(dib, &why, &bottomUp);
    if (c.image.isNull()) {
        skipWith(record, why);
        return;
    }
    // The stretch-DIB record counts source rows of a bottom-up bitmap from its
    // bottom; the blit records address the bitmap like a device, from the top.
    c.sourceFromBottom = fn == FnStretchDib && bottomUp;
    c.op = Op::Bitmap;
}

} // namespace

// Replays the commands onto a painter.
class Player {
public:
    Player(const Metafile &metafile, QPainter &painter, const QRectF &target);
    ~Player() { m_painter.restore(); m_painter.restore(); }
    Player(const Player &) = delete;
    Player &operator=(const Player &) = delete;

    void run();

private:
    struct State {
        int mapMode = MmText;
        QPointF windowOrg;
        QSizeF windowExt;
        PenSpec pen;
        BrushSpec brush;
        FontSpec font;
        QRgb textColor = qRgb(0, 0, 0);
        QRgb bkColor = qRgb(255, 255, 255);
        int bkMode = Opaque;
        int textAlign = 0;
        int fillMode = Alternate;
        int stretchMode = 0;
        QPointF position; // logical units
        std::optional<QPainterPath> clip; // target coordinates
    };

    // Logical coordinates to the painter's coordinates: target = offset + logical * scale.
    struct Mapping {
        double sx = 1, sy = 1, ox = 0, oy = 0;
        QPointF map(const QPointF &p) const { return {ox + p.x() * sx, oy + p.y() * sy}; }
    };

    Mapping mapping() const;
    QPointF map(const QPointF &p) const { return mapping().map(p); }
    QRectF map(const Edges &e) const
    {
        const Mapping m = mapping();
        return QRectF(m.map(QPointF(e.left, e.top)), m.map(QPointF(e.right, e.bottom))).normalized();
    }
    // A bitmap rectangle from its corner to the corner opposite, which lies
    // left of or above it where the extents are negative or the mapping mirrors.
    QLineF map(const Span &s) const
    {
        const Mapping m = mapping();
        return QLineF(m.map(QPointF(s.x, s.y)), m.map(QPointF(s.x + s.width, s.y + s.height)));
    }
    // Sets `mode` to `value` when the value is one of low..high.
    static void setMode(int &mode, int value, int low, int high)
    {
        if (value >= low && value <= high)
            mode = value;
    }

    void execute(const Command &c);
    void applyClip();
    QPen pen() const;
    QBrush brush() const;
    void prepare(bool fill);
    void applyBackground();
    void stroke(const QPainterPath &path);
    void strokeAndFill(const QPainterPath &path);
    QRectF shapeFrame(const Edges &e) const;
    void shape(const Command &c);
    void arc(const Command &c);
    void text(const Command &c);
    void patBlt(const Command &c);
    void bitmap(const Command &c);
    void createObject(const std::shared_ptr<const GdiObject> &object);
    void selectObject(int index);

    const Metafile &m_metafile;
    QPainter &m_painter;
    const QRectF m_target;
    double m_devicePixel = 1; // one device pixel in painter units
    State m_state;
    std::vector<State> m_saved;
    std::vector<std::shared_ptr<const GdiObject>> m_objects;
};

Player::Player(const Metafile &metafile, QPainter &painter, const QRectF &target)
    : m_metafile(metafile), m_painter(painter), m_target(target)
{
    m_painter.save();
    m_painter.setClipRect(m_target, Qt::IntersectClip);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.save(); // the level that applyClip() returns to
    const double scale = std::sqrt(std::abs(m_painter.deviceTransform().determinant()));
    if (scale > 0 && std::isfinite(scale))
        m_devicePixel = 1.0 / scale;
    m_state.windowOrg = metafile.m_initialWindow.topLeft();
    m_state.windowExt = metafile.m_initialWindow.size();
    m_objects.reserve(size_t(std::clamp(metafile.m_objectCount, 0, 1024)));
}

void Player::run()
{
    for (const Command &c : m_metafile.m_commands)
        execute(c);
}

Player::Mapping Player::mapping() const
{
    Mapping m;
    const State &s = m_state;
    const QSizeF natural = m_metafile.m_naturalSize;
    double unitsPerInch = 0;
    switch (s.mapMode) {
    case MmLoMetric: unitsPerInch = 254; break;
    case MmHiMetric: unitsPerInch = 2540; break;
    case MmLoEnglish: unitsPerInch = 100; break;
    case MmHiEnglish: unitsPerInch = 1000; break;
    case MmTwips: unitsPerInch = 1440; break;
    default: break;
    }
    if (unitsPerInch > 0) {
        // Fixed units, y pointing up; scaled as the picture's natural size is.
        m.sx = 96.0 / unitsPerInch * m_target.width() / natural.width();
        m.sy = -96.0 / unitsPerInch * m_target.height() / natural.height();
    } else {
        // The window is stretched onto the target (text mode included: a
        // metafile's logical units never are the pixels of our device).
        m.sx = m_target.width() / s.windowExt.width();
        m.sy = m_target.height() / s.windowExt.height();
        if (s.mapMode == MmIsotropic) {
            const double k = std::min(std::abs(m.sx), std::abs(m.sy));
            m.sx = std::copysign(k, m.sx);
            m.sy = std::copysign(k, m.sy);
        }
    }
    m.ox = m_target.left() - s.windowOrg.x() * m.sx;
    m.oy = m_target.top() - s.windowOrg.y() * m.sy;
    return m;
}

void Player::applyClip()
{
    m_painter.restore();
    m_painter.save();
    if (m_state.clip)
        m_painter.setClipPath(*m_state.clip, Qt::IntersectClip);
}

QPen Player::pen() const
{
    const PenSpec &p = m_state.pen;
    const int style = p.style & PsStyleMask;
    if (style == PsNull)
        return Qt::NoPen;
    QPen pen{QColor(p.color)};
    const double width = std::abs(p.width * mapping().sx);
    const bool hairline = p.width <= 0 || width <= m_devicePixel;
    pen.setWidthF(hairline ? 0.0 : width); // 0: one device pixel
    // Dashes only exist for lines of one pixel; wider ones are drawn solid.
    if (hairline) {
        switch (style) {
        case PsDash: pen.setDashPattern({18, 6}); break;
        case PsDot: pen.setDashPattern({3, 3}); break;
        case PsDashDot: pen.setDashPattern({9, 6, 3, 6}); break;
        case PsDashDotDot: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
        }
    }
    switch (p.style & PsEndCapMask) {
    case PsEndCapSquare: pen.setCapStyle(Qt::SquareCap); break;
    case PsEndCapFlat: pen.setCapStyle(Qt::FlatCap); break;
    default: pen.setCapStyle(Qt::RoundCap); break;
    }
    switch (p.style & PsJoinMask) {
    case PsJoinBevel: pen.setJoinStyle(Qt::BevelJoin); break;
    case PsJoinMiter: pen.setJoinStyle(Qt::MiterJoin); break;
    default: pen.setJoinStyle(Qt::RoundJoin); break;
    }
    return pen;
}

QBrush Player::brush() const
{
    const BrushSpec &b = m_state.brush;
    switch (b.style) {
    case BsSolid:
        return QBrush(QColor(b.color));
    case BsHatched: {
        // By hatch style, from HsHorizontal to HsDiagCross; unknown ones hatch horizontally.
        constexpr Qt::BrushStyle Hatches[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                              Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        const bool known = b.hatch >= HsHorizontal && b.hatch <= HsDiagCross;
        return QBrush(QColor(b.color), known ? Hatches[b.hatch] : Qt::HorPattern);
    }
    case BsPattern:
        return b.pattern.isNull() ? QBrush(Qt::NoBrush) : QBrush(b.pattern);
    default:
        return Qt::NoBrush;
    }
}

void Player::prepare(bool fill)
{
    m_painter.setPen(pen());
    m_painter.setBrush(fill ? brush() : QBrush(Qt::NoBrush));
    applyBackground();
}

// The background colour shows between hatch lines and dashes when opaque.
void Player::applyBackground()
{
    m_painter.setBackgroundMode(m_state.bkMode == Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    m_painter.setBackground(QColor(m_state.bkColor));
}

void Player::stroke(const QPainterPath &path)
{
    prepare(false);
    m_painter.drawPath(path);
}

void Player::strokeAndFill(const QPainterPath &path)
{
    prepare(true);
    m_painter.drawPath(path);
}

// The frame of a rectangle-based shape; an inside-frame pen keeps within it.
QRectF Player::shapeFrame(const Edges &e) const
{
    QRectF frame = map(e);
    if ((m_state.pen.style & PsStyleMask) == PsInsideFrame && m_state.pen.width > 0) {
        const double half = std::abs(m_state.pen.width * mapping().sx) / 2;
        if (frame.width() > 2 * half && frame.height() > 2 * half)
            frame.adjust(half, half, -half, -half);
    }
    return frame;
}

// Rectangles, rounded rectangles and ellipses: outlined and filled.
void Player::shape(const Command &c)
{
    const QRectF frame = shapeFrame(c.edges);
    QPainterPath path;
    if (c.op == Op::Ellipse) {
        path.addEllipse(frame);
    } else if (c.op == Op::RoundRect) {
        const Mapping m = mapping();
        path.addRoundedRect(frame, std::abs(c.point2.x() * m.sx) / 2, std::abs(c.point2.y() * m.sy) / 2);
    } else {
        path.addRect(frame);
    }
    strokeAndFill(path);
}

void Player::execute(const Command &c)
{
    switch (c.op) {
    case Op::SetBkColor: m_state.bkColor = QRgb(c.value); break;
    case Op::SetTextColor: m_state.textColor = QRgb(c.value); break;
    case Op::SetBkMode: setMode(m_state.bkMode, c.value, Transparent, Opaque); break;
    case Op::SetMapMode: setMode(m_state.mapMode, c.value, MmText, MmAnisotropic); break;
    case Op::SetPolyFillMode: setMode(m_state.fillMode, c.value, Alternate, Winding); break;
    case Op::SetStretchMode: m_state.stretchMode = c.value; break;
    case Op::SetTextAlign: m_state.textAlign = c.value; break;
    case Op::SetWindowOrg: m_state.windowOrg = c.point; break;
    case Op::SetWindowExt:
        if (c.point.x() != 0 && c.point.y() != 0)
            m_state.windowExt = QSizeF(c.point.x(), c.point.y());
        break;
    case Op::OffsetWindowOrg: m_state.windowOrg += c.point; break;
    case Op::ScaleWindowExt:
        if (c.point.x() != 0 && c.point.y() != 0 && c.point2.x() != 0 && c.point2.y() != 0) {
            const QSizeF scaled(m_state.windowExt.width() * c.point.x() / c.point2.x(),
                                m_state.windowExt.height() * c.point.y() / c.point2.y());
            // Window extents are 16-bit numbers; repeated scaling must not run off to 0 or infinity.
            if (std::abs(scaled.width()) >= 1e-3 && std::abs(scaled.height()) >= 1e-3
                && std::abs(scaled.width()) <= 1e7 && std::abs(scaled.height()) <= 1e7)
                m_state.windowExt = scaled;
        }
        break;
    case Op::SaveDc:
        if (m_saved.size() < size_t(MaxSavedStates))
            m_saved.push_back(m_state);
        break;
    case Op::RestoreDc: {
        // Negative: that many states back; positive: the n-th saved state.
        const qsizetype depth = qsizetype(m_saved.size());
        qsizetype keep = -1;
        if (c.value < 0 && -qsizetype(c.value) <= depth)
            keep = depth + c.value;
        else if (c.value > 0 && c.value <= depth)
            keep = c.value - 1;
        if (keep >= 0) {
            m_state = m_saved[size_t(keep)];
            m_saved.resize(size_t(keep));
            applyClip();
        }
        break;
    }
    case Op::CreateObject: createObject(c.object); break;
    case Op::SelectObject: selectObject(c.value); break;
    case Op::DeleteObject:
        // The drawing state keeps its own copy of a selected object.
        if (c.value >= 0 && size_t(c.value) < m_objects.size())
            m_objects[size_t(c.value)].reset();
        break;
    case Op::IntersectClip:
    case Op::ExcludeClip: {
        QPainterPath current;
        if (m_state.clip)
            current = *m_state.clip;
        else
            current.addRect(m_target);
        QPainterPath rect;
        rect.addRect(map(c.edges));
        m_state.clip = c.op == Op::IntersectClip ? current.intersected(rect) : current.subtracted(rect);
        applyClip();
        break;
    }
    case Op::OffsetClip:
        if (m_state.clip) {
            const Mapping m = mapping();
            m_state.clip->translate(c.point.x() * m.sx, c.point.y() * m.sy);
            applyClip();
        }
        break;
    case Op::ResetClip:
        m_state.clip.reset();
        applyClip();
        break;
    case Op::MoveTo: m_state.position = c.point; break;
    case Op::LineTo: {
        QPainterPath path(map(m_state.position));
        path.lineTo(map(c.point));
        stroke(path);
        m_state.position = c.point;
        break;
    }
    case Op::Polyline: {
        const Mapping m = mapping();
        QPolygonF points;
        for (const QPoint &p : c.points)
            points << m.map(p);
        prepare(false);
        m_painter.drawPolyline(points);
        break;
    }
    case Op::Polygon:
    case Op::PolyPolygon: {
        const Mapping m = mapping();
        QPainterPath path;
        path.setFillRule(m_state.fillMode == Winding ? Qt::WindingFill : Qt::OddEvenFill);
        const QList<int> counts = c.op == Op::Polygon ? QList<int>{int(c.points.size())} : c.counts;
        qsizetype next = 0;
        for (int count : counts) {
            QPolygonF polygon;
            for (int i = 0; i < count; ++i)
                polygon << m.map(c.points[next++]);
            if (!polygon.isEmpty()) {
                polygon << polygon.first();
                path.addPolygon(polygon);
                path.closeSubpath();
            }
        }
        strokeAndFill(path);
        break;
    }
    case Op::Rectangle:
    case Op::RoundRect:
    case Op::Ellipse:
        shape(c);
        break;
    case Op::Arc:
    case Op::Pie:
    case Op::Chord:
        arc(c);
        break;
    case Op::SetPixel: {
        const QPointF p = map(c.point);
        m_painter.fillRect(QRectF(p, QSizeF(m_devicePixel, m_devicePixel)), QColor(QRgb(c.value)));
        break;
    }
    case Op::PatBlt: patBlt(c); break;
    case Op::Text: text(c); break;
    case Op::Bitmap: bitmap(c); break;
    }
}

void Player::createObject(const std::shared_ptr<const GdiObject> &object)
{
    // The new object takes the lowest free slot of the table.
    for (auto &slot : m_objects) {
        if (!slot) {
            slot = object;
            return;
        }
    }
    if (m_objects.size() < size_t(MaxObjects))
        m_objects.push_back(object);
}

void Player::selectObject(int index)
{
    if (index < 0 || size_t(index) >= m_objects.size() || !m_objects[size_t(index)])
        return;
    const GdiObject &object = *m_objects[size_t(index)];
    switch (object.kind) {
    case GdiObject::Kind::Pen: m_state.pen = object.pen; break;
    case GdiObject::Kind::Brush: m_state.brush = object.brush; break;
    case GdiObject::Kind::Font: m_state.font = object.font; break;
    case GdiObject::Kind::Palette:
    case GdiObject::Kind::Region:
        break;
    }
}

void Player::arc(const Command &c)
{
    const QRectF frame = shapeFrame(c.edges);
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    const QPointF centre = frame.center();
    const double a = frame.width() / 2;
    const double b = frame.height() / 2;
    // Angles as QPainterPath counts them: counter-clockwise on the device,
    // measured on the ellipse (the radial through the point meets the
    // ellipse there). Arcs run counter-clockwise on the device whatever the
    // mapping.
    auto angleOf = [&](const QPoint &logical) {
        const QPointF p = map(logical);
        return std::atan2(-(p.y() - centre.y()) / b, (p.x() - centre.x()) / a) * 180.0 / std::numbers::pi;
    };
    const double startAngle = angleOf(c.start);
    double sweep = std::fmod(angleOf(c.end) - startAngle, 360.0);
    if (sweep <= 1e-9)
        sweep += 360.0; // equal radials: the whole ellipse
    if (!std::isfinite(startAngle) || !std::isfinite(sweep))
        return;
    // A pie starts at the centre, a chord and an arc where the arc starts.
    QPainterPath path;
    if (c.op == Op::Pie)
        path.moveTo(centre);
    else
        path.arcMoveTo(frame, startAngle);
    path.arcTo(frame, startAngle, sweep);
    if (c.op == Op::Arc) {
        stroke(path);
        return;
    }
    path.closeSubpath();
    strokeAndFill(path);
}

void Player::patBlt(const Command &c)
{
    const QLineF corners = map(c.dest);
    const QRectF rect = QRectF(corners.p1(), corners.p2()).normalized();
    if (rect.isEmpty())
        return;
    switch (c.rop) {
    case RopPatCopy:
        applyBackground();
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(brush());
        m_painter.drawRect(rect);
        break;
    case RopBlackness:
        m_painter.fillRect(rect, Qt::black);
        break;
    case RopWhiteness:
        m_painter.fillRect(rect, Qt::white);
        break;
    case RopDstInvert:
        if (m_painter.paintEngine() && m_painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
            m_painter.setCompositionMode(QPainter::RasterOp_NotDestination);
            m_painter.fillRect(rect, Qt::black);
            m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        break;
    default:
        break; // operations on the screen's own pixels: nothing to copy from here
    }
}

void Player::bitmap(const Command &c)
{
    const QLineF corners = map(c.dest);
    const QPointF p1 = corners.p1();
    const QPointF p2 = corners.p2();
    const QRectF target = QRectF(p1, p2).normalized();
    if (target.isEmpty() || c.source.width == 0 || c.source.height == 0)
        return;

    // The source rectangle in image rows from the top; a mirrored copy when
    // the source and the device extents point different ways.
    QRectF source(c.source.x, c.source.y, c.source.width, c.source.height);
    const bool mirrorX = (p2.x() < p1.x()) != (source.width() < 0);
    const bool mirrorY = (p2.y() < p1.y()) != (source.height() < 0);
    source = source.normalized();
    if (c.sourceFromBottom)
        source.moveTop(c.image.height() - source.bottom());
    const QRectF inside = source.intersected(QRectF(c.image.rect()));
    if (inside.isEmpty())
        return;
    // Where the part of the source that exists lands in the target.
    const double u0 = (inside.left() - source.left()) / source.width();
    const double u1 = (inside.right() - source.left()) / source.width();
    const double v0 = (inside.top() - source.top()) / source.height();
    const double v1 = (inside.bottom() - source.top()) / source.height();
    const double x0 = mirrorX ? target.right() - u1 * target.width() : target.left() + u0 * target.width();
    const double x1 = mirrorX ? target.right() - u0 * target.width() : target.left() + u1 * target.width();
    const double y0 = mirrorY ? target.bottom() - v1 * target.height() : target.top() + v0 * target.height();
    const double y1 = mirrorY ? target.bottom() - v0 * target.height() : target.top() + v1 * target.height();

    QImage part = c.image.copy(inside.toAlignedRect());
    if (mirrorX || mirrorY)
        part = part.mirrored(mirrorX, mirrorY);

    const QPaintEngine *engine = m_painter.paintEngine();
    const bool blendModes = engine && engine->hasFeature(QPaintEngine::BlendModes);
    const bool rasterOps = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (c.rop) {
    case RopNotSrcCopy:
        part.invertPixels();
        break;
    case RopSrcAnd: // white keeps the picture, black blackens it
        if (blendModes)
            mode = QPainter::CompositionMode_Multiply;
        break;
    case RopSrcPaint: // black keeps the picture, colour is laid over it
        if (blendModes)
            mode = QPainter::CompositionMode_Lighten;
        break;
    case RopSrcInvert:
        if (rasterOps)
            mode = QPainter::RasterOp_SourceXorDestination;
        break;
    default:
        break; // copy
    }
    m_painter.setCompositionMode(mode);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, m_state.stretchMode == StretchHalftone);
    m_painter.drawImage(QRectF(QPointF(x0, y0), QPointF(x1, y1)), part);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Player::text(const Command &c)
{
    const Mapping m = mapping();
    const FontSpec &fontSpec = m_state.font;
    QString text = c.text;
    qsizetype length = text.size();
    while (length > 0 && text.at(length - 1) == QChar(0))
        --length;
    text.truncate(length);

    if (c.value & EtoOpaque) {
        m_painter.fillRect(map(c.edges), QColor(m_state.bkColor));
    }
    if (text.isEmpty())
        return;

    QFont font(fontSpec.face.isEmpty() ? QStringLiteral("Arial") : fontSpec.face);
    switch (fontSpec.pitchAndFamily & 0xF0) {
    case 0x10: font.setStyleHint(QFont::Serif); break;
    case 0x20: font.setStyleHint(QFont::SansSerif); break;
    case 0x30: font.setStyleHint(QFont::TypeWriter); break;
    case 0x40: font.setStyleHint(QFont::Cursive); break;
    case 0x50: font.setStyleHint(QFont::Decorative); break;
    default: font.setStyleHint(QFont::AnyStyle); break;
    }
    font.setWeight(QFont::Weight(std::clamp(fontSpec.weight <= 0 ? 400 : fontSpec.weight, 1, 1000)));
    font.setItalic(fontSpec.italic);
    font.setUnderline(fontSpec.underline);
    font.setStrikeOut(fontSpec.strikeOut);
    font.setPixelSize(ReferenceFontSize);
    QFontMetricsF metrics(font);

    // A positive height is the character cell, a negative one the character
    // itself (the em); 0 leaves it to us.
    const double cell = metrics.ascent() + metrics.descent();
    const double height = fontSpec.height == 0
        ? DefaultCellPixels * m_target.height() / m_metafile.m_naturalSize.height()
        : std::abs(fontSpec.height) * std::abs(m.sy);
    const double em = fontSpec.height < 0 ? height : height * ReferenceFontSize / cell;
    const double scale = em / ReferenceFontSize;
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    if (fontSpec.width != 0) {
        const double wanted = std::abs(fontSpec.width * m.sx) / scale;
        const double average = metrics.averageCharWidth();
        if (average > 0) {
            font.setStretch(std::clamp(int(std::lround(wanted / average * 100)), 1, 4000));
            metrics = QFontMetricsF(font);
        }
    }

    const bool spaced = c.dx.size() >= text.size();
    double width = 0;
    if (spaced) {
        for (qsizetype i = 0; i < text.size(); ++i)
            width += c.dx[i] * std::abs(m.sx);
    } else {
        width = metrics.horizontalAdvance(text) * scale;
    }
    const double ascent = metrics.ascent() * scale;
    const double descent = metrics.descent() * scale;

    const bool updatePosition = m_state.textAlign & TaUpdateCp;
    const QPointF anchor = map(updatePosition ? m_state.position : QPointF(c.point));
    double left = 0;
    switch (m_state.textAlign & TaHorizontalMask) {
    case TaRight: left = -width; break;
    case TaCenter: left = -width / 2; break;
    default: break;
    }
    double baseline = ascent;
    switch (m_state.textAlign & TaVerticalMask) {
    case TaBottom: baseline = -descent; break;
    case TaBaseline: baseline = 0; break;
    default: break;
    }

    m_painter.save();
    if (c.value & EtoClipped)
        m_painter.setClipRect(map(c.edges), Qt::IntersectClip);
    m_painter.translate(anchor);
    // Text stays upright and unmirrored; only the escapement turns it.
    if (fontSpec.escapement != 0)
        m_painter.rotate(-fontSpec.escapement / 10.0);
    if (m_state.bkMode == Opaque && !(c.value & EtoOpaque))
        m_painter.fillRect(QRectF(left, baseline - ascent, width, ascent + descent), QColor(m_state.bkColor));
    m_painter.setBackgroundMode(Qt::TransparentMode);
    m_painter.setPen(QColor(m_state.textColor));
    m_painter.setFont(font);
    m_painter.scale(scale, scale);
    if (spaced) {
        double x = left;
        for (qsizetype i = 0; i < text.size(); ++i) {
            m_painter.drawText(QPointF(x / scale, baseline / scale), QString(text.at(i)));
            x += c.dx[i] * std::abs(m.sx);
        }
    } else {
        m_painter.drawText(QPointF(left / scale, baseline / scale), text);
    }
    m_painter.restore();

    if (updatePosition) {
        const double advance = width / m.sx;
        switch (m_state.textAlign & TaHorizontalMask) {
        case TaRight: m_state.position.rx() -= advance; break;
        case TaCenter: break;
        default: m_state.position.rx() += advance; break;
        }
    }
}

Metafile::Metafile() = default;
Metafile::~Metafile() = default;

int Metafile::commandCount() const
{
    return int(m_commands.size());
}

std::shared_ptr<const Metafile> Metafile::parse(QByteArrayView bytes, const QString &name)
{
    QString reason;
    const std::optional<Header> header = readHeader(bytes, &reason);
    if (!header)
        throw RuntimeError(QStringLiteral("picture %1 is not a valid Windows metafile: %2").arg(name, reason));

    std::shared_ptr<Metafile> metafile(new Metafile);
    metafile->m_objectCount = header->objectCount;
    Parser parser;
    RecordReader records(bytes, header->recordsOffset);
    Record record;
    for (;;) {
        const RecordReader::Step step = records.next(record);
        if (step == RecordReader::Step::End)
            break;
        if (step == RecordReader::Step::Damaged) {
            parser.problems << QStringLiteral("the record at byte %1 is damaged; the picture ends there").arg(records.offset());
            break;
        }
        parser.add(record);
    }
    metafile->m_commands = std::move(parser.commands);
    metafile->m_problems = std::move(parser.problems);

    // The size: the placeable frame, else the first window extent, else what is drawn.
    if (header->placeable) {
        const QRectF frame = QRectF(QPointF(header->left, header->top), QPointF(header->right, header->bottom)).normalized();
        if (frame.width() > 0 && frame.height() > 0 && header->unitsPerInch > 0) {
            metafile->m_naturalSize = QSizeF(frame.width() * 96.0 / header->unitsPerInch,
                                             frame.height() * 96.0 / header->unitsPerInch);
            metafile->m_initialWindow = frame;
        } else {
            metafile->m_problems << QStringLiteral("the placeable header's frame (%1,%2)-(%3,%4) at %5 units per inch is unusable")
                                        .arg(header->left).arg(header->top).arg(header->right).arg(header->bottom)
                                        .arg(header->unitsPerInch);
        }
    }
    if (metafile->m_naturalSize.isEmpty()) {
        for (const Command &c : metafile->m_commands) {
            if (c.op == Op::SetWindowExt && c.point.x() != 0 && c.point.y() != 0) {
                metafile->m_naturalSize = QSizeF(std::abs(c.point.x()), std::abs(c.point.y()));
                metafile->m_initialWindow = QRectF(0, 0, c.point.x(), c.point.y());
                break;
            }
        }
    }
    if (metafile->m_naturalSize.isEmpty() && parser.drawnExtent) {
        QRectF extent = *parser.drawnExtent;
        extent.setWidth(std::max(1.0, extent.width()));
        extent.setHeight(std::max(1.0, extent.height()));
        metafile->m_naturalSize = extent.size();
        metafile->m_initialWindow = extent;
    }
    if (metafile->m_naturalSize.isEmpty())
        throw RuntimeError(QStringLiteral("picture %1 has no size: it has neither a frame nor a window extent nor anything drawn").arg(name));
    return metafile;
}

void Metafile::draw(QPainter &painter, const QRectF &target) const
{
    if (!painter.isActive() || !(target.width() > 0) || !(target.height() > 0))
        return;
    Player player(*this, painter, target);
    player.run();
}

} // namespace kova::wmf
