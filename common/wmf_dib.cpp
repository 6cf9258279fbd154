#include "common/wmf_dib.h"

#include "common/wmf_reader.h"

#include <QList>
#include <bit>
#include <vector>

namespace kova::wmf {

namespace {

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, Jpeg = 4, Png = 5 };

// One colour channel of a 16- or 32-bit pixel, given by its bit mask.
class Channel {
public:
    explicit Channel(quint32 mask) : m_mask(mask)
    {
        if (mask == 0)
            return;
        m_shift = std::countr_zero(mask);
        m_bits = std::bit_width(mask >> m_shift);
        m_max = (quint64(1) << m_bits) - 1;
    }
    int value(quint32 pixel) const
    {
        if (m_mask == 0)
            return 0;
        const quint64 v = (pixel & m_mask) >> m_shift;
        if (m_bits >= 8)
            return int(v >> (m_bits - 8));
        return int((v * 255 + m_max / 2) / m_max);
    }

private:
    quint32 m_mask;
    int m_shift = 0;
    int m_bits = 0;
    quint64 m_max = 1;
};

QImage failed(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return {};
}

// Run-length coded pixels (always stored bottom-up). Pixels that the codes
// skip keep the index -1 and become transparent.
QImage decodeRle(QByteArrayView bits, qint64 width, qint64 height, bool fourBit, const QList<QRgb> &palette)
{
    std::vector<int> index(size_t(width * height), -1);
    auto set = [&](qint64 x, qint64 y, int value) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            index[size_t(y * width + x)] = value;
    };
    ByteReader in(bits);
    qint64 x = 0;
    qint64 y = 0;
    bool done = false;
    while (!done && y < height && in.remaining() >= 2) {
        const int count = in.u8();
        const int code = in.u8();
        if (count > 0) { // a run of one value (RLE4: two alternating values)
            for (int i = 0; i < count && x < width; ++i, ++x)
                set(x, y, fourBit ? ((i & 1) ? code & 0x0F : code >> 4) : code);
            continue;
        }
        switch (code) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            done = true;
            break;
        case 2: // move right and up
            x += in.u8();
            y += in.u8();
            break;
        default: { // `code` literal pixels, padded to a word
            const qsizetype bytes = fourBit ? (code + 1) / 2 : code;
            const QByteArrayView literal = in.take(bytes + (bytes & 1));
            if (!in.ok()) {
                done = true; // cut off: keep what was decoded
                break;
            }
            for (int i = 0; i < code; ++i, ++x) {
                const auto byte = static_cast<quint8>(literal[fourBit ? i / 2 : i]);
                set(x, y, fourBit ? ((i & 1) ? byte & 0x0F : byte >> 4) : byte);
            }
            break;
        }
        }
    }

    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    for (qint64 row = 0; row < height; ++row) {
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(int(height - 1 - row)));
        for (qint64 col = 0; col < width; ++col) {
            const int i = index[size_t(row * width + col)];
            dst[col] = i < 0 ? qRgba(0, 0, 0, 0) : (i < palette.size() ? palette[i] : qRgb(0, 0, 0));
        }
    }
    return image;
}

} // namespace

int dibBitCount(QByteArrayView dib)
{
    ByteReader r(dib);
    const quint32 headerSize = r.u32();
    if (headerSize == 12)
        r.skip(6);
    else if (headerSize >= 40)
        r.skip(10);
    else
        return 0;
    const int bitCount = r.u16();
    return r.ok() ? bitCount : 0;
}

QImage decodeDib(QByteArrayView dib, QString *reason, bool *storedBottomUp)
{
    ByteReader r(dib);
    const quint32 headerSize = r.u32();
    if (!r.ok())
        return failed(reason, QStringLiteral("the bitmap header is cut off"));

    qint64 width = 0;
    qint64 height = 0;
    int bitCount = 0;
    quint32 compression = Rgb;
    quint32 colorsUsed = 0;
    int entrySize = 4;
    quint32 masks[3] = {0, 0, 0};
    bool haveMasks = false;

    if (headerSize == 12) { // core header: unsigned sizes, always bottom-up, 3-byte colours
        width = r.u16();
        height = r.u16();
        r.u16(); // planes
        bitCount = r.u16();
        entrySize = 3;
    } else if (headerSize >= 40) {
        if (headerSize > quint32(dib.size()))
            return failed(reason, QStringLiteral("the bitmap header is cut off"));
        width = r.i32();
        height = r.i32();
        r.u16(); // planes
        bitCount = r.u16();
        compression = r.u32();
        r.u32(); // image size: often 0, not needed
        r.i32(); // resolution x
        r.i32(); // resolution y
        colorsUsed = r.u32();
        r.u32(); // important colours
        if (headerSize >= 52) { // the longer headers carry the masks themselves
            for (quint32 &mask : masks)
                mask = r.u32();
            haveMasks = true;
        }
        r.skip(qsizetype(headerSize) - r.pos());
    } else {
        return failed(reason, QStringLiteral("the bitmap header size %1 is unknown").arg(headerSize));
    }
    if (!r.ok())
        return failed(reason, QStringLiteral("the bitmap header is cut off"));

    const bool topDown = height < 0;
    if (topDown)
        height = -height;
    if (storedBottomUp)
        *storedBottomUp = !topDown;
    if (width <= 0 || height <= 0)
        return failed(reason, QStringLiteral("the bitmap is empty (%1 x %2)").arg(width).arg(height));
    const bool runLength = compression == Rle8 || compression == Rle4;
    if (width * height > (runLength ? MaxRleDibPixels : MaxDibPixels) || width > 65535 || height > 65535)
        return failed(reason, QStringLiteral("the bitmap is too large (%1 x %2)").arg(width).arg(height));

    if (compression == Jpeg || compression == Png) {
        const QImage embedded = QImage::fromData(r.rest(), compression == Jpeg ? "JPEG" : "PNG");
        if (embedded.isNull())
            return failed(reason, QStringLiteral("the embedded compressed bitmap cannot be read"));
        return embedded;
    }
    if (compression == BitFields && headerSize == 40) {
        for (quint32 &mask : masks)
            mask = r.u32();
        haveMasks = true;
    }

    qint64 tableCount = colorsUsed;
    if (tableCount == 0 && bitCount <= 8)
        tableCount = qint64(1) << bitCount;
    if (headerSize == 12 && bitCount > 8)
        tableCount = 0;
    if (tableCount > r.remaining() / entrySize)
        return failed(reason, QStringLiteral("the colour table is cut off"));
    QList<QRgb> palette;
    for (qint64 i = 0; i < tableCount; ++i) {
        const int blue = r.u8();
        const int green = r.u8();
        const int red = r.u8();
        if (entrySize == 4)
            r.u8();
        if (i < 256)
            palette.append(qRgb(red, green, blue));
    }
    if (!r.ok())
        return failed(reason, QStringLiteral("the colour table is cut off"));
    const QByteArrayView bits = r.rest();

    if (runLength) {
        if (topDown || (compression == Rle8 && bitCount != 8) || (compression == Rle4 && bitCount != 4))
            return failed(reason, QStringLiteral("the run-length bitmap is not valid"));
        QImage image = decodeRle(bits, width, height, compression == Rle4, palette);
        if (image.isNull())
            return failed(reason, QStringLiteral("the bitmap is too large"));
        return image;
    }
    if (compression != Rgb && compression != BitFields)
        return failed(reason, QStringLiteral("the bitmap compression %1 is not supported").arg(compression));
    if (compression == BitFields && bitCount != 16 && bitCount != 32)
        return failed(reason, QStringLiteral("bit-field masks with %1 bits per pixel are not valid").arg(bitCount));
    switch (bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32:
        break;
    default:
        return failed(reason, QStringLiteral("%1 bits per pixel are not supported").arg(bitCount));
    }

    const qint64 stride = ((width * bitCount + 31) / 32) * 4;
    if (stride * height > bits.size())
        return failed(reason, QStringLiteral("the pixel rows are cut off"));

    if (!haveMasks || compression == Rgb) {
        if (bitCount == 16) {
            masks[0] = 0x7C00;
            masks[1] = 0x03E0;
            masks[2] = 0x001F;
        } else {
            masks[0] = 0x00FF0000;
            masks[1] = 0x0000FF00;
            masks[2] = 0x000000FF;
        }
    }
    const Channel red(masks[0]);
    const Channel green(masks[1]);
    const Channel blue(masks[2]);
    auto fromPalette = [&palette](int i) { return i < palette.size() ? palette[i] : qRgb(0, 0, 0); };

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return failed(reason, QStringLiteral("the bitmap is too large"));
    const auto *data = reinterpret_cast<const uchar *>(bits.data());
    for (qint64 row = 0; row < height; ++row) {
        const uchar *src = data + row * stride;
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(int(topDown ? row : height - 1 - row)));
        for (qint64 x = 0; x < width; ++x) {
            switch (bitCount) {
            case 1:
                dst[x] = fromPalette((src[x >> 3] >> (7 - (x & 7))) & 1);
                break;
            case 4:
                dst[x] = fromPalette((x & 1) ? src[x >> 1] & 0x0F : src[x >> 1] >> 4);
                break;
            case 8:
                dst[x] = fromPalette(src[x]);
                break;
            case 16: {
                const quint32 pixel = quint32(src[2 * x]) | (quint32(src[2 * x + 1]) << 8);
                dst[x] = qRgb(red.value(pixel), green.value(pixel), blue.value(pixel));
                break;
            }
            case 24:
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                break;
            case 32: {
                const uchar *p = src + 4 * x;
                const quint32 pixel = quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
                dst[x] = qRgb(red.value(pixel), green.value(pixel), blue.value(pixel));
                break;
            }
            }
        }
    }
    return image;
}

} // namespace kova::wmf
