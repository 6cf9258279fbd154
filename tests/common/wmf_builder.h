#pragma once
// Builds small Windows metafiles in memory for tests: each record is written
// as a file stores it (little-endian words, parameters in file order, which
// is mostly the reverse of the drawing call's arguments).
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRgb>
#include <QtGlobal>
#include <algorithm>

namespace wmftest {

inline void put16(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

inline void put32(QByteArray &out, quint32 value)
{
    put16(out, int(value & 0xFFFF));
    put16(out, int(value >> 16));
}

inline void putColor(QByteArray &out, QRgb color)
{
    out.append(char(qRed(color)));
    out.append(char(qGreen(color)));
    out.append(char(qBlue(color)));
    out.append(char(0));
}

// A packed device-independent bitmap with a 40-byte info header. `rows` run
// from the top; their values are palette indices (1, 4, 8 bits) or colours
// (16, 24, 32 bits). 32-bit pixels get an alpha byte of 0, which displays ignore.
inline QByteArray dib(int bitCount, const QList<QList<uint>> &rows, const QList<QRgb> &palette = {},
                      bool bottomUp = true)
{
    const int height = int(rows.size());
    const int width = height ? int(rows.first().size()) : 0;
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(bottomUp ? height : -height));
    put16(out, 1);
    put16(out, bitCount);
    put32(out, 0); // uncompressed
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, quint32(palette.size()));
    put32(out, 0);
    for (QRgb c : palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    const int stride = ((width * bitCount + 31) / 32) * 4;
    for (int i = 0; i < height; ++i) {
        const QList<uint> &row = rows[bottomUp ? height - 1 - i : i];
        QByteArray line(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const uint v = row[x];
            switch (bitCount) {
            case 1: line[x / 8] = char(line[x / 8] | char((v & 1) << (7 - x % 8))); break;
            case 4: line[x / 2] = char(line[x / 2] | char((v & 0xF) << ((x % 2) ? 0 : 4))); break;
            case 8: line[x] = char(v); break;
            case 16: {
                const int packed = ((qRed(v) >> 3) << 10) | ((qGreen(v) >> 3) << 5) | (qBlue(v) >> 3);
                line[2 * x] = char(packed & 0xFF);
                line[2 * x + 1] = char(packed >> 8);
                break;
            }
            case 24:
                line[3 * x] = char(qBlue(v));
                line[3 * x + 1] = char(qGreen(v));
                line[3 * x + 2] = char(qRed(v));
                break;
            case 32:
                line[4 * x] = char(qBlue(v));
                line[4 * x + 1] = char(qGreen(v));
                line[4 * x + 2] = char(qRed(v));
                line[4 * x + 3] = char(0);
                break;
            }
        }
        out += line;
    }
    return out;
}

// A run-length coded bitmap (compression 1 for 8 bits, 2 for 4 bits) with the given codes.
inline QByteArray rleDib(int bitCount, int width, int height, const QList<QRgb> &palette, const QByteArray &codes)
{
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1);
    put16(out, bitCount);
    put32(out, bitCount == 8 ? 1 : 2);
    put32(out, quint32(codes.size()));
    put32(out, 0);
    put32(out, 0);
    put32(out, quint32(palette.size()));
    put32(out, 0);
    for (QRgb c : palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    return out + codes;
}

class WmfBuilder {
public:
    // Puts a placeable header in front: the frame in logical units and the units per inch.
    WmfBuilder &placeable(int left, int top, int right, int bottom, int unitsPerInch)
    {
        m_placeable = true;
        m_frame = {left, top, right, bottom, unitsPerInch};
        return *this;
    }
    // Leaves out the end-of-file record.
    WmfBuilder &withoutEnd()
    {
        m_end = false;
        return *this;
    }

    // A record of 16-bit parameters.
    WmfBuilder &record(quint16 function, const QList<int> &words)
    {
        QByteArray params;
        for (int w : words)
            put16(params, w);
        return raw(function, params);
    }
    // A record with the given parameter bytes (padded to whole words).
    WmfBuilder &raw(quint16 function, QByteArray params)
    {
        if (params.size() % 2)
            params.append('\0');
        return sized(quint32(3 + params.size() / 2), function, params);
    }
    // A record whose size field says `words`, whatever follows: for damaged files.
    WmfBuilder &sized(quint32 words, quint16 function, const QByteArray &params)
    {
        put32(m_records, words);
        put16(m_records, function);
        m_records += params;
        m_largest = std::max(m_largest, words);
        return *this;
    }
    // Bytes appended as they are.
    WmfBuilder &bytes(const QByteArray &raw)
    {
        m_records += raw;
        return *this;
    }

    WmfBuilder &mapMode(int mode) { return record(0x0103, {mode}); }
    WmfBuilder &windowOrg(int x, int y) { return record(0x020B, {y, x}); }
    WmfBuilder &windowExt(int width, int height) { return record(0x020C, {height, width}); }
    WmfBuilder &saveDc() { return record(0x001E, {}); }
    WmfBuilder &restoreDc(int which) { return record(0x0127, {which}); }
    WmfBuilder &textColor(QRgb c) { return colorRecord(0x0209, c); }
    WmfBuilder &bkColor(QRgb c) { return colorRecord(0x0201, c); }
    WmfBuilder &bkMode(int mode) { return record(0x0102, {mode}); }
    WmfBuilder &textAlign(int align) { return record(0x012E, {align}); }
    WmfBuilder &polyFillMode(int mode) { return record(0x0106, {mode}); }
    WmfBuilder &stretchMode(int mode) { return record(0x0107, {mode}); }
    WmfBuilder &intersectClip(int l, int t, int r, int b) { return record(0x0416, {b, r, t, l}); }
    WmfBuilder &excludeClip(int l, int t, int r, int b) { return record(0x0415, {b, r, t, l}); }

    WmfBuilder &pen(int style, int width, QRgb c)
    {
        QByteArray p;
        put16(p, style);
        put16(p, width);
        put16(p, 0);
        putColor(p, c);
        return raw(0x02FA, p);
    }
    WmfBuilder &brush(int style, QRgb c, int hatch = 0)
    {
        QByteArray p;
        put16(p, style);
        putColor(p, c);
        put16(p, hatch);
        return raw(0x02FC, p);
    }
    WmfBuilder &font(int height, int weight = 400, const QByteArray &face = "Arial", bool italic = false)
    {
        QByteArray p;
        put16(p, height);
        put16(p, 0); // width
        put16(p, 0); // escapement
        put16(p, 0); // orientation
        put16(p, weight);
        p.append(char(italic ? 1 : 0));
        p.append(QByteArray(7, '\0')); // underline, strike-out, charset, precisions, quality
        p.append(char(0x20));          // variable pitch, swiss family
        QByteArray name = face.left(31);
        name.append(QByteArray(32 - name.size(), '\0'));
        return raw(0x02FB, p + name);
    }
    WmfBuilder &select(int index) { return record(0x012D, {index}); }
    WmfBuilder &deleteObject(int index) { return record(0x01F0, {index}); }

    WmfBuilder &moveTo(int x, int y) { return record(0x0214, {y, x}); }
    WmfBuilder &lineTo(int x, int y) { return record(0x0213, {y, x}); }
    WmfBuilder &rectangle(int l, int t, int r, int b) { return record(0x041B, {b, r, t, l}); }
    WmfBuilder &ellipse(int l, int t, int r, int b) { return record(0x0418, {b, r, t, l}); }
    WmfBuilder &roundRect(int l, int t, int r, int b, int w, int h) { return record(0x061C, {h, w, b, r, t, l}); }
    WmfBuilder &arc(int l, int t, int r, int b, QPoint start, QPoint end)
    {
        return record(0x0817, {end.y(), end.x(), start.y(), start.x(), b, r, t, l});
    }
    WmfBuilder &pie(int l, int t, int r, int b, QPoint start, QPoint end)
    {
        return record(0x081A, {end.y(), end.x(), start.y(), start.x(), b, r, t, l});
    }
    WmfBuilder &chord(int l, int t, int r, int b, QPoint start, QPoint end)
    {
        return record(0x0830, {end.y(), end.x(), start.y(), start.x(), b, r, t, l});
    }
    WmfBuilder &polygon(const QList<QPoint> &points) { return pointsRecord(0x0324, points); }
    WmfBuilder &polyline(const QList<QPoint> &points) { return pointsRecord(0x0325, points); }
    WmfBuilder &polyPolygon(const QList<QList<QPoint>> &polygons)
    {
        QList<int> words{int(polygons.size())};
        for (const auto &polygon : polygons)
            words << int(polygon.size());
        for (const auto &polygon : polygons)
            for (const QPoint &p : polygon)
                words << p.x() << p.y();
        return record(0x0538, words);
    }
    WmfBuilder &textOut(int x, int y, const QByteArray &text)
    {
        QByteArray p;
        put16(p, int(text.size()));
        p += text;
        if (text.size() % 2)
            p.append('\0');
        put16(p, y);
        put16(p, x);
        return raw(0x0521, p);
    }
    // Extended text out; `rect` (left, top, right, bottom) is written when the options ask for it.
    WmfBuilder &extTextOut(int x, int y, int options, const QList<int> &rect, const QByteArray &text,
                           const QList<int> &dx = {})
    {
        QByteArray p;
        put16(p, y);
        put16(p, x);
        put16(p, int(text.size()));
        put16(p, options);
        if (options & 0x0006)
            for (int v : rect)
                put16(p, v);
        p += text;
        if (text.size() % 2)
            p.append('\0');
        for (int d : dx)
            put16(p, d);
        return raw(0x0A32, p);
    }
    // Stretch-DIB: source and destination as x, y, width, height.
    WmfBuilder &stretchDib(const QList<int> &dest, const QList<int> &source, const QByteArray &bitmap,
                           quint32 rop = 0x00CC0020)
    {
        QByteArray p;
        put32(p, rop);
        put16(p, 0); // RGB colours
        for (int v : {source[3], source[2], source[1], source[0], dest[3], dest[2], dest[1], dest[0]})
            put16(p, v);
        return raw(0x0F43, p + bitmap);
    }
    WmfBuilder &dibStretchBlt(const QList<int> &dest, const QList<int> &source, const QByteArray &bitmap,
                              quint32 rop = 0x00CC0020)
    {
        QByteArray p;
        put32(p, rop);
        for (int v : {source[3], source[2], source[1], source[0], dest[3], dest[2], dest[1], dest[0]})
            put16(p, v);
        return raw(0x0B41, p + bitmap);
    }
    // DIB bit-blit: destination x, y, width, height; the source starts at its corner.
    WmfBuilder &dibBitBlt(const QList<int> &dest, QPoint sourceCorner, const QByteArray &bitmap,
                          quint32 rop = 0x00CC0020)
    {
        QByteArray p;
        put32(p, rop);
        for (int v : {sourceCorner.y(), sourceCorner.x(), dest[3], dest[2], dest[1], dest[0]})
            put16(p, v);
        return raw(0x0940, p + bitmap);
    }

    QByteArray build() const
    {
        QByteArray out;
        if (m_placeable) {
            QByteArray header;
            put32(header, 0x9AC6CDD7u);
            put16(header, 0);
            for (int v : m_frame)
                put16(header, v);
            put32(header, 0);
            int checksum = 0;
            for (int i = 0; i < header.size(); i += 2)
                checksum ^= quint8(header[i]) | (quint8(header[i + 1]) << 8);
            put16(header, checksum);
            out += header;
        }
        QByteArray records = m_records;
        if (m_end) {
            put32(records, 3);
            put16(records, 0);
        }
        put16(out, 1);  // in memory
        put16(out, 9);  // header words
        put16(out, 0x0300);
        put32(out, quint32((18 + records.size()) / 2));
        put16(out, 64); // object table size (generous)
        put32(out, std::max<quint32>(m_largest, 3));
        put16(out, 0);
        return out + records;
    }

private:
    WmfBuilder &colorRecord(quint16 function, QRgb c)
    {
        QByteArray p;
        putColor(p, c);
        return raw(function, p);
    }
    WmfBuilder &pointsRecord(quint16 function, const QList<QPoint> &points)
    {
        QList<int> words{int(points.size())};
        for (const QPoint &p : points)
            words << p.x() << p.y();
        return record(function, words);
    }

    bool m_placeable = false;
    QList<int> m_frame;
    bool m_end = true;
    QByteArray m_records;
    quint32 m_largest = 3;
};

} // namespace wmftest
