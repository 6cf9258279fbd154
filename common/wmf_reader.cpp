#include "common/wmf_reader.h"

namespace kova::wmf {

bool ByteReader::need(qsizetype n)
{
    if (!m_ok || n < 0 || n > remaining()) {
        m_ok = false;
        return false;
    }
    return true;
}

quint8 ByteReader::u8()
{
    if (!need(1))
        return 0;
    return static_cast<quint8>(m_bytes[m_pos++]);
}

quint16 ByteReader::u16()
{
    if (!need(2))
        return 0;
    const auto b0 = static_cast<quint8>(m_bytes[m_pos]);
    const auto b1 = static_cast<quint8>(m_bytes[m_pos + 1]);
    m_pos += 2;
    return static_cast<quint16>(b0 | (b1 << 8));
}

quint32 ByteReader::u32()
{
    const quint32 low = u16();
    const quint32 high = u16();
    return low | (high << 16);
}

QByteArrayView ByteReader::take(qsizetype n)
{
    if (!need(n))
        return {};
    const QByteArrayView part = m_bytes.sliced(m_pos, n);
    m_pos += n;
    return part;
}

namespace {

bool isStandardHeader(ByteReader r)
{
    const quint16 type = r.u16();
    const quint16 headerWords = r.u16();
    return r.ok() && (type == 1 || type == 2) && headerWords == 9;
}

} // namespace

bool looksLikeMetafile(QByteArrayView head)
{
    ByteReader r(head);
    if (r.u32() == PlaceableKey && r.ok())
        return true;
    return isStandardHeader(ByteReader(head));
}

std::optional<Header> readHeader(QByteArrayView bytes, QString *reason)
{
    auto fail = [reason](const QString &why) -> std::optional<Header> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };

    Header header;
    ByteReader r(bytes);
    if (r.u32() == PlaceableKey && r.ok()) {
        if (bytes.size() < PlaceableHeaderSize)
            return fail(QStringLiteral("the placeable header is cut off"));
        header.placeable = true;
        r.u16(); // metafile handle, always 0 on disk
        header.left = r.i16();
        header.top = r.i16();
        header.right = r.i16();
        header.bottom = r.i16();
        header.unitsPerInch = r.u16();
        r.u32(); // reserved
        r.u16(); // checksum: many writers get it wrong, so it is not enforced
    } else {
        r = ByteReader(bytes);
    }

    const qsizetype standardStart = r.pos();
    if (r.remaining() < StandardHeaderSize)
        return fail(QStringLiteral("the metafile header is cut off"));
    const quint16 type = r.u16();
    const quint16 headerWords = r.u16();
    if ((type != 1 && type != 2) || headerWords != 9)
        return fail(QStringLiteral("the metafile header is not valid (type %1, size %2)").arg(type).arg(headerWords));
    r.u16();        // version
    r.u32();        // file size in words: not trusted, the bytes themselves count
    header.objectCount = r.u16();
    r.u32();        // largest record
    r.u16();        // unused
    header.recordsOffset = standardStart + StandardHeaderSize;
    return header;
}

RecordReader::Step RecordReader::next(Record &record)
{
    if (m_sawEnd)
        return Step::End;
    const qsizetype left = m_bytes.size() - m_pos;
    if (left == 0)
        return Step::End; // no end-of-file record, but nothing is missing either
    if (left < 6)
        return Step::Damaged;
    ByteReader r(m_bytes.sliced(m_pos));
    const quint32 words = r.u32();
    const quint16 function = r.u16();
    // Size in bytes as a 64-bit number: a huge word count must not wrap around.
    const qint64 bytes = qint64(words) * 2;
    if (words < 3 || bytes > left)
        return Step::Damaged;
    record.function = function;
    record.offset = m_pos;
    record.params = m_bytes.sliced(m_pos + 6, bytes - 6);
    m_pos += bytes;
    if (function == 0) {
        m_sawEnd = true;
        return Step::End;
    }
    return Step::Record;
}

} // namespace kova::wmf
