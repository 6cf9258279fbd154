// The wall-anchor check: the anchor load by material, partial factors, snow
// zone and substructure, the verdict at each limit and the steel screw check.
#include <QLocale>
#include <QtTest>

#include "common/numbers.h"
#include "configurator/results/wall_anchor.h"

using results::WallMaterial;

Q_DECLARE_METATYPE(results::WallMaterial)

namespace {

// The worked example: L 3000, b 800, B 884, t 10, g 0.03, snow 0.85 / 1.05.
results::WallAnchorInput example(WallMaterial m)
{
    results::WallAnchorInput in;
    in.material = m;
    in.freieTraegerlaenge = 3000;
    in.clearFieldWidth = 800;
    in.fieldWidth = 884;
    in.Glasstaerke = 10;
    in.GewichtTraeger = 0.03f;
    in.SchneelastMittel = 0.85f;
    in.SchneelastWand = 1.05f;
    in.snowZone = QStringLiteral("Schneelastzone 2");
    return in;
}

// One square metre of snow area and nothing else: F = snow x k.
results::WallAnchorInput snowOnly(WallMaterial m, float snow)
{
    results::WallAnchorInput in;
    in.material = m;
    in.freieTraegerlaenge = 2000;
    in.clearFieldWidth = 0;
    in.fieldWidth = 1000;
    in.SchneelastMittel = snow;
    in.SchneelastWand = snow;
    return in;
}

} // namespace

class TestWallAnchor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // F = (s x As x gQ + gG x G + R) x k with As 1.166, G 0.26, s 0.95, R 0.09.
    void anchorLoad_data()
    {
        QTest::addColumn<WallMaterial>("material");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("steelFrame");
        QTest::addColumn<double>("F");
        QTest::newRow("Beton, factors") << WallMaterial::Beton << "Schneelastzone 2" << false
                                        << (0.95 * 1.166 * 1.5 + 1.35 * 0.26 + 0.09) * 0.5;
        QTest::newRow("Beton, zone 1 NDTL: no factors") << WallMaterial::Beton << "Schneelastzone 1 NDTL" << false
                                                        << (0.95 * 1.166 + 0.26 + 0.09) * 0.5;
        QTest::newRow("Beton, zone 2 NDTL: no factors") << WallMaterial::Beton << "Schneelastzone 2 NDTL" << false
                                                        << (0.95 * 1.166 + 0.26 + 0.09) * 0.5;
        QTest::newRow("Beton, zone 1: factors") << WallMaterial::Beton << "Schneelastzone 1" << false
                                                << (0.95 * 1.166 * 1.5 + 1.35 * 0.26 + 0.09) * 0.5;
        QTest::newRow("Stahl, factors") << WallMaterial::Stahl << "Strefa II" << false
                                        << (0.95 * 1.166 * 1.5 + 1.35 * 0.26 + 0.09) * 0.5;
        QTest::newRow("Hochlochziegel: never factors") << WallMaterial::Hochlochziegel << "Schneelastzone 2" << false
                                                       << (0.95 * 1.166 + 0.26 + 0.09) * 0.5;
        QTest::newRow("Porenbeton PP6: never factors") << WallMaterial::PorenbetonPP6 << "Schneelastzone 2" << false
                                                       << (0.95 * 1.166 + 0.26 + 0.09) * 0.5;
        QTest::newRow("steel substructure: a quarter") << WallMaterial::Beton << "Schneelastzone 2" << true
                                                       << (0.95 * 1.166 * 1.5 + 1.35 * 0.26 + 0.09) * 0.25;
    }
    void anchorLoad()
    {
        QFETCH(WallMaterial, material);
        QFETCH(QString, zone);
        QFETCH(bool, steelFrame);
        QFETCH(double, F);
        auto in = example(material);
        in.snowZone = zone;
        in.steelFrame = steelFrame;
        in.pitch = 10;
        const auto v = results::wallAnchorCheck(in).value();
        QVERIFY2(std::abs(v.Ankerlast - F) < 1e-5, qPrintable(QString::number(v.Ankerlast, 'g', 9)));
    }

    void workedExampleMessage()
    {
        const auto v = results::wallAnchorCheck(example(WallMaterial::Beton)).value();
        QVERIFY(v.passes);
        QCOMPARE(v.text, QStringLiteral("Wandschienenbefestigung ok 1,05 kN"));
        QCOMPARE(v.title, QStringLiteral("Maueranker"));
        QCOMPARE(v.icon, kova::Icon::Information);
    }

    void wallSnowZero()
    {
        auto in = snowOnly(WallMaterial::Hochlochziegel, 0);
        in.SchneelastMittel = 1.0f;
        QCOMPARE(results::wallAnchorCheck(in).value().Ankerlast, 0.25f); // (1 + 0) / 2 x 1 x 0.5
    }

    // Equal to the limit passes (0.4 and 0.8 as single values); just above fails.
    void limits_data()
    {
        QTest::addColumn<WallMaterial>("material");
        QTest::addColumn<float>("limit");
        QTest::addColumn<QString>("warning");
        QTest::newRow("Beton") << WallMaterial::Beton << 4.0f << "Achtung! Mauerankerbelastung! 4,0 kN < ";
        QTest::newRow("Hochlochziegel") << WallMaterial::Hochlochziegel << 1.0f << "Achtung! Mauerankerbelastung! 1,0 kN < ";
        QTest::newRow("Kalksandstein") << WallMaterial::Kalksandstein << 1.25f << "Achtung! Mauerankerbelastung! 1,25 kN < ";
        QTest::newRow("Porenbeton PP2") << WallMaterial::PorenbetonPP2 << 0.4f << "Achtung! Mauerankerbelastung! 0,4 kN < ";
        QTest::newRow("Porenbeton PP4") << WallMaterial::PorenbetonPP4 << 0.5f << "Achtung! Mauerankerbelastung! 0,5 kN < ";
        QTest::newRow("Porenbeton PP6") << WallMaterial::PorenbetonPP6 << 0.8f << "Achtung! Mauerankerbelastung! 0,8 kN < ";
    }
    void limits()
    {
        QFETCH(WallMaterial, material);
        QFETCH(float, limit);
        QFETCH(QString, warning);
        // Beton carries the factor 1.5 on snow: 2 x limit / 1.5 of snow.
        const float factor = material == WallMaterial::Beton ? 1.5f : 1.0f;
        auto in = snowOnly(material, 2 * limit / factor);
        auto v = results::wallAnchorCheck(in).value();
        QCOMPARE(v.Ankerlast, limit);
        QVERIFY(v.passes);
        QVERIFY(v.text.startsWith(QStringLiteral("Wandschienenbefestigung ok ")));
        in = snowOnly(material, std::nextafter(2 * limit / factor, 100.0f) * 1.0001f);
        v = results::wallAnchorCheck(in).value();
        QVERIFY(!v.passes);
        QCOMPARE(v.text, warning + kova::formatFixed(v.Ankerlast) + QStringLiteral(" kN"));
        QCOMPARE(v.icon, kova::Icon::Critical);
        QCOMPARE(v.title, QStringLiteral("Maueranker"));
        QCOMPARE(results::wallMaterialName(material).isEmpty(), false);
    }

    // U = F / 33.7 + F sin(pitch) / 59.5; the message shows U, the anchor load stays F.
    void steelScrew_data()
    {
        QTest::addColumn<float>("snow");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<QString>("text");
        // F = snow x 1.5 x 0.5 for one square metre of snow.
        QTest::newRow("ok") << 20.0f << 10.0 << "M12-10.9 ok 0,49 < 1,0";
        QTest::newRow("overloaded") << 40.0f << 30.0 << "M12-10.9 überlastet 1,14 > 1,0";
    }
    void steelScrew()
    {
        QFETCH(float, snow);
        QFETCH(double, pitch);
        QFETCH(QString, text);
        auto in = snowOnly(WallMaterial::Stahl, snow);
        in.pitch = pitch;
        const auto v = results::wallAnchorCheck(in).value();
        QCOMPARE(v.Ankerlast, snow * 0.75f);
        QCOMPARE(v.text, text);
        QCOMPARE(v.title, QStringLiteral("Schraube an Stahlrahmen"));
        QCOMPARE(v.icon, kova::Icon::Information);
    }

    void fieldWidthAddends_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<float>("c");
        QTest::newRow("749817 none") << "749817" << false << false << 105.5f;
        QTest::newRow("749817 one") << "749817 m.V. 100 x 50 x 3" << true << false << 115.5f;
        QTest::newRow("749815 both") << "749815" << true << true << 70.5f;
        QTest::newRow("777816 one") << "777816" << false << true << 101.0f;
        QTest::newRow("777816 both") << "777816 m.V. 80 x 12" << true << true << 57.0f;
        QTest::newRow("Eltrun rafter, connection: the row without") << "760600" << true << false << 65.0f;
    }
    void fieldWidthAddends()
    {
        QFETCH(QString, rafter);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(float, c);
        QCOMPARE(results::fieldWidthAddend(rafter, left, right), std::optional<float>(c));
        QCOMPARE(results::fieldWidthAddend(QStringLiteral("777839"), left, right), std::nullopt);
    }
};

QTEST_MAIN(TestWallAnchor)
#include "tst_wall_anchor.moc"
