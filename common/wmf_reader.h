#pragma once
// Reading the bytes of a Windows metafile: a bounds-checked little-endian
// cursor, the file header (with or without the placeable header in front of
// it) and the framing of the records. Nothing here reads outside the bytes it
// was given; a read past the end yields zero and marks the cursor as failed.
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace kova::wmf {

class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(QByteArrayView bytes) : m_bytes(bytes) {}

    // False once any read went past the end.
    bool ok() const { return m_ok; }
    qsizetype pos() const { return m_pos; }
    qsizetype size() const { return m_bytes.size(); }
    qsizetype remaining() const { return m_bytes.size() - m_pos; }

    quint8 u8();
    quint16 u16();
    qint16 i16() { return static_cast<qint16>(u16()); }
    quint32 u32();
    qint32 i32() { return static_cast<qint32>(u32()); }
    // The next n bytes; empty (and the reader failed) when fewer remain or n < 0.
    QByteArrayView take(qsizetype n);
    void skip(qsizetype n) { take(n); }
    // Everything from the current position to the end.
    QByteArrayView rest() const { return m_bytes.sliced(m_pos); }

private:
    bool need(qsizetype n);

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

// Key of the placeable header that some programs put in front of the metafile.
constexpr quint32 PlaceableKey = 0x9AC6CDD7u;
constexpr qsizetype PlaceableHeaderSize = 22;
constexpr qsizetype StandardHeaderSize = 18;

struct Header {
    bool placeable = false;
    // Placeable header only: the picture's frame in logical units and the
    // number of logical units per inch.
    int left = 0, top = 0, right = 0, bottom = 0;
    int unitsPerInch = 0;
    // Size of the object table that the standard header announces.
    int objectCount = 0;
    // Where the first record starts.
    qsizetype recordsOffset = 0;
};

// Whether the bytes begin like a metafile: the placeable key, or a standard
// header of type 1 (memory) or 2 (disk) that is 9 words long.
bool looksLikeMetafile(QByteArrayView head);

// The header of a metafile; std::nullopt with the reason when it is unusable.
std::optional<Header> readHeader(QByteArrayView bytes, QString *reason);

// One record: its function number, where it starts, and its parameter bytes
// (the record without its 6-byte size and function fields).
struct Record {
    quint16 function = 0;
    qsizetype offset = 0;
    QByteArrayView params;
};

// Walks the records one by one. Every step moves forward by at least one
// record header, so the walk always ends.
class RecordReader {
public:
    enum class Step {
        Record,  // `record` holds the next record
        End,     // the end-of-file record, or the bytes end exactly after a record
        Damaged  // the record at offset() is cut off or has an impossible size
    };

    RecordReader(QByteArrayView bytes, qsizetype start) : m_bytes(bytes), m_pos(start) {}
    Step next(Record &record);
    qsizetype offset() const { return m_pos; }
    bool sawEndRecord() const { return m_sawEnd; }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos;
    bool m_sawEnd = false;
};

} // namespace kova::wmf
