#pragma once
// Device-independent bitmaps as metafiles embed them ("packed" bitmaps): the
// info header, the colour table and the pixel rows, one after the other.
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace kova::wmf {

// Decodes a packed device-independent bitmap whose colour table holds RGB
// values. Understood: the 12-byte core header and the 40-byte info header with
// its longer successors; 1, 4, 8, 16, 24 and 32 bits per pixel; bit-field
// masks; RLE8 and RLE4 compression (pixels the run codes skip stay
// transparent); embedded JPEG and PNG. Rows may be stored bottom-up or
// top-down; the image comes back upright. The alpha byte of 32-bit pixels is
// ignored, as the display of such bitmaps always did.
//
// Returns a null image, with the reason, when the bytes do not hold a complete
// bitmap of a supported kind. `storedBottomUp` tells how the rows were stored
// (source rectangles of some records count rows from the bottom then).
QImage decodeDib(QByteArrayView dib, QString *reason = nullptr, bool *storedBottomUp = nullptr);

// Bits per pixel that the bitmap's header announces; 0 when it has no valid header.
int dibBitCount(QByteArrayView dib);

// Largest uncompressed bitmap accepted, in pixels. (Uncompressed pixels must
// be present in the bytes anyway; run-length bitmaps are limited further.)
constexpr qint64 MaxDibPixels = qint64(1) << 26;
constexpr qint64 MaxRleDibPixels = qint64(1) << 24;

} // namespace kova::wmf
