// Pictures: the metafile renderer (shapes, objects, drawing state, bitmaps,
// text, sizes, damaged files), the picture file lookup and the loader.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>

#include "common/events.h"
#include "common/picture.h"
#include "common/wmf_renderer.h"
#include "wmf_builder.h"

using wmftest::WmfBuilder;

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF00A000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Yellow = 0xFFFFFF00;

// Styles and modes as the records write them.
constexpr int PsSolid = 0;
constexpr int PsNull = 5;
constexpr int BsSolid = 0;
constexpr int BsHatched = 2;
constexpr int HsCross = 4;
constexpr int Transparent = 1;
constexpr int Opaque = 2;
constexpr int TaRight = 2;
constexpr int TaCenter = 6;
constexpr int TaBottom = 8;
constexpr int TaBaseline = 24;
constexpr int EtoOpaque = 2;
constexpr int EtoClipped = 4;

struct Probe {
    QPoint at;
    QRgb color;
};
using Probes = QList<Probe>;

bool sameColor(QRgb a, QRgb b, int tolerance = 48)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The probes that do not show their colour, as readable text; empty when all do.
QString mismatches(const QImage &image, const Probes &probes)
{
    QStringList out;
    for (const Probe &p : probes) {
        const QRgb actual = image.pixel(p.at);
        if (!sameColor(actual, p.color))
            out << QStringLiteral("(%1,%2) is #%3, expected #%4")
                       .arg(p.at.x()).arg(p.at.y())
                       .arg(actual & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                       .arg(p.color & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    }
    return out.join(QStringLiteral("; "));
}

// Renders a metafile onto a white canvas, into `target` (the whole canvas when null).
QImage render(const QByteArray &wmf, QSize canvas, QRectF target = {})
{
    const auto metafile = kova::wmf::Metafile::parse(wmf, QStringLiteral("test.wmf"));
    QImage image(canvas, QImage::Format_ARGB32);
    image.fill(White);
    QPainter painter(&image);
    metafile->draw(painter, target.isNull() ? QRectF(QPointF(0, 0), QSizeF(canvas)) : target);
    painter.end();
    return image;
}

// A plain metafile whose window is 0..width x 0..height.
WmfBuilder window(int width = 100, int height = 100)
{
    WmfBuilder b;
    b.mapMode(8).windowOrg(0, 0).windowExt(width, height);
    return b;
}

// The dark pixels of a region: their number and bounding box.
struct Ink {
    int count = 0;
    QRect box;
};

Ink inkIn(const QImage &image, QRect region = {})
{
    if (region.isNull())
        region = image.rect();
    Ink ink;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 110) {
                ++ink.count;
                ink.box |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

int countColor(const QImage &image, QRect region, QRgb color, int tolerance = 40)
{
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            count += sameColor(image.pixel(x, y), color, tolerance) ? 1 : 0;
    return count;
}

// A metafile that uses most kinds of records, for the damage tests.
QByteArray richMetafile(bool placeable)
{
    WmfBuilder b;
    if (placeable)
        b.placeable(0, 0, 200, 100, 96);
    b.mapMode(8).windowOrg(0, 0).windowExt(200, 100);
    b.pen(PsSolid, 2, Blue).brush(BsSolid, Red).brush(BsHatched, Green, HsCross).font(-20, 700);
    b.select(0).select(1).select(3).saveDc().intersectClip(5, 5, 195, 95);
    b.rectangle(10, 10, 60, 40).ellipse(70, 10, 120, 40).roundRect(130, 10, 190, 40, 10, 10);
    b.select(2).polygon({{10, 50}, {60, 50}, {35, 90}}).polyline({{70, 50}, {120, 90}, {130, 50}});
    b.polyPolygon({{{140, 50}, {190, 50}, {190, 90}, {140, 90}}, {{150, 60}, {180, 60}, {165, 80}}});
    b.pie(10, 10, 60, 60, {60, 35}, {35, 10}).chord(70, 10, 120, 60, {120, 35}, {95, 10});
    b.arc(130, 10, 190, 60, {190, 35}, {160, 10}).moveTo(0, 0).lineTo(200, 100);
    b.textColor(Black).bkColor(Yellow).bkMode(Opaque).textOut(20, 20, "Kova");
    b.extTextOut(20, 60, EtoOpaque | EtoClipped, {20, 60, 120, 90}, "Glas\x80", {10, 10, 10, 10, 10});
    b.stretchDib({150, 60, 40, 30}, {0, 0, 2, 2}, wmftest::dib(24, {{Red, Green}, {Blue, Yellow}}));
    b.dibBitBlt({0, 0, 2, 2}, {0, 0}, wmftest::dib(8, {{0, 1}, {1, 0}}, {Red, Blue}));
    b.restoreDc(-1).deleteObject(1).deleteObject(2);
    return b.build();
}

} // namespace

Q_DECLARE_METATYPE(Probe)
Q_DECLARE_METATYPE(Probes)

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void shapes_data();
    void shapes();
    void bitmaps_data();
    void bitmaps();
    void hatchBackground_data();
    void hatchBackground();
    void textPlacement_data();
    void textPlacement();
    void textHeightAndWeight();
    void textBackground_data();
    void textBackground();
    void extendedTextRectangleAndSpacing();
    void naturalSize_data();
    void naturalSize();
    void damagedRecords_data();
    void damagedRecords();
    void unusableHeader_data();
    void unusableHeader();
    void damageIsLoggedWithTheName();
    void cutOffAndGarbageNeverCrash();
    void drawLeavesThePainterAlone();
    void findPictureFile_data();
    void findPictureFile();
    void findPictureFileSeesChangesOfTheFolder_data();
    void findPictureFileSeesChangesOfTheFolder();
    void findPictureFileRightAfterAChange();
    void loadPicture_data();
    void loadPicture();
    void loadPictureErrors_data();
    void loadPictureErrors();
};

void PicturesTest::shapes_data()
{
    QTest::addColumn<QByteArray>("wmf");
    QTest::addColumn<QSize>("canvas");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<Probes>("probes");
    const QSize square(100, 100);

    {
        WmfBuilder b;
        b.mapMode(8).windowOrg(1000, 2000).windowExt(400, 200).pen(PsNull, 0, 0).select(0);
        b.brush(BsSolid, Red).select(1).rectangle(1100, 2050, 1300, 2150);
        QTest::newRow("window origin and extent place a rectangle")
            << b.build() << QSize(200, 100) << QRectF()
            << Probes{{{55, 30}, Red}, {{145, 70}, Red}, {{45, 50}, White}, {{155, 50}, White},
                      {{100, 20}, White}, {{100, 80}, White}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1).rectangle(-50, -50, 150, 150);
        QTest::newRow("target rectangle moves and clips the picture")
            << b.build() << QSize(200, 200) << QRectF(50, 50, 100, 100)
            << Probes{{{60, 60}, Red}, {{140, 140}, Red}, {{40, 100}, White}, {{160, 100}, White},
                      {{100, 40}, White}, {{100, 160}, White}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsSolid, 4, Blue).select(0).moveTo(10, 50).lineTo(90, 50);
        QTest::newRow("pen line from the current position")
            << b.build() << square << QRectF()
            << Probes{{{50, 50}, Blue}, {{20, 51}, Blue}, {{50, 43}, White}, {{50, 57}, White}, {{96, 50}, White}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Green).select(1).polygon({{10, 90}, {90, 90}, {50, 10}});
        QTest::newRow("polygon")
            << b.build() << square << QRectF()
            << Probes{{{50, 70}, Green}, {{50, 85}, Green}, {{15, 20}, White}, {{85, 20}, White}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsSolid, 3, Red).select(0).polyline({{10, 10}, {90, 10}, {90, 90}});
        QTest::newRow("polyline stays open")
            << b.build() << square << QRectF()
            << Probes{{{50, 10}, Red}, {{90, 50}, Red}, {{50, 50}, White}, {{40, 60}, White}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1).ellipse(10, 10, 90, 90);
        QTest::newRow("ellipse: centre filled, corners not")
            << b.build() << square << QRectF()
            << Probes{{{50, 50}, Red}, {{50, 15}, Red}, {{15, 50}, Red}, {{15, 15}, White},
                      {{85, 15}, White}, {{15, 85}, White}, {{85, 85}, White}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1).roundRect(10, 10, 90, 90, 40, 40);
        QTest::newRow("rounded rectangle")
            << b.build() << square << QRectF()
            << Probes{{{50, 50}, Red}, {{50, 12}, Red}, {{12, 50}, Red}, {{12, 12}, White}, {{88, 88}, White}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1).pie(10, 10, 90, 90, {90, 50}, {50, 10});
        QTest::newRow("pie runs counter-clockwise from start to end")
            << b.build() << square << QRectF()
            << Probes{{{65, 35}, Red}, {{35, 35}, White}, {{65, 65}, White}, {{35, 65}, White}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1).chord(10, 10, 90, 90, {90, 50}, {50, 10});
        QTest::newRow("chord is cut off by the line between its ends")
            << b.build() << square << QRectF()
            << Probes{{{75, 25}, Red}, {{60, 40}, White}, {{35, 65}, White}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsSolid, 3, Red).select(0).arc(10, 10, 90, 90, {90, 50}, {50, 10});
        QTest::newRow("arc is only a line")
            << b.build() << square << QRectF()
            << Probes{{{78, 21}, Red}, {{21, 78}, White}, {{50, 50}, White}};
    }
    {
        // 15 logical units a pixel: a pen of 1 unit still shows as a line.
        WmfBuilder b;
        b.placeable(0, 0, 1440, 1440, 1440).pen(PsSolid, 1, Blue).select(0).moveTo(0, 742).lineTo(1440, 742);
        QTest::newRow("thin pen is at least one pixel")
            << b.build() << QSize(96, 96) << QRectF() << Probes{{{48, 49}, Blue}, {{48, 45}, White}};
    }
    for (int mode : {1, 2}) {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Blue).select(1).polyFillMode(mode);
        b.polyPolygon({{{10, 10}, {90, 10}, {90, 90}, {10, 90}}, {{30, 30}, {70, 30}, {70, 70}, {30, 70}}});
        QTest::newRow(mode == 1 ? "alternate fill leaves the inner polygon empty" : "winding fill fills it")
            << b.build() << square << QRectF()
            << Probes{{{20, 20}, Blue}, {{50, 50}, mode == 1 ? White : Blue}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0)            // slot 0
            .brush(BsSolid, Blue)      // slot 1
            .select(0)
            .deleteObject(0)
            .brush(BsSolid, Red)       // the lowest free slot: 0
            .select(0).rectangle(0, 0, 50, 100)
            .select(1).rectangle(50, 0, 100, 100);
        QTest::newRow("a new object takes the lowest free slot")
            << b.build() << square << QRectF() << Probes{{{25, 50}, Red}, {{75, 50}, Blue}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0)
            .brush(BsSolid, Red).select(1).deleteObject(1)
            .brush(BsSolid, Green)     // reuses slot 1, not selected yet
            .rectangle(0, 0, 100, 50)
            .select(1).rectangle(0, 50, 100, 100);
        QTest::newRow("a selected, then deleted object stays in use")
            << b.build() << square << QRectF() << Probes{{{50, 25}, Red}, {{50, 75}, Green}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1).select(40).select(7000).rectangle(0, 0, 100, 100);
        QTest::newRow("selecting an empty slot changes nothing")
            << b.build() << square << QRectF() << Probes{{{50, 50}, Red}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).brush(BsSolid, Blue).select(1);
        b.saveDc().select(2).windowExt(200, 200).restoreDc(-1).rectangle(0, 0, 50, 50);
        QTest::newRow("restoring the state brings back brush and window")
            << b.build() << square << QRectF() << Probes{{{25, 25}, Red}, {{45, 45}, Red}, {{75, 75}, White}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).brush(BsSolid, Blue).brush(BsSolid, Green);
        b.select(1).saveDc().select(2).saveDc().select(3).restoreDc(1).rectangle(0, 0, 100, 100);
        QTest::newRow("restoring a state by its number")
            << b.build() << square << QRectF() << Probes{{{50, 50}, Red}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1).restoreDc(-3).rectangle(0, 0, 100, 100);
        QTest::newRow("restoring more states than saved is ignored")
            << b.build() << square << QRectF() << Probes{{{50, 50}, Red}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1).intersectClip(0, 0, 50, 100).rectangle(0, 0, 100, 100);
        QTest::newRow("clipping rectangle")
            << b.build() << square << QRectF() << Probes{{{25, 50}, Red}, {{75, 50}, White}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1).excludeClip(25, 25, 75, 75).rectangle(0, 0, 100, 100);
        QTest::newRow("excluded rectangle")
            << b.build() << square << QRectF() << Probes{{{10, 10}, Red}, {{90, 90}, Red}, {{50, 50}, White}};
    }
    {
        WmfBuilder b = window();
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1);
        b.saveDc().intersectClip(0, 0, 10, 10).restoreDc(-1).rectangle(0, 0, 100, 100);
        QTest::newRow("restoring the state ends the clipping")
            << b.build() << square << QRectF() << Probes{{{75, 75}, Red}};
    }
    for (int mode : {7, 8}) {
        WmfBuilder b;
        b.mapMode(mode).windowOrg(0, 0).windowExt(100, 100).pen(PsNull, 0, 0).select(0);
        b.brush(BsSolid, Red).select(1).rectangle(0, 0, 100, 100);
        QTest::newRow(mode == 7 ? "isotropic window keeps its proportions" : "anisotropic window stretches")
            << b.build() << QSize(200, 100) << QRectF()
            << Probes{{{50, 50}, Red}, {{150, 50}, mode == 7 ? White : Red}};
    }
    {
        WmfBuilder b;
        b.mapMode(8).windowOrg(0, 100).windowExt(100, -100).pen(PsNull, 0, 0).select(0);
        b.brush(BsSolid, Red).select(1).rectangle(0, 0, 50, 50);
        QTest::newRow("window with y pointing up")
            << b.build() << square << QRectF() << Probes{{{25, 75}, Red}, {{25, 25}, White}, {{75, 75}, White}};
    }
    {
        WmfBuilder b;
        b.placeable(100, 200, 300, 400, 1440).pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1);
        b.rectangle(100, 200, 200, 300);
        QTest::newRow("the placeable frame is the first window")
            << b.build() << square << QRectF() << Probes{{{25, 25}, Red}, {{75, 75}, White}};
    }
    {
        WmfBuilder b;
        b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1).rectangle(10, 20, 110, 70);
        b.brush(BsSolid, Blue).select(2).rectangle(60, 45, 110, 70);
        QTest::newRow("without frame or window, the drawing is the window")
            << b.build() << QSize(100, 50) << QRectF() << Probes{{{25, 12}, Red}, {{85, 37}, Blue}};
    }
}

void PicturesTest::shapes()
{
    QFETCH(QByteArray, wmf);
    QFETCH(QSize, canvas);
    QFETCH(QRectF, target);
    QFETCH(Probes, probes);
    const QImage image = render(wmf, canvas, target);
    const QString wrong = mismatches(image, probes);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void PicturesTest::bitmaps_data()
{
    QTest::addColumn<QByteArray>("wmf");
    QTest::addColumn<Probes>("probes");
    // The window is 2 x 2 logical units on a 100 x 100 canvas: one bitmap
    // pixel of a 2 x 2 bitmap covers a quarter.
    const QList<QList<uint>> colours{{Red, Green}, {Blue, Yellow}};
    const QList<QList<uint>> indices{{0, 1}, {2, 3}};
    const QList<QRgb> palette{Red, Green, Blue, Yellow};
    const Probes quarters{{{25, 25}, Red}, {{75, 25}, Green}, {{25, 75}, Blue}, {{75, 75}, Yellow}};
    const QList<int> whole{0, 0, 2, 2};
    auto stretched = [&](const QByteArray &bitmap) { return window(2, 2).stretchDib(whole, whole, bitmap).build(); };

    QTest::newRow("24 bits, bottom-up") << stretched(wmftest::dib(24, colours)) << quarters;
    QTest::newRow("24 bits, top-down") << stretched(wmftest::dib(24, colours, {}, false)) << quarters;
    QTest::newRow("32 bits, alpha byte ignored") << stretched(wmftest::dib(32, colours)) << quarters;
    QTest::newRow("16 bits") << stretched(wmftest::dib(16, colours)) << quarters;
    QTest::newRow("8 bits with palette") << stretched(wmftest::dib(8, indices, palette)) << quarters;
    QTest::newRow("4 bits with palette") << stretched(wmftest::dib(4, indices, palette)) << quarters;
    QTest::newRow("1 bit with palette")
        << stretched(wmftest::dib(1, {{0, 1}, {1, 0}}, {Red, Blue}))
        << Probes{{{25, 25}, Red}, {{75, 25}, Blue}, {{25, 75}, Blue}, {{75, 75}, Red}};
    // Bottom row first: blue, yellow; then red, green.
    QTest::newRow("RLE8")
        << stretched(wmftest::rleDib(8, 2, 2, palette, QByteArray::fromHex("010201030000" "010001010001")))
        << quarters;
    QTest::newRow("RLE4")
        << stretched(wmftest::rleDib(4, 2, 2, palette, QByteArray::fromHex("02230000" "02010001")))
        << quarters;
    QTest::newRow("DIB stretch-blit")
        << window(2, 2).dibStretchBlt(whole, whole, wmftest::dib(24, colours)).build() << quarters;
    QTest::newRow("DIB bit-blit")
        << window(2, 2).dibBitBlt(whole, {0, 0}, wmftest::dib(24, colours)).build() << quarters;
    QTest::newRow("stretch-DIB counts source rows of a bottom-up bitmap from the bottom")
        << window(2, 2).stretchDib(whole, {1, 0, 1, 1}, wmftest::dib(24, colours)).build()
        << Probes{{{25, 25}, Yellow}, {{75, 75}, Yellow}};
    QTest::newRow("DIB stretch-blit counts source rows from the top")
        << window(2, 2).dibStretchBlt(whole, {1, 0, 1, 1}, wmftest::dib(24, colours)).build()
        << Probes{{{25, 25}, Green}, {{75, 75}, Green}};
    QTest::newRow("negative destination width mirrors")
        << window(2, 2).stretchDib({2, 0, -2, 2}, whole, wmftest::dib(24, colours)).build()
        << Probes{{{25, 25}, Green}, {{75, 25}, Red}, {{25, 75}, Yellow}, {{75, 75}, Blue}};
    QTest::newRow("inverted copy")
        << window(2, 2).stretchDib(whole, whole, wmftest::dib(24, {{White, White}, {Black, Black}}), 0x00330008).build()
        << Probes{{{25, 25}, Black}, {{75, 75}, White}};
    QTest::newRow("bitmap into part of the window")
        << window(4, 4).stretchDib({2, 2, 2, 2}, whole, wmftest::dib(24, colours)).build()
        << Probes{{{25, 25}, White}, {{60, 60}, Red}, {{90, 60}, Green}, {{60, 90}, Blue}, {{90, 90}, Yellow}};
}

void PicturesTest::bitmaps()
{
    QFETCH(QByteArray, wmf);
    QFETCH(Probes, probes);
    const auto metafile = kova::wmf::Metafile::parse(wmf, QStringLiteral("bitmap.wmf"));
    QVERIFY2(metafile->problems().isEmpty(), qPrintable(metafile->problems().join(u'\n')));
    const QImage image = render(wmf, QSize(100, 100));
    const QString wrong = mismatches(image, probes);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void PicturesTest::hatchBackground_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("opaque: background colour between the hatch lines") << Opaque;
    QTest::newRow("transparent: the canvas shows between them") << Transparent;
}

void PicturesTest::hatchBackground()
{
    QFETCH(int, mode);
    WmfBuilder b = window();
    b.pen(PsNull, 0, 0).select(0).brush(BsHatched, Blue, HsCross).select(1);
    b.bkColor(Red).bkMode(mode).rectangle(10, 10, 90, 90);
    const QImage image = render(b.build(), QSize(100, 100));
    const QRect inside(20, 20, 60, 60);
    QVERIFY(countColor(image, inside, Blue) > 100);
    if (mode == Opaque) {
        QVERIFY(countColor(image, inside, Red) > 1000);
        QCOMPARE(countColor(image, inside, White), 0);
    } else {
        QCOMPARE(countColor(image, inside, Red), 0);
        QVERIFY(countColor(image, inside, White) > 1000);
    }
    QCOMPARE(countColor(image, QRect(0, 0, 100, 8), Red) + countColor(image, QRect(0, 0, 100, 8), Blue), 0);
}

void PicturesTest::textPlacement_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QRect>("inkWithin"); // all ink lies inside
    QTest::addColumn<QPoint>("inkAround"); // the ink's bounding box holds this point
    // "HH" in a 30-pixel font: about 43 pixels wide, capitals about 21 high.
    QTest::newRow("left, top") << 0 << QPoint(20, 20) << QRect(19, 19, 52, 32) << QPoint(30, 40);
    QTest::newRow("right") << TaRight << QPoint(180, 20) << QRect(130, 19, 51, 32) << QPoint(170, 40);
    QTest::newRow("centre") << TaCenter << QPoint(100, 20) << QRect(70, 19, 60, 32) << QPoint(100, 40);
    QTest::newRow("baseline") << TaBaseline << QPoint(20, 60) << QRect(19, 30, 52, 32) << QPoint(30, 55);
    QTest::newRow("bottom") << TaBottom << QPoint(20, 80) << QRect(19, 45, 52, 33) << QPoint(30, 70);
}

void PicturesTest::textPlacement()
{
    QFETCH(int, align);
    QFETCH(QPoint, anchor);
    QFETCH(QRect, inkWithin);
    QFETCH(QPoint, inkAround);
    WmfBuilder b = window(200, 100);
    b.font(-30).select(0).textColor(Black).bkMode(Transparent).textAlign(align).textOut(anchor.x(), anchor.y(), "HH");
    const QImage image = render(b.build(), QSize(200, 100));
    const Ink ink = inkIn(image);
    QVERIFY2(ink.count > 50, "the text left no ink");
    QVERIFY2(inkWithin.contains(ink.box), qPrintable(QStringLiteral("ink at (%1,%2)-(%3,%4)")
                                                       .arg(ink.box.left()).arg(ink.box.top())
                                                       .arg(ink.box.right()).arg(ink.box.bottom())));
    QVERIFY(ink.box.contains(inkAround));
}

void PicturesTest::textHeightAndWeight()
{
    auto inkOf = [](int height, int weight, const QByteArray &text) {
        WmfBuilder b = window(300, 100);
        b.font(height, weight).select(0).bkMode(Transparent).textOut(5, 5, text);
        return inkIn(render(b.build(), QSize(300, 100)));
    };
    const Ink small = inkOf(-20, 400, "H");
    const Ink large = inkOf(-40, 400, "H");
    const double ratio = double(large.box.height()) / small.box.height();
    QVERIFY2(ratio > 1.8 && ratio < 2.2, qPrintable(QString::number(ratio)));

    // A positive height is the whole character cell, so the letter is smaller.
    const Ink cell = inkOf(40, 400, "H");
    QVERIFY2(cell.box.height() < large.box.height() * 0.95,
             qPrintable(QStringLiteral("%1 vs %2").arg(cell.box.height()).arg(large.box.height())));

    // Without a font of its own, text gets a readable size whatever the units.
    WmfBuilder b;
    b.placeable(0, 0, 1440, 720, 1440).bkMode(Transparent).textOut(150, 150, "HHHH");
    const Ink plain = inkIn(render(b.build(), QSize(96, 48)));
    QVERIFY2(plain.box.height() >= 6 && plain.box.height() <= 16, qPrintable(QString::number(plain.box.height())));

    const Ink bold = inkOf(-40, 700, "HHHH");
    const Ink normal = inkOf(-40, 400, "HHHH");
    QVERIFY2(bold.count > normal.count * 1.2, qPrintable(QStringLiteral("%1 vs %2").arg(bold.count).arg(normal.count)));
}

void PicturesTest::textBackground_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("opaque") << Opaque;
    QTest::newRow("transparent") << Transparent;
}

void PicturesTest::textBackground()
{
    QFETCH(int, mode);
    WmfBuilder b = window(200, 100);
    b.font(-30).select(0).textColor(Black).bkColor(Green).bkMode(mode).textOut(20, 20, "HH");
    const QImage image = render(b.build(), QSize(200, 100));
    const int green = countColor(image, QRect(15, 15, 60, 40), Green);
    if (mode == Opaque)
        QVERIFY2(green > 300, qPrintable(QString::number(green)));
    else
        QCOMPARE(green, 0);
    QCOMPARE(countColor(image, QRect(100, 0, 100, 100), Green), 0); // only behind the text
}

void PicturesTest::extendedTextRectangleAndSpacing()
{
    {
        WmfBuilder b = window();
        b.bkColor(Blue).extTextOut(0, 0, EtoOpaque, {10, 10, 90, 40}, "");
        const QImage image = render(b.build(), QSize(100, 100));
        const QString wrong = mismatches(image, {{{50, 25}, Blue}, {{50, 60}, White}, {{5, 25}, White}});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    {
        WmfBuilder b = window(200, 100);
        b.font(-60).select(0).bkMode(Transparent).extTextOut(10, 10, EtoClipped, {0, 0, 30, 100}, "HHHH");
        const Ink ink = inkIn(render(b.build(), QSize(200, 100)));
        QVERIFY(ink.count > 20);
        QVERIFY2(ink.box.right() <= 31, qPrintable(QString::number(ink.box.right())));
    }
    {
        // Character advances from the record, not from the font.
        WmfBuilder b = window(200, 100);
        b.font(-30).select(0).bkMode(Transparent).extTextOut(10, 10, 0, {}, "II", {100, 0});
        const QImage image = render(b.build(), QSize(200, 100));
        QVERIFY(inkIn(image, QRect(0, 0, 30, 100)).count > 10);
        QCOMPARE(inkIn(image, QRect(30, 0, 75, 100)).count, 0);
        QVERIFY(inkIn(image, QRect(105, 0, 30, 100)).count > 10);
    }
}

void PicturesTest::naturalSize_data()
{
    QTest::addColumn<QByteArray>("wmf");
    QTest::addColumn<QSizeF>("size");
    auto filled = [](WmfBuilder b, int l, int t, int r, int bottom) {
        return b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1).rectangle(l, t, r, bottom).build();
    };
    QTest::newRow("placeable, 1440 units per inch")
        << filled(WmfBuilder().placeable(0, 0, 1440, 720, 1440), 0, 0, 1440, 720) << QSizeF(96, 48);
    QTest::newRow("placeable frame away from the origin")
        << filled(WmfBuilder().placeable(100, 200, 300, 400, 96), 100, 200, 300, 400) << QSizeF(200, 200);
    QTest::newRow("placeable, 2540 units per inch")
        << filled(WmfBuilder().placeable(0, 0, 2540, 1270, 2540), 0, 0, 2540, 1270) << QSizeF(96, 48);
    QTest::newRow("plain: the window extent") << filled(window(300, 150), 0, 0, 300, 150) << QSizeF(300, 150);
    {
        WmfBuilder b;
        b.mapMode(8).windowOrg(0, 150).windowExt(300, -150);
        QTest::newRow("plain: a negative window extent") << filled(b, 0, 0, 300, 150) << QSizeF(300, 150);
    }
    QTest::newRow("plain without window: what is drawn")
        << filled(WmfBuilder(), 10, 20, 110, 70) << QSizeF(100, 50);
    QTest::newRow("unusable placeable frame: the window extent")
        << filled(WmfBuilder().placeable(0, 0, 0, 0, 1440).mapMode(8).windowOrg(0, 0).windowExt(120, 80), 0, 0, 120, 80)
        << QSizeF(120, 80);
}

void PicturesTest::naturalSize()
{
    QFETCH(QByteArray, wmf);
    QFETCH(QSizeF, size);
    const kova::Picture picture = kova::pictureFromData(wmf, QStringLiteral("size.wmf"));
    QVERIFY(picture.isVector());
    QCOMPARE(picture.naturalSize(), size);
    // Drawn at its natural size, the picture fills its frame.
    const QImage image = picture.toImage();
    QCOMPARE(image.size(), size.toSize());
    const QString wrong = mismatches(image, {{{image.width() / 2, image.height() / 2}, Red},
                                             {{image.width() - 2, image.height() - 2}, Red}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void PicturesTest::damagedRecords_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<bool>("laterDrawn"); // records after the damage still count
    auto record = [](quint16 function, const QList<int> &words) {
        WmfBuilder b;
        b.record(function, words);
        return b.build().mid(18, -1).chopped(6); // the record alone
    };
    auto sized = [](quint32 words, quint16 function, const QByteArray &params) {
        WmfBuilder b;
        b.sized(words, function, params);
        return b.build().mid(18, -1).chopped(6);
    };
    auto stretchDib = [](const QByteArray &bitmap) {
        WmfBuilder b;
        b.stretchDib({0, 0, 10, 10}, {0, 0, 2, 2}, bitmap);
        return b.build().mid(18, -1).chopped(6);
    };
    const QByteArray good = wmftest::dib(24, {{Red, Green}, {Blue, Yellow}});

    QTest::newRow("record shorter than its own header") << sized(2, 0x041B, QByteArray(8, '\0')) << false;
    QTest::newRow("record size zero") << sized(0, 0x041B, QByteArray(8, '\0')) << false;
    QTest::newRow("record size beyond the end") << sized(100000, 0x041B, QByteArray(8, '\0')) << false;
    QTest::newRow("huge record size") << sized(0xFFFFFFFFu, 0x041B, QByteArray(8, '\0')) << false;
    QTest::newRow("rectangle missing fields") << record(0x041B, {5}) << true;
    QTest::newRow("point count beyond its record") << record(0x0324, {1000, 1, 2, 3, 4}) << true;
    QTest::newRow("negative point count") << record(0x0325, {-5, 1, 2}) << true;
    QTest::newRow("polygon counts beyond the record") << record(0x0538, {2, 1000, 1000, 0, 0}) << true;
    QTest::newRow("text longer than its record") << record(0x0521, {500, 0x4141, 0, 0}) << true;
    QTest::newRow("negative text length") << record(0x0A32, {0, 0, -3, 0}) << true;
    QTest::newRow("font record cut short") << record(0x02FB, {-20, 0}) << true;
    QTest::newRow("bitmap header cut off") << stretchDib(good.left(10)) << true;
    QTest::newRow("bitmap rows cut off") << stretchDib(good.chopped(4)) << true;
    {
        QByteArray huge = good.left(40);
        huge.replace(4, 8, QByteArray::fromHex("60EA000060EA0000")); // 60000 x 60000
        QTest::newRow("bitmap of absurd size") << stretchDib(huge) << true;
    }
    {
        QByteArray colours = wmftest::dib(8, {{0, 1}, {1, 0}}, {Red, Blue});
        colours.replace(32, 4, QByteArray::fromHex("40420F00")); // a million palette entries
        QTest::newRow("colour table beyond the record") << stretchDib(colours) << true;
    }
    {
        QByteArray depth = good;
        depth[14] = 7; // 7 bits per pixel
        QTest::newRow("unknown pixel depth") << stretchDib(depth) << true;
    }
}

void PicturesTest::damagedRecords()
{
    QFETCH(QByteArray, damage);
    QFETCH(bool, laterDrawn);
    WmfBuilder b = window();
    b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).brush(BsSolid, Blue);
    b.select(1).rectangle(0, 0, 50, 100).bytes(damage).select(2).rectangle(50, 0, 100, 100);
    const QByteArray wmf = b.build();

    const auto metafile = kova::wmf::Metafile::parse(wmf, QStringLiteral("damaged.wmf"));
    QVERIFY(!metafile->problems().isEmpty());
    const QImage image = render(wmf, QSize(100, 100));
    const QString wrong = mismatches(image, {{{25, 50}, Red}, {{75, 50}, laterDrawn ? Blue : White}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void PicturesTest::unusableHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray plain = WmfBuilder().build();
    const QByteArray placeable = WmfBuilder().placeable(0, 0, 100, 100, 96).build();
    QTest::newRow("placeable key alone") << placeable.left(4);
    QTest::newRow("placeable header without the metafile header") << placeable.left(22);
    QTest::newRow("metafile header cut off") << plain.left(10);
    {
        QByteArray wrongSize = placeable;
        wrongSize[24] = 10; // header size 10 words
        QTest::newRow("placeable file with a wrong header size") << wrongSize;
    }
    QTest::newRow("nothing drawn and no size") << plain;
}

void PicturesTest::unusableHeader()
{
    QFETCH(QByteArray, bytes);
    try {
        kova::pictureFromData(bytes, QStringLiteral("broken.wmf"));
        QFAIL("no error for an unusable metafile");
    } catch (const kova::RuntimeError &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("broken.wmf")), e.what());
    }
}

void PicturesTest::damageIsLoggedWithTheName()
{
    WmfBuilder b = window();
    b.pen(PsNull, 0, 0).select(0).brush(BsSolid, Red).select(1).rectangle(0, 0, 100, 100).sized(50000, 0x041B, {});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^picture damaged\\.wmf : the record at byte \\d+ is damaged")));
    const kova::Picture picture = kova::pictureFromData(b.build(), QStringLiteral("damaged.wmf"));
    QVERIFY(sameColor(picture.toImage().pixel(50, 50), Red));
}

void PicturesTest::cutOffAndGarbageNeverCrash()
{
    QImage canvas(64, 64, QImage::Format_ARGB32);
    const QString name = QStringLiteral("noise.wmf");
    // Parses and draws; an error must be ours and name the picture.
    auto attempt = [&](const QByteArray &bytes) -> bool {
        try {
            const auto metafile = kova::wmf::Metafile::parse(bytes, name);
            if (!(metafile->naturalSize().width() > 0 && metafile->naturalSize().height() > 0))
                return false;
            canvas.fill(White);
            QPainter painter(&canvas);
            metafile->draw(painter, QRectF(0, 0, 64, 64));
            return true;
        } catch (const kova::RuntimeError &e) {
            if (!QString::fromUtf8(e.what()).contains(name))
                QTest::qFail(e.what(), __FILE__, __LINE__);
            return false;
        }
    };

    for (bool placeable : {true, false}) {
        const QByteArray whole = richMetafile(placeable);
        QVERIFY(attempt(whole));
        const qsizetype headerSize = placeable ? 40 : 18;
        for (qsizetype n = 0; n < whole.size(); ++n) {
            const bool drawn = attempt(whole.left(n));
            if (QTest::currentTestFailed())
                return;
            if (n < headerSize)
                QVERIFY2(!drawn, qPrintable(QStringLiteral("a header cut at %1 bytes was accepted").arg(n)));
            else if (placeable) // the frame gives the size, whatever follows
                QVERIFY2(drawn, qPrintable(QStringLiteral("cut at %1 bytes").arg(n)));
        }
    }

    QRandomGenerator random(20240611);
    const QByteArray whole = richMetafile(true);
    for (int round = 0; round < 1500; ++round) {
        QByteArray bytes = whole;
        const int flips = 1 + random.bounded(8);
        for (int i = 0; i < flips; ++i)
            bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        attempt(bytes);
        if (QTest::currentTestFailed())
            return;
    }
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes = round % 2 ? WmfBuilder().build().chopped(6) : whole.left(40);
        const int length = random.bounded(600);
        for (int i = 0; i < length; ++i)
            bytes.append(char(random.bounded(256)));
        attempt(bytes);
        if (QTest::currentTestFailed())
            return;
    }
}

void PicturesTest::drawLeavesThePainterAlone()
{
    WmfBuilder b = window();
    b.pen(PsSolid, 5, Blue).select(0).brush(BsSolid, Red).select(1).intersectClip(0, 0, 50, 50).saveDc();
    b.rectangle(0, 0, 100, 100).font(-20).select(2).textOut(0, 0, "x");
    const kova::Picture picture = kova::pictureFromData(b.build(), QStringLiteral("state.wmf"));

    // An unbalanced save() would show when the painter ends.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("saved states")));
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(White);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::magenta, 3));
    painter.setBrush(Qt::cyan);
    picture.draw(painter, QRectF(0, 0, 50, 50));
    QCOMPARE(painter.pen().color(), QColor(Qt::magenta));
    QCOMPARE(painter.brush().color(), QColor(Qt::cyan));
    QVERIFY(!painter.hasClipping());
    QVERIFY(painter.worldTransform().isIdentity());
    painter.fillRect(QRect(60, 60, 20, 20), Qt::green);
    painter.end();
    const QString wrong = mismatches(image, {{{10, 10}, Red}, {{70, 70}, 0xFF00FF00}, {{40, 40}, White}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void PicturesTest::findPictureFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("expected"); // file name found, empty for none
    QTest::newRow("exact name") << QStringList{"P749540.wmf"} << QStringList{} << "P749540.wmf" << "P749540.wmf";
    QTest::newRow("letter case differs")
        << QStringList{"P777865mV3.wmf"} << QStringList{} << "P777865MV3.WMF" << "P777865mV3.wmf";
    QTest::newRow("exact name wins over a case variant")
        << QStringList{"pic.wmf", "PIC.wmf", "Pic.wmf"} << QStringList{} << "PIC.wmf" << "PIC.wmf";
    QTest::newRow("case variants only: the first in code-point order")
        << QStringList{"pic.wmf", "PIC.WMF", "Pic.wmf"} << QStringList{} << "pIC.wmf" << "PIC.WMF";
    QTest::newRow("hidden file in another case") << QStringList{".Logo.bmp"} << QStringList{} << ".LOGO.BMP"
                                                 << ".Logo.bmp";
    QTest::newRow("umlaut in another case") << QStringList{"Übersicht.bmp"} << QStringList{} << "ÜBERSICHT.BMP"
                                            << "Übersicht.bmp";
    QTest::newRow("missing") << QStringList{"a.wmf"} << QStringList{} << "b.wmf" << "";
    QTest::newRow("a folder is no picture") << QStringList{} << QStringList{"logo.bmp"} << "Logo.bmp" << "";
    QTest::newRow("a folder beside a case variant")
        << QStringList{"LOGO.bmp"} << QStringList{"Logo.bmp"} << "logo.bmp" << "LOGO.bmp";
}

void PicturesTest::findPictureFile()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, request);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8()); // content tells the files apart
    }
    for (const QString &name : folders)
        QVERIFY(QDir(dir.path()).mkdir(name));

    const QString found = kova::findPictureFile(dir.path(), request);
    if (expected.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found));
        return;
    }
    QCOMPARE(QFileInfo(found).fileName(), expected);
    QFile file(found);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), expected);
}

namespace {
// Sets the modification time of a folder an hour back, as that of a data
// folder left alone for a while.
bool ageFolder(const QString &path)
{
    timespec times[2] = {{0, UTIME_OMIT}, {0, 0}};
    times[1].tv_sec = QDateTime::currentSecsSinceEpoch() - 3600;
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

bool makeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}
} // namespace

// Pictures added, renamed or removed while the program runs count at once,
// whether the folder was left alone before (its names are kept between
// lookups) or has just changed.
void PicturesTest::findPictureFileSeesChangesOfTheFolder_data()
{
    QTest::addColumn<bool>("aged");
    QTest::newRow("folder left alone before each change") << true;
    QTest::newRow("folder changed just before") << false;
}

void PicturesTest::findPictureFileSeesChangesOfTheFolder()
{
    QFETCH(bool, aged);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    for (int i = 0; i < 500; ++i)
        QVERIFY(makeFile(dir.filePath(QStringLiteral("x%1.bmp").arg(10000 + i))));
    const auto found = [&folder] {
        return QFileInfo(kova::findPictureFile(folder, QStringLiteral("LOGO.bmp"))).fileName();
    };
    const auto settle = [&] { return !aged || ageFolder(folder); };

    QVERIFY(settle());
    QCOMPARE(found(), QString());
    QVERIFY(makeFile(dir.filePath(QStringLiteral("Logo.bmp"))));
    QCOMPARE(found(), QStringLiteral("Logo.bmp"));
    QVERIFY(settle());
    QCOMPARE(found(), QStringLiteral("Logo.bmp"));
    QVERIFY(QFile::rename(dir.filePath(QStringLiteral("Logo.bmp")), dir.filePath(QStringLiteral("logo.BMP"))));
    QCOMPARE(found(), QStringLiteral("logo.BMP"));
    QVERIFY(settle());
    QCOMPARE(found(), QStringLiteral("logo.BMP"));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("logo.BMP"))));
    QCOMPARE(found(), QString());
    QVERIFY(settle());
    QCOMPARE(found(), QString());
    QVERIFY(QDir(folder).mkdir(QStringLiteral("Logo.bmp")));
    QCOMPARE(found(), QString());
    QVERIFY(settle());
    QVERIFY(QDir(folder).rmdir(QStringLiteral("Logo.bmp")));
    QVERIFY(makeFile(dir.filePath(QStringLiteral("lOGO.bmp"))));
    QCOMPARE(found(), QStringLiteral("lOGO.bmp"));
}

// A picture added at once after a lookup, while the folder's time may not
// have moved on since the change before it, is found all the same.
void PicturesTest::findPictureFileRightAfterAChange()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("Logo.bmp"));
    for (int run = 0; run < 300; ++run) {
        QVERIFY(kova::findPictureFile(dir.path(), QStringLiteral("LOGO.BMP")).isEmpty());
        QVERIFY(makeFile(picture));
        QCOMPARE(kova::findPictureFile(dir.path(), QStringLiteral("LOGO.BMP")), picture);
        QVERIFY(QFile::remove(picture));
    }
}

void PicturesTest::loadPicture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("vector");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QRgb>("colour"); // at the centre

    auto encoded = [](QRgb colour, const char *format) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    const QByteArray wmf = WmfBuilder()
                               .placeable(0, 0, 1440, 720, 1440)
                               .pen(PsNull, 0, 0).select(0).brush(BsSolid, Blue).select(1)
                               .rectangle(0, 0, 1440, 720)
                               .build();
    QTest::newRow("PNG") << "pic.png" << encoded(Red, "PNG") << false << QSizeF(8, 6) << Red;
    QTest::newRow("BMP") << "pic.bmp" << encoded(Blue, "BMP") << false << QSizeF(8, 6) << Blue;
    QTest::newRow("JPEG") << "pic.jpg" << encoded(Green, "JPEG") << false << QSizeF(8, 6) << Green;
    QTest::newRow("GIF") << "pic.gif"
                         << QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAAAAACwAAAAAAQABAAACAkQBADs=")
                         << false << QSizeF(1, 1) << Red;
    QTest::newRow("metafile") << "pic.wmf" << wmf << true << QSizeF(96, 48) << Blue;
    QTest::newRow("metafile named like a bitmap") << "pic.bmp" << wmf << true << QSizeF(96, 48) << Blue;
    QTest::newRow("PNG named like a metafile") << "Pic.WMF" << encoded(Red, "PNG") << false << QSizeF(8, 6) << Red;
}

void PicturesTest::loadPicture()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, vector);
    QFETCH(QSizeF, size);
    QFETCH(QRgb, colour);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    const kova::Picture picture = kova::loadPicture(file.fileName());
    QCOMPARE(picture.isNull(), false);
    QCOMPARE(picture.isVector(), vector);
    QCOMPARE(picture.naturalSize(), size);
    const QImage image = picture.toImage();
    const QString wrong = mismatches(image, {{{image.width() / 2, image.height() / 2}, colour}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void PicturesTest::loadPictureErrors_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("kind"); // 0: no file, 1: file with the content, 2: a folder
    QTest::newRow("missing file") << "gone.wmf" << QByteArray() << 0;
    QTest::newRow("a folder") << "folder.bmp" << QByteArray() << 2;
    QTest::newRow("empty file") << "empty.bmp" << QByteArray() << 1;
    QTest::newRow("text file") << "notes.png" << QByteArray("no picture here\r\n") << 1;
    QTest::newRow("metafile with a cut-off header") << "cut.wmf" << WmfBuilder().build().left(12) << 1;
}

void PicturesTest::loadPictureErrors()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(int, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    if (kind == 1) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    } else if (kind == 2) {
        QVERIFY(QDir(dir.path()).mkdir(fileName));
    }
    try {
        kova::loadPicture(path);
        QFAIL("no error");
    } catch (const kova::RuntimeError &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(path), e.what());
    }
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
