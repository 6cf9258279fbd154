// Draws the simple sample pictures of the data folder data/: gutter and
// beam-seat cross-sections and glazing frames as Windows metafiles, the
// help-animation frames and map tiles as bitmaps, and the four letterhead
// logos of the in-house edition, each under the exact file name the
// configurator loads. The build makes it; run it after adding a
// picture name:
//
//   QT_QPA_PLATFORM=offscreen build/sample_pictures data
//
// Existing files are overwritten.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include "tests/common/wmf_builder.h"

namespace {

QDir out;

void save(const QString &name, const QByteArray &bytes)
{
    QFile file(out.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

// A gutter or beam-seat cross-section: the profile outline, a reinforcement
// where the name has one ("mv"), a water box where it has an accessory (38,
// 39), and the article written below.
void crossSection(const QString &name)
{
    const QString stem = QFileInfo(name).completeBaseName().mid(1); // without the "P"
    const bool reinforced = stem.contains(QRegularExpression(QStringLiteral("m[vV]")));
    const QString article = stem.left(6);
    const QString accessory = stem.mid(6, 2);
    wmftest::WmfBuilder b;
    b.placeable(0, 0, 2000, 1500, 1000).windowOrg(0, 0).windowExt(2000, 1500);
    b.pen(0, 20, qRgb(40, 40, 40)).brush(0, qRgb(190, 200, 210)).font(160, 700);
    b.select(0).select(1).select(2);
    if (article.startsWith(QLatin1String("7635"))) {
        // Beam seat: a base plate with a bracket.
        b.polygon({{400, 1000}, {1600, 1000}, {1600, 1100}, {400, 1100}});
        b.polygon({{900, 400}, {1100, 400}, {1100, 1000}, {900, 1000}});
        b.polygon({{700, 300}, {1300, 300}, {1300, 400}, {700, 400}});
    } else {
        // Gutter: a trough open at the top with a raised back wall.
        b.polygon({{300, 200}, {420, 200}, {420, 980}, {1480, 980}, {1480, 500}, {1600, 500}, {1600, 1100},
                   {300, 1100}});
    }
    if (reinforced) {
        b.brush(0, qRgb(120, 120, 130));
        b.select(3);
        b.rectangle(520, 880, 1380, 960);
    }
    if (accessory == QLatin1String("38") || accessory == QLatin1String("39")) {
        b.brush(0, qRgb(150, 190, 230));
        b.select(reinforced ? 4 : 3);
        const int x = accessory == QLatin1String("38") ? 1620 : 60;
        b.rectangle(x, 600, x + 260, 1000);
    }
    b.textColor(qRgb(0, 0, 0)).bkMode(1);
    b.textOut(300, 1200, stem.toLatin1());
    save(name, b.build());
}

// A frame of the glazing help: panes drawn one more per frame.
void glazingFrame(const QString &name, int step)
{
    wmftest::WmfBuilder b;
    b.placeable(0, 0, 2000, 1500, 1000).windowOrg(0, 0).windowExt(2000, 1500);
    b.pen(0, 20, qRgb(40, 40, 40)).brush(0, qRgb(200, 225, 240)).select(0).select(1);
    for (int pane = 0; pane < step; ++pane)
        b.rectangle(200 + pane * 270, 300, 440 + pane * 270, 1200);
    save(name, b.build());
}

QImage canvas() { return QImage(320, 240, QImage::Format_RGB888); }

// Writes the image as an 8-bit run-length coded bitmap, as small as the
// simple drawings allow.
void saveBitmap(const QString &name, const QImage &drawn)
{
    const QImage image = drawn.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QByteArray codes;
    for (int y = image.height() - 1; y >= 0; --y) { // bottom row first
        const uchar *row = image.constScanLine(y);
        for (int x = 0; x < image.width();) {
            int run = 1;
            while (x + run < image.width() && run < 255 && row[x + run] == row[x])
                ++run;
            codes.append(char(run));
            codes.append(char(row[x]));
            x += run;
        }
        codes.append('\0');
        codes.append('\0'); // end of line
    }
    codes.append('\0');
    codes.append('\1'); // end of bitmap
    QList<QRgb> palette = image.colorTable();
    const QByteArray dib = wmftest::rleDib(8, image.width(), image.height(), palette, codes);
    QByteArray file("BM");
    wmftest::put32(file, quint32(14 + dib.size()));
    wmftest::put32(file, 0);
    wmftest::put32(file, quint32(14 + 40 + 4 * palette.size()));
    save(name, file + dib);
}

// A roof seen from the side: wall, roof of the given depth share, gutter and
// column, with one measure marked.
enum class Mark { None, Width, Depth, GutterHeight, WallHeight, Cantilever };

QImage roof(double depthShare, Mark mark, bool highlight)
{
    QImage image = canvas();
    image.fill(Qt::white);
    QPainter p(&image);
        p.setPen(QPen(Qt::darkGray, 3));
    p.drawLine(40, 30, 40, 210);                        // house wall
    const int gutterX = 40 + int(220 * depthShare);
    p.drawLine(40, 60, gutterX, 100);                   // roof
    p.drawLine(gutterX, 100, gutterX, 210);             // column
    p.drawLine(20, 210, 300, 210);                      // ground
    const QColor colour = highlight ? QColor(220, 40, 40) : QColor(40, 90, 200);
    p.setPen(QPen(colour, 3));
    switch (mark) {
    case Mark::None: break;
    case Mark::Width: p.drawLine(60, 225, 280, 225); break;
    case Mark::Depth: p.drawLine(40, 20, gutterX, 20); break;
    case Mark::GutterHeight: p.drawLine(gutterX + 10, 100, gutterX + 10, 210); break;
    case Mark::WallHeight: p.drawLine(28, 60, 28, 210); break;
    case Mark::Cantilever: p.drawLine(gutterX, 20, gutterX + 40, 20); break;
    }
    return image;
}

// A pane-height frame: a pane of the given height share.
QImage pane(double share)
{
    QImage image = canvas();
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::darkGray, 2));
    p.setBrush(QColor(200, 225, 240));
    const int h = int(180 * share);
    p.drawRect(120, 220 - h, 80, h);
    return image;
}

// Water on a roof, in four phases.
QImage water(int phase, bool second)
{
    QImage image = canvas();
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::darkGray, 3));
    p.drawLine(30, 60, 290, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(second ? QColor(60, 120, 220) : QColor(100, 160, 240));
    for (int drop = 0; drop <= phase; ++drop)
        p.drawEllipse(QPoint(60 + drop * 60, 80 + drop * 14), 8, 8);
    return image;
}

// A map tile: a shaded region of the country map.
QImage mapTile(int tile, bool polish)
{
    QImage image = canvas();
    image.fill(QColor(235, 240, 230));
    QPainter p(&image);
        p.setPen(QPen(Qt::darkGray, 2));
    p.setBrush(polish ? QColor(230, 200, 200) : QColor(210, 225, 200));
    p.drawEllipse(QRect(60, 30, 200, 180));
    p.setBrush(QColor(120, 150, 200));
    const int column = (tile - 1) % 4;
    const int row = (tile - 1) / 4;
    p.drawRect(70 + column * 45, 40 + row * 40, 45, 40);
    return image;
}

// The letterhead logos, each drawn for the shape of its box on the page.

// A round emblem: a glass roof on a house wall, for a box of 15 x 15 mm.
void emblemLogo(const QString &name)
{
    wmftest::WmfBuilder b;
    b.placeable(0, 0, 1500, 1500, 1000).windowOrg(0, 0).windowExt(1500, 1500);
    b.pen(0, 40, qRgb(30, 70, 130)).brush(0, qRgb(40, 100, 170)).select(0).select(1);
    b.ellipse(40, 40, 1460, 1460);
    b.pen(0, 30, qRgb(255, 255, 255)).brush(0, qRgb(200, 225, 245)).select(2).select(3);
    b.polygon({{330, 1120}, {330, 420}, {1170, 720}, {1170, 1120}}); // wall, roof and column
    b.brush(0, qRgb(40, 100, 170)).select(4);
    b.rectangle(420, 760, 1080, 1120);
    save(name, b.build());
}

// A guild shield with its name, for a box of 19.9 x 16 mm.
void guildLogo(const QString &name)
{
    wmftest::WmfBuilder b;
    b.placeable(0, 0, 1990, 1600, 1000).windowOrg(0, 0).windowExt(1990, 1600);
    b.pen(0, 30, qRgb(60, 60, 60)).brush(0, qRgb(170, 175, 180)).select(0).select(1);
    b.polygon({{695, 60}, {1295, 60}, {1295, 620}, {995, 900}, {695, 620}});
    b.pen(0, 60, qRgb(60, 60, 60)).select(2);
    b.moveTo(800, 250).lineTo(1190, 560); // hammer handle
    b.brush(0, qRgb(60, 60, 60)).select(3);
    b.rectangle(760, 170, 940, 290);
    b.font(300, 700).select(4);
    b.textColor(qRgb(40, 40, 40)).bkMode(1);
    b.textOut(180, 960, "Metallbau");
    b.textOut(480, 1260, "Innung");
    save(name, b.build());
}

// A certificate stamp, for a box of 19.9 x 16 mm.
QImage certificateLogo()
{
    QImage image(398, 320, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(20, 110, 60), 14));
    p.setBrush(Qt::NoBrush);
    p.drawRect(14, 14, 370, 292);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(92);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(14, 40, 370, 130), Qt::AlignCenter, QStringLiteral("EN 1090"));
    font.setPixelSize(48);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRect(14, 170, 370, 100), Qt::AlignCenter, QStringLiteral("zertifiziert"));
    return image;
}

// The firm's name under a roof line, for a box of 40 x 16 mm.
void wordmarkLogo(const QString &name)
{
    wmftest::WmfBuilder b;
    b.placeable(0, 0, 4000, 1600, 1000).windowOrg(0, 0).windowExt(4000, 1600);
    b.pen(0, 90, qRgb(40, 100, 170)).select(0);
    b.polyline({{200, 560}, {2000, 120}, {3800, 560}});
    b.font(700, 700).select(1);
    b.textColor(qRgb(30, 70, 130)).bkMode(1);
    b.textOut(420, 640, "Tervalind");
    save(name, b.build());
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        qFatal("usage: sample_pictures <data folder>");
    out = QDir(QString::fromLocal8Bit(argv[1]));

    for (const char *name : {"P749537.wmf", "P74953738.wmf", "P74953738mv200.wmf", "P74953738mv3.wmf",
                             "P74953738mv8.wmf", "P74953739.wmf", "P74953739mv200.wmf", "P74953739mv3.wmf",
                             "P74953739mv8.wmf", "P749537mv200.wmf", "P749537mv3.wmf", "P749537mv8.wmf",
                             "P749540.wmf", "P749540mv3.wmf", "P749541.wmf", "P749541mv3.wmf", "P749545.wmf",
                             "P74954538.wmf", "P74954538mV10.wmf", "P74954538mV3.wmf", "P74954538mV5.wmf",
                             "P74954538mV8.wmf", "P74954538mVIPE.wmf", "P74954539.wmf", "P74954539mV10.wmf",
                             "P74954539mV3.wmf", "P74954539mV5.wmf", "P74954539mV8.wmf", "P74954539mVIPE.wmf",
                             "P749545mV10.wmf", "P749545mV3.wmf", "P749545mV5.wmf", "P749545mV8.wmf",
                             "P749545mVIPE.wmf", "P763531.wmf", "P763540.wmf", "P777804.wmf", "P777804mv20100.wmf",
                             "P777804mv3.wmf", "P777839.wmf", "P777839mv30100.wmf", "P777839mv4.wmf",
                             "P777839mv4mv120604.wmf", "P777840.wmf", "P777840mv4.wmf", "P777865.wmf",
                             "P777865mV3.wmf", "P777865mVFL.wmf"})
        crossSection(QString::fromLatin1(name));
    for (int step = 1; step <= 6; ++step)
        glazingFrame(QStringLiteral("PG%1.wmf").arg(step, 2, 10, QLatin1Char('0')), step);

    // Width, depth, heights and cantilever of the roof.
    saveBitmap(QStringLiteral("101.bmp"), roof(0.15, Mark::None, false));
    saveBitmap(QStringLiteral("101aks.bmp"), roof(0.15, Mark::Width, false));
    saveBitmap(QStringLiteral("101aks1.bmp"), roof(0.15, Mark::Width, true));
    for (int n = 102; n <= 131; ++n)
        saveBitmap(QStringLiteral("%1.bmp").arg(n), roof(0.15 + 0.85 * (n - 101) / 30.0, Mark::None, false));
    saveBitmap(QStringLiteral("131ikr.bmp"), roof(1.0, Mark::Depth, false));
    saveBitmap(QStringLiteral("131ikr1.bmp"), roof(1.0, Mark::Depth, true));
    saveBitmap(QStringLiteral("131ukr.bmp"), roof(1.0, Mark::GutterHeight, false));
    saveBitmap(QStringLiteral("131ukr1.bmp"), roof(1.0, Mark::GutterHeight, true));
    saveBitmap(QStringLiteral("131ukw.bmp"), roof(1.0, Mark::WallHeight, false));
    saveBitmap(QStringLiteral("131ukw1.bmp"), roof(1.0, Mark::WallHeight, true));
    saveBitmap(QStringLiteral("131KRAG.bmp"), roof(0.85, Mark::Cantilever, false));
    saveBitmap(QStringLiteral("131KRAG1.bmp"), roof(0.85, Mark::Cantilever, true));

    // Pane heights: "PGS010" lowest to "PGS110" highest; the field count frames.
    const char *heights[] = {"PGS010.bmp", "PGS02.bmp", "PGS020.bmp", "PGS030.bmp", "PGS04.bmp", "PGS040.bmp",
                             "PGS050.bmp", "PGS06.bmp", "PGS060.bmp", "PGS070.bmp", "PGS08.bmp", "PGS080.bmp",
                             "PGS090.bmp", "PGS10.bmp", "PGS100.bmp", "PGS110.bmp"};
    for (int i = 0; i < 16; ++i)
        saveBitmap(QString::fromLatin1(heights[i]), pane(0.2 + 0.05 * i));
    const char *counts[] = {"PGS130.bmp", "PGS13.bmp", "PGS14.bmp", "PGS15.bmp", "PGS16.bmp", "PGS17.bmp", "PGS18.bmp"};
    for (int i = 0; i < 7; ++i) {
        QImage image = canvas();
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::darkGray, 2));
        p.setBrush(QColor(200, 225, 240));
        for (int field = 0; field <= i; ++field)
            p.drawRect(20 + field * 40, 60, 36, 120);
        p.end();
        saveBitmap(QString::fromLatin1(counts[i]), image);
    }

    const char *waters[] = {"Wasser.bmp", "Wassera.bmp", "Wasserb.bmp", "Wasserc.bmp",
                            "Wasser1.bmp", "Wasser1a.bmp", "Wasser1b.bmp", "Wasser1c.bmp"};
    for (int i = 0; i < 8; ++i)
        saveBitmap(QString::fromLatin1(waters[i]), water(i % 4, i >= 4));

    for (int tile = 1; tile <= 14; ++tile) {
        saveBitmap(QStringLiteral("Deut%1.bmp").arg(tile), mapTile(tile, false));
        saveBitmap(QStringLiteral("POLEN%1.bmp").arg(tile), mapTile(tile, true));
    }

    emblemLogo(QStringLiteral("image003.wmf"));
    guildLogo(QStringLiteral("logo_metallabauinnung.wmf"));
    saveBitmap(QStringLiteral("Logo1090.BMP"), certificateLogo());
    wordmarkLogo(QStringLiteral("image001.wmf"));
    return 0;
}
