#pragma once
// A complete project in the main window for the printed documents, with the
// results of the last recalculation set directly, and reading printed PDFs
// back: words with their boxes and the texts printed bold.
#include <QDir>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>

#include "support/configurator_fixture.h"
#include "support/print_pdf.h"

// Customer block, dimensions, glazing, loads, gutter, rafter and column of a
// roof 5 m wide and 3 m deep, as the window holds them after a recalculation,
// a rafter choice and a column check, their results set directly. The gutter
// is chosen first (its handler rewrites boxes), the texts are written after
// it, the pitch and wall rail last of the geometry; the glazing, zone and
// pane lists stay empty, so that no recalculation clears the rafter list.
// Fills a list and chooses its first item without running its handler.
inline void chooseQuietly(kova::ListBox &list, const QStringList &items)
{
    const kova::Handler handler = std::exchange(list.onClick, {});
    list.fill(items);
    list.setListIndex(0);
    list.onClick = handler;
}

inline void chooseGutter(Aufmass_Kova_1 &w, const QString &gutter)
{
    w.Combo1->fill({QStringLiteral("749545"), QStringLiteral("749545 m.V. 8mm"), QStringLiteral("777840 m.V. 4mm"),
                    QStringLiteral("Eltrun")});
    w.Combo1->setListIndex(w.Combo1->items().indexOf(gutter));
}

inline void writeProjectTexts(Aufmass_Kova_1 &w, const QString &rafter = QStringLiteral("749817"))
{
    const QString gutter = w.Combo1->text();
    w.Bauherr->setText(QStringLiteral("Muster"));
    w.Strasse->setText(QStringLiteral("Terrasse Nord"));
    w.Ort->setText(QStringLiteral("A-4711"));
    w.Breite->setText(QStringLiteral("5000"));
    w.Tiefe->setText(QStringLiteral("3000"));
    w.H2->setText(QStringLiteral("3000"));
    w.H1->setText(QStringLiteral("2200"));
    w.Neigungswinkel->setText(QStringLiteral("15,07"));
    w.Wandschiene->setText(QStringLiteral("749037"));
    w.Anzahlfelder->setText(QStringLiteral("5"));
    w.Feldbreite->setText(QStringLiteral("1000"));
    w.Feldteilung1->setText(QStringLiteral("942"));
    w.Scheibenhoehe->setText(QStringLiteral("2501 - 3000 mm"));
    w.Verglaso->setText(QStringLiteral("16 mm"));
    w.Verglasm->setText(QStringLiteral("16 mm"));
    w.Schneelastzone->setText(QStringLiteral("Schneelastzone 2"));
    w.Gebaeudehoehe->setText(QStringLiteral(" bis 285 m"));
    w.Schneelast->setText(QStringLiteral("0,85"));
    w.Rinne->setText(gutter);
    w.Traeger->setText(rafter);
    w.traegerlaenge->setText(QStringLiteral("3117"));
    w.Stuetzweite->setText(QStringLiteral("2500"));
    // Rafter and column stand chosen; their checks' results are set below.
    chooseQuietly(*w.Combo7, {rafter});
    chooseQuietly(*w.ComboStuetze, {QStringLiteral("Alurohr 100/100/4"), QStringLiteral("Stahlrohr 60/60/4")});
    w.Werte.freieTraegerlaenge = 3000;
    w.Werte.qTraeger = 1.5f;
    w.Werte.WxTraeger = 20;
    w.Werte.LastRinne = 2.0f;
    w.Werte.WxRinne = 30;
    w.Werte.IerfTraeger = 200;
    w.Werte.Stuetzenergebnis = kova::columns::ColumnOutcome::Checked;
    w.Werte.Stuetzenspannung1 = 4.5f;
    w.Werte.Stuetzenspannung2 = 3.25f;
    w.Gauge2->setValue(52); // the gutter gauge shows the stress of the spacing
}

inline void fillCompleteProject(Aufmass_Kova_1 &w, const QString &gutter = QStringLiteral("749545"),
                                const QString &rafter = QStringLiteral("749817"))
{
    chooseGutter(w, gutter);
    writeProjectTexts(w, rafter);
}

// Copies the pictures of the sample data folder (the built dist/) into a
// test data folder.
inline void copySamplePictures(const TestDataFolder &folder)
{
    const QDir samples(qEnvironmentVariable("KOVA_DIST"));
    for (const QString &name : samples.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.wmf")}, QDir::Files))
        QFile::copy(samples.filePath(name), folder.file(name));
}

namespace printpdf {

// The texts of the first page printed in a bold font, as pdftohtml reads
// them (it marks bold runs with <b>).
inline QStringList boldTexts(const QString &pdf)
{
    const QString xml = run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"),
                                                          QStringLiteral("-stdout"), QStringLiteral("-f"),
                                                          QStringLiteral("1"), QStringLiteral("-l"),
                                                          QStringLiteral("1"), pdf});
    static const QRegularExpression textRx(QStringLiteral("<text [^>]*>(.*?)</text>"));
    static const QRegularExpression tagRx(QStringLiteral("<[^>]*>"));
    QStringList out;
    for (const auto &m : textRx.globalMatch(xml)) {
        const QString inner = m.captured(1);
        if (inner.contains(QStringLiteral("<b>")))
            out << unescape(QString(inner).remove(tagRx)).trimmed();
    }
    return out;
}

// The pictures of the first page, each as its box (x, y, width, height) in
// millimetres, as pdftohtml places them (whole pixels at 1.5 times 72 dpi).
inline QList<QRectF> pictureBoxes(const QString &pdf)
{
    constexpr double mmPerPixel = 25.4 / 108;
    const QString withPictures = run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-stdout"),
                                                                   QStringLiteral("-f"), QStringLiteral("1"),
                                                                   QStringLiteral("-l"), QStringLiteral("1"), pdf});
    static const QRegularExpression imageRx(
        QStringLiteral("<image top=\"(\\d+)\" left=\"(\\d+)\" width=\"(\\d+)\" height=\"(\\d+)\""));
    QList<QRectF> out;
    for (const auto &m : imageRx.globalMatch(withPictures)) {
        out << QRectF(m.captured(2).toDouble() * mmPerPixel, m.captured(1).toDouble() * mmPerPixel,
                      m.captured(3).toDouble() * mmPerPixel, m.captured(4).toDouble() * mmPerPixel);
    }
    return out;
}

// The words of the line that starts with `first` at (x, y), joined by blanks:
// the words on the same height to its right up to a gap wider than a line.
inline QString lineAt(const QList<Word> &all, const QString &first, double x, double y, double tolerance = 0.3)
{
    const Word *start = wordAt(all, first, x, y, tolerance);
    if (!start)
        return QString();
    QString line = start->text;
    double right = start->xMax;
    bool grew = true;
    while (grew) {
        grew = false;
        for (const Word &w : all) {
            if (std::abs(w.yMin - start->yMin) < 0.5 && w.xMin > right - 0.1 && w.xMin - right < start->yMax - start->yMin) {
                line += u' ' + w.text;
                right = w.xMax;
                grew = true;
                break;
            }
        }
    }
    return line;
}

} // namespace printpdf
