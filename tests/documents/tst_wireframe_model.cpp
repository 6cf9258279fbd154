// The 3-D wireframe model: segments, their order and end points, the spare
// element, the scale, and the texts that make no model.
#include <QLocale>
#include <QtTest>

#include "configurator/documents/wireframe_model.h"

using namespace kova::docs;

Q_DECLARE_METATYPE(kova::docs::Modellfehler)

namespace {

// A segment in metres: start and end point.
struct Metres {
    float x1, y1, z1, x2, y2, z2;
};

DrahtmodellEingabe roof(const QString &depth, const QString &width, const QString &h1, const QString &h2,
                        const QString &fields, const QString &spacing, const QString &side = QString(),
                        bool left = false, bool right = false)
{
    return {depth, width, h1, h2, fields, spacing, side, left, right};
}

// Compares one segment with its end points in metres (fields 6-11) and, scaled
// by 20, in model units (fields 0-5).
void compareSegment(const Modellkante &k, const Metres &m, int index)
{
    const float metres[6] = {m.x1, m.y1, m.z1, m.x2, m.y2, m.z2};
    for (int f = 0; f < 6; ++f) {
        const QByteArray where = QByteArray("segment ") + QByteArray::number(index) + " field " + QByteArray::number(f);
        QVERIFY2(k.f[std::size_t(f + 6)] == double(metres[f]), where.constData());
        QVERIFY2(k.f[std::size_t(f)] == double(metres[f]) * 20, where.constData());
    }
}

} // namespace

class TestWireframeModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // A small roof, 5 m wide and 3 m deep, two fields, support spacing 2.5 m,
    // side supports on the right only: every segment in the order of the build.
    void smallRoof()
    {
        const Drahtmodellergebnis r =
            Drahtmodell_bauen(roof("3000", "5000", "2200", "3000", "2", "2500", "1500", true, false));
        QVERIFY(r.modell);
        QCOMPARE(r.fehler, Modellfehler::Keiner);
        const Drahtmodellwerte &w = *r.modell;
        const float third = float(5000.0 * 1 / 3000), twoThirds = float(5000.0 * 2 / 3000);
        const Metres expected[] = {
            {0, 0, 0, 3, 0, 0},       {0, 0, 0, 0, 3, 0},     {3, 0, 0, 3, 2.2f, 0},  {0, 3, 0, 3, 2.2f, 0},
            {0, 0, 5, 3, 0, 5},       {0, 0, 5, 0, 3, 5},     {3, 0, 5, 3, 2.2f, 5},  {0, 3, 5, 3, 2.2f, 5},
            {3, 0, 0, 3, 0, 5},       {3, 2.2f, 0, 3, 2.2f, 5}, {0, 3, 0, 0, 3, 5},
            // side support on the right at half the depth, up to the mean height 2.6 m
            {1.5f, 0, 5, 1.5f, 2.6f, 5},
            // the one intermediate rafter at the field width 2.5 m
            {0, 3, 2.5f, 3, 2.2f, 2.5f},
            // two columns dividing the width into three equal spans
            {3, 0, third, 3, 2.2f, third}, {3, 0, twoThirds, 3, 2.2f, twoThirds},
        };
        QCOMPARE(kantenzahl(w.Drahtmodell), std::size(expected));
        for (std::size_t i = 0; i < std::size(expected); ++i)
            compareSegment(w.Drahtmodell[i], expected[i], int(i));
        QCOMPARE(w.Drahtmodell.back(), Modellkante{});
        QCOMPARE(w.Modellmassstab, 20.0);
        QCOMPARE(w.Modellfeldbreite, 2.5f);

        QCOMPARE(kantenzahl(w.Achsenkreuz), std::size_t(3));
        compareSegment(w.Achsenkreuz[0], {-2, -1, -1, 3, -1, -1}, 0);
        compareSegment(w.Achsenkreuz[1], {-2, -1, -1, -2, 3, -1}, 1);
        compareSegment(w.Achsenkreuz[2], {-2, -1, -1, -2, -1, 3}, 2);
        QCOMPARE(w.Achsenkreuz.back(), Modellkante{});
    }

    // How many side supports, intermediate rafters and columns a roof gets.
    void segmentCounts_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("side");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("count");
        // Width 5000 in every row.
        QTest::newRow("one field, spacing above the width") << "1" << "5001" << "" << false << false << 11;
        QTest::newRow("spacing equal to the width: one column") << "1" << "5000" << "" << false << false << 12;
        QTest::newRow("four fields: three rafters") << "4" << "6000" << "" << false << false << 14;
        QTest::newRow("side supports, no wall connection") << "1" << "6000" << "1500" << false << false << 13;
        QTest::newRow("side supports, wall on the left") << "1" << "6000" << "1500" << true << false << 12;
        QTest::newRow("side supports, walls on both sides") << "1" << "6000" << "1500" << true << true << 11;
        QTest::newRow("no side supports, no wall connection") << "1" << "6000" << "" << false << false << 11;
        // The whole-number counts round an exact half to the even number.
        QTest::newRow("2,5 fields: 1.5 rafters give two") << "2,5" << "6000" << "" << false << false << 13;
        QTest::newRow("3,5 fields: 2.5 rafters give two") << "3,5" << "6000" << "" << false << false << 13;
        QTest::newRow("spacing 2000,5 reads 2000: two columns") << "1" << "2000,5" << "" << false << false << 13;
        QTest::newRow("spacing 1666,6 reads 1667: two columns") << "1" << "1666,6" << "" << false << false << 13;
        // Forty columns: more than a 16-bit product (W + 1) x 1000 holds.
        QTest::newRow("forty columns") << "1" << "125" << "" << false << false << 51;
    }
    void segmentCounts()
    {
        QFETCH(QString, fields);
        QFETCH(QString, spacing);
        QFETCH(QString, side);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(int, count);
        const Drahtmodellergebnis r = Drahtmodell_bauen(roof("3000", "5000", "2200", "3000", fields, spacing, side, left, right));
        QVERIFY(r.modell);
        QCOMPARE(int(kantenzahl(r.modell->Drahtmodell)), count);
        QCOMPARE(r.modell->Drahtmodell.back(), Modellkante{});
    }

    // Side supports, the left one first, at the mean height: the whole parts
    // of both heights, halved, an exact half rounded to the even millimetre.
    void sideSupportsAtMeanHeight_data()
    {
        QTest::addColumn<QString>("h1");
        QTest::addColumn<QString>("h2");
        QTest::addColumn<float>("height");
        QTest::newRow("2000.5 rounds down to 2000") << "2001" << "2000" << 2.0f;
        QTest::newRow("2001.5 rounds up to 2002") << "2003" << "2000" << 2.002f;
        QTest::newRow("decimals are cut first") << "2001,9" << "2000,9" << 2.0f;
        QTest::newRow("heights beyond a 16-bit sum") << "20000" << "20001" << 20.0f;
    }
    void sideSupportsAtMeanHeight()
    {
        QFETCH(QString, h1);
        QFETCH(QString, h2);
        QFETCH(float, height);
        const Drahtmodellergebnis r = Drahtmodell_bauen(roof("3000", "5000", h1, h2, "1", "6000", "1500"));
        QVERIFY(r.modell);
        QCOMPARE(int(kantenzahl(r.modell->Drahtmodell)), 13);
        compareSegment(r.modell->Drahtmodell[11], {1.5f, 0, 0, 1.5f, height, 0}, 11);
        compareSegment(r.modell->Drahtmodell[12], {1.5f, 0, 5, 1.5f, height, 5}, 12);
    }

    // Forty columns stand at B x j / 41000, all inside the width.
    void manyColumnsStayInsideTheWidth()
    {
        const Drahtmodellergebnis r = Drahtmodell_bauen(roof("3000", "5000", "2200", "3000", "1", "125"));
        QVERIFY(r.modell);
        const Modell &d = r.modell->Drahtmodell;
        compareSegment(d[11], {3, 0, float(5000.0 / 41000), 3, 2.2f, float(5000.0 / 41000)}, 11);
        compareSegment(d[50], {3, 0, float(5000.0 * 40 / 41000), 3, 2.2f, float(5000.0 * 40 / 41000)}, 50);
    }

    // The texts that make no model, and why.
    void invalidInput_data()
    {
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("side");
        QTest::addColumn<Modellfehler>("fault");
        QTest::newRow("empty depth") << "" << "2" << "2500" << "" << Modellfehler::KeineZahl;
        QTest::newRow("depth no number") << "3000 mm" << "2" << "2500" << "" << Modellfehler::KeineZahl;
        QTest::newRow("empty field count") << "3000" << "" << "2500" << "" << Modellfehler::KeineZahl;
        QTest::newRow("empty spacing") << "3000" << "2" << "" << "" << Modellfehler::KeineZahl;
        QTest::newRow("side supports no number") << "3000" << "2" << "2500" << "x" << Modellfehler::KeineZahl;
        QTest::newRow("side supports blank") << "3000" << "2" << "2500" << " " << Modellfehler::KeineZahl;
        QTest::newRow("depth beyond single precision") << "1e45" << "2" << "2500" << "" << Modellfehler::KeineZahl;
        QTest::newRow("no field") << "3000" << "0" << "2500" << "" << Modellfehler::KeinFeld;
        QTest::newRow("half a field") << "3000" << "0,5" << "2500" << "" << Modellfehler::KeinFeld;
        QTest::newRow("negative fields") << "3000" << "-3" << "2500" << "" << Modellfehler::KeinFeld;
        QTest::newRow("spacing 0") << "3000" << "2" << "0" << "" << Modellfehler::KeineStuetzweite;
        QTest::newRow("spacing 0,4 rounds to 0") << "3000" << "2" << "0,4" << "" << Modellfehler::KeineStuetzweite;
        QTest::newRow("negative spacing") << "3000" << "2" << "-2500" << "" << Modellfehler::KeineStuetzweite;
    }
    void invalidInput()
    {
        QFETCH(QString, depth);
        QFETCH(QString, fields);
        QFETCH(QString, spacing);
        QFETCH(QString, side);
        QFETCH(Modellfehler, fault);
        const Drahtmodellergebnis r = Drahtmodell_bauen(roof(depth, "5000", "2200", "3000", fields, spacing, side));
        QVERIFY(!r.modell);
        QCOMPARE(r.fehler, fault);
    }

    // The limit of the segment count lies exactly at the 16-bit index range,
    // for rafters and for columns alike.
    void segmentLimit_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<bool>("built");
        // 11 outline segments + (fields - 1) rafters + width / spacing columns.
        QTest::newRow("32755 rafters") << "5000" << "32756" << "6000" << true;
        QTest::newRow("32756 rafters") << "5000" << "32757" << "6000" << false;
        QTest::newRow("32755 columns") << "32755000" << "1" << "1000" << true;
        QTest::newRow("32756 columns") << "32756000" << "1" << "1000" << false;
    }
    void segmentLimit()
    {
        QFETCH(QString, width);
        QFETCH(QString, fields);
        QFETCH(QString, spacing);
        QFETCH(bool, built);
        const Drahtmodellergebnis r = Drahtmodell_bauen(roof("3000", width, "2200", "3000", fields, spacing));
        QCOMPARE(bool(r.modell), built);
        if (built)
            QCOMPARE(kantenzahl(r.modell->Drahtmodell), hoechsteKantenzahl);
        else
            QCOMPARE(r.fehler, Modellfehler::ZuVieleKanten);
    }

    void sineAndCosineTables()
    {
        const Drahtmodellergebnis r = Drahtmodell_bauen(roof("3000", "5000", "2200", "3000", "1", "6000"));
        QVERIFY(r.modell);
        QCOMPARE(r.modell->Sinustabelle, (std::array<float, 3>{-0.0174524064f, 0.0f, 0.0174524064f}));
        QCOMPARE(r.modell->Kosinustabelle, (std::array<float, 3>{0.999847695f, 1.0f, 0.999847695f}));
    }

    // Appending writes the spare element and adds a new one; scaling leaves
    // the spare element and the metre fields alone.
    void appendAndScale()
    {
        Modell m = leeresModell();
        Kante_anfuegen(m, 1, 2, 3, 4, 5, 6);
        Kante_anfuegen(m, -1, 0, 0.5f, 0, 0, 0);
        QCOMPARE(m.size(), std::size_t(3));
        QCOMPARE(m[2], Modellkante{});
        Modell_skalieren(m, 2.5);
        QCOMPARE(m[0].f, (std::array<double, 12>{2.5, 5, 7.5, 10, 12.5, 15, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(m[1].f, (std::array<double, 12>{-2.5, 0, 1.25, 0, 0, 0, -1, 0, 0.5, 0, 0, 0}));
        QCOMPARE(m[2], Modellkante{});
    }
};

QTEST_GUILESS_MAIN(TestWireframeModel)
#include "tst_wireframe_model.moc"
