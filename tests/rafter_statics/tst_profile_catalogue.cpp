// The profile catalogue of rafters and gutters: section values, height
// groups, the static-check-only marks, gauge scales, captions, pictures, the
// pitch bands of the gutters and the folding-wall load.
#include <QDir>
#include <QSet>
#include <QtTest>

#include "common/picture.h"
#include "configurator/rafter_statics/gutter_sections.h"
#include "configurator/rafter_statics/rafter_sections.h"
#include "support/configurator_fixture.h"

using namespace kova::rafter;

class TestProfileCatalogue : public QObject {
    Q_OBJECT
private slots:
    void rafterRows_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<float>("I");
        QTest::addColumn<float>("W");
        QTest::addColumn<float>("weight");
        QTest::addColumn<int>("heightGroup");
        QTest::addColumn<bool>("staticOnly");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("caption");
        const QString h105 = QStringLiteral("Breite 119mm, H\u00F6he 105mm");
        QTest::newRow("749817 bare") << "749817" << 145.2f << 23.07f << 0.02511f << 105 << false << 146
                                     << "P749817.wmf" << h105;
        // All 749817 articles are of height group 105, also the 8 mm one.
        QTest::newRow("749817 8 mm: group 105") << "749817 m.V. 100 x 50 x 8" << 910.1f << 162.1f << 0.18911f << 105
                                                << false << 910 << "P749817mv8.wmf" << h105;
        QTest::newRow("749817 10 mm: scale below I") << "749817 m.V. 100 x 50 x 10" << 1030.9f << 184.9f << 0.22211f
                                                     << 105 << false << 1030 << "P749817mv10.wmf" << h105;
        QTest::newRow("749816 20 mm: six-digit weight") << "749816 m.V. 100 x 20" << 616.6f << 110.9f << 0.197305f
                                                        << 105 << false << 617 << "P749816mv20100.wmf"
                                                        << QStringLiteral("Breite 89mm, H\u00F6he 105mm");
        QTest::newRow("777861 3 mm: no warning") << "777861 m.V. 80 x 40 x 3" << 589.9f << 58.7f << 0.09903f << 85
                                                 << false << 590 << "P777861mv3.wmf"
                                                 << QStringLiteral("Breite 80mm, H\u00F6he 85mm nach oben & 83,5mm nach unten");
        QTest::newRow("777861 5 mm: static check only, the 3 mm picture")
            << "777861 m.V. 80 x 40 x 5" << 707.6f << 67.5f << 0.11593f << 85 << true << 708 << "P777861mv3.wmf"
            << QStringLiteral("Breite 80mm, H\u00F6he 85mm nach oben & 83,5mm nach unten");
        QTest::newRow("777823 40 x 12: static check only")
            << "777823 m.V. 40 x 12" << 136.8f << 30.7f << 0.05565f << 85 << true << 137 << "P777823mV.wmf"
            << QStringLiteral("Breite 80mm, H\u00F6he 85mm");
        QTest::newRow("777823: scale 63 above I 59.1") << "777823" << 59.1f << 11.1f << 0.01795f << 85 << false << 63
                                                      << "P777823.wmf" << QStringLiteral("Breite 80mm, H\u00F6he 85mm");
        QTest::newRow("780817 5 mm: group 142") << "780817 m.V. 80 x 50 x 5" << 798.5f << 103.1f << 0.12579f << 142
                                                << false << 799 << "P780817mv5.wmf"
                                                << QStringLiteral("Breite 120mm, H\u00F6he 142mm");
        QTest::newRow("777830 5 mm: the 6 mm picture") << "777830 m.V. 100 x 50 x 5" << 1002.15f << 133.97f
                                                       << 0.14188f << 145 << false << 1003 << "P777830mv6.wmf"
                                                       << QStringLiteral("Breite 120mm, H\u00F6he 145mm");
        QTest::newRow("777830 8 mm: the 10 mm picture") << "777830 m.V. 100 x 50 x 8" << 1251.3f << 159.2f
                                                        << 0.19788f << 145 << false << 1252 << "P777830mv10.wmf"
                                                        << QStringLiteral("Breite 120mm, H\u00F6he 145mm");
        QTest::newRow("777817 3 mm") << "777817 m.V. 80 x 50 x 3" << 527.67f << 60.86f << 0.09292f << 125 << false
                                     << 528 << "P777817mv3.wmf" << QStringLiteral("Breite 120mm, H\u00F6he 125mm");
        QTest::newRow("777816 80 x 12") << "777816 m.V. 80 x 12" << 408.6f << 61.48f << 0.10698f << 125 << false
                                        << 409 << "P777816mv1280.wmf" << QStringLiteral("Breite 80mm, H\u00F6he 125mm");
        QTest::newRow("749815 20 mm") << "749815 m.V. 100 x 20" << 708.3f << 111.7f << 0.2088f << 125 << false << 709
                                      << "P749815mv20100.wmf" << QStringLiteral("Breite 89mm, H\u00F6he 125mm");
    }
    void rafterRows()
    {
        QFETCH(QString, article);
        const RafterSection *row = rafterSection(article);
        QVERIFY(row);
        QVERIFY(row->hasSection);
        QTEST(row->I, "I");
        QTEST(row->W, "W");
        QTEST(row->weight, "weight");
        QTEST(row->heightGroup, "heightGroup");
        QTEST(row->staticCheckOnly, "staticOnly");
        QTEST(row->availableInertia, "scale");
        QTEST(row->picture.toString(), "picture");
        QTEST(dimensionCaption(row->family), "caption");
    }

    // The rafters of the gutter "Eltrun" have a weight and nothing else.
    void eltrunRafters_data()
    {
        QTest::addColumn<QString>("article");
        for (const char *a : {"760600", "647928", "647925", "777867"})
            QTest::newRow(a) << QString::fromLatin1(a);
    }
    void eltrunRafters()
    {
        QFETCH(QString, article);
        const RafterSection *row = rafterSection(article);
        QVERIFY(row);
        QVERIFY(isEltrunRafter(row->family));
        QVERIFY(!row->hasSection);
        QCOMPARE(row->weight, 0.00001f);
        QCOMPARE(row->heightGroup, 0);
        QCOMPARE(row->availableInertia, 0);
        QVERIFY(row->picture.isEmpty());
        QVERIFY(dimensionCaption(row->family).isEmpty());
    }

    void lookupIsExact_data()
    {
        QTest::addColumn<QString>("article");
        QTest::newRow("trailing blank") << "749817 ";
        QTest::newRow("lower-case reinforcement") << "749817 m.v. 100 x 50 x 3";
        QTest::newRow("empty") << "";
        QTest::newRow("a gutter") << "749545";
    }
    void lookupIsExact()
    {
        QFETCH(QString, article);
        QVERIFY(!rafterSection(article));
    }

    // The outer length adds the profile height over the pitch (pi as 3.1415).
    void outerRafterLengths_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("outer");
        QTest::newRow("777830 at 20 degrees") << 3000.0 << 20.0 << 145 << 3052.773993471293;
        QTest::newRow("flat roof") << 3127.5 << 0.0 << 105 << 3127.5;
        QTest::newRow("no height group") << 3000.0 << 20.0 << 0 << 3000.0;
    }
    void outerRafterLengths()
    {
        QFETCH(double, base);
        QFETCH(double, pitch);
        QFETCH(int, height);
        QFETCH(double, outer);
        QVERIFY(qFuzzyCompare(kova::rafter::outerRafterLength(base, pitch, height), outer));
    }

    void catalogueIsWhole()
    {
        const auto rows = rafterCatalogue();
        QCOMPARE(rows.size(), std::size_t(43));
        QSet<QString> articles;
        QSet<QString> pictures;
        for (const RafterSection &row : rows) {
            articles.insert(row.article.toString());
            if (!row.picture.isEmpty())
                pictures.insert(row.picture.toString());
        }
        QCOMPARE(articles.size(), 43);
        QCOMPARE(pictures.size(), 35);
    }

    // The sample data folder holds every profile picture, and each is a
    // metafile the picture loader draws.
    void samplePicturesLoad()
    {
        const QString dist = qEnvironmentVariable("KOVA_DIST");
        QVERIFY(!dist.isEmpty());
        for (const RafterSection &row : rafterCatalogue()) {
            if (row.picture.isEmpty())
                continue;
            const QString path = kova::findPictureFile(dist, row.picture.toString());
            QVERIFY2(!path.isEmpty(), qPrintable(row.picture.toString()));
            const kova::Picture picture = kova::loadPicture(path);
            QVERIFY2(picture.isVector(), qPrintable(row.picture.toString()));
            const QImage image = picture.toImage();
            QVERIFY(!image.isNull());
            // The outline is drawn: some pixel is dark.
            bool dark = false;
            for (int y = 0; y < image.height() && !dark; ++y)
                for (int x = 0; x < image.width() && !dark; ++x)
                    dark = qGray(image.pixel(x, y)) < 100 && qAlpha(image.pixel(x, y)) > 0;
            QVERIFY2(dark, qPrintable(row.picture.toString()));
        }
    }

    void pitchBands_data()
    {
        QTest::addColumn<double>("pitch");
        QTest::addColumn<float>("I777839");
        QTest::newRow("10 degrees: band 1") << 10.0 << 438.9f;
        QTest::newRow("10.01 degrees: band 2") << 10.01 << 425.3f;
        QTest::newRow("20 degrees: band 2") << 20.0 << 425.3f;
        QTest::newRow("30 degrees: band 3") << 30.0 << 406.3f;
        QTest::newRow("30.5 degrees: band 4") << 30.5 << 371.7f;
    }
    void pitchBands()
    {
        QFETCH(double, pitch);
        QTEST(*gutterInertia(QStringLiteral("777839"), pitch), "I777839");
    }

    void gutterRows_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<float>("weight");
        QTest::addColumn<float>("I");
        QTest::addColumn<float>("W");
        QTest::newRow("749545") << "749545" << 15.0 << 0.0425f << 804.5f << 78.1f;
        QTest::newRow("749537 10 mm") << "749537 m.V. 10mm" << 15.0 << 0.21775f << 1001.54f << 151.8f;
        QTest::newRow("749100: no own weight") << "749100" << 15.0 << 0.0f << 1000.0f << 100.0f;
        QTest::newRow("777804 20 mm") << "777804 m.V. 20mm" << 15.0 << 0.20374f << 748.9f << 108.3f;
        QTest::newRow("777840 6 mm: one I in band 1") << "777840 m.V. 6mm" << 5.0 << 0.19397f << 1493.55f << 155.96f;
        QTest::newRow("777840 6 mm: one I in band 4") << "777840 m.V. 6mm" << 40.0 << 0.19397f << 1493.55f << 155.96f;
        QTest::newRow("777865 reinforced: one I") << "777865 m.V." << 25.0 << 0.1257f << 369.0f << 31.7f;
        QTest::newRow("777845 100 x 30, band 3") << "777845 m.V. 100 x 30" << 25.0 << 0.26415f << 1117.2f << 134.1f;
        QTest::newRow("777865, band 1") << "777865" << 8.0 << 0.03532f << 178.93f << 17.2f;
    }
    void gutterRows()
    {
        QFETCH(QString, gutter);
        QFETCH(double, pitch);
        QVERIFY(hasGutterRow(gutter));
        QTEST(*gutterWeight(gutter, 0), "weight");
        QTEST(*gutterInertia(gutter, pitch), "I");
        QTEST(*gutterModulus(gutter), "W");
    }

    void gutterWithoutValues_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::newRow("777839 with a 120x60x4 tube") << "777839 m.V. 4mm + 120x60x4";
        QTest::newRow("749537 with two 100x50x5 tubes") << "749537 m.V. 2*100x50x5";
        QTest::newRow("749537 with two 100x50x10 tubes") << "749537 m.V. 2*100x50x10";
        QTest::newRow("empty") << "";
    }
    void gutterWithoutValues()
    {
        QFETCH(QString, gutter);
        QVERIFY(!hasGutterRow(gutter));
        QVERIFY(!gutterWeight(gutter, 0.5f));
        QVERIFY(!gutterInertia(gutter, 15));
        QVERIFY(!gutterModulus(gutter));
    }

    void eltrunGutterHasInertiaAlone()
    {
        const QString gutter = QStringLiteral("Eltrun");
        QVERIFY(hasGutterRow(gutter));
        QCOMPARE(*gutterInertia(gutter, 15), 10000.0f);
        QVERIFY(!gutterWeight(gutter, 0.875f));
        QVERIFY(!gutterModulus(gutter));
    }

    void foldingWallLoad_data()
    {
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("h1");
        QTest::addColumn<float>("load");
        QTest::addColumn<float>("weight749545");
        QTest::addColumn<float>("weight749100");
        // (10 x 0.025 + 0.1) x 2.5 = 0.875; with 749545 0.9175.
        QTest::newRow("10 mm at 2500") << 10.0 << 2500.0 << 0.875f << 0.9175f << 0.875f;
        // An empty thickness box reads 0: 0.1 x h / 1000.
        QTest::newRow("no thickness") << 0.0 << 2500.0 << 0.25f << 0.2925f << 0.25f;
    }
    void foldingWallLoad()
    {
        QFETCH(double, thickness);
        QFETCH(double, h1);
        const float load = kova::rafter::foldingWallLoad(thickness, h1);
        QTEST(load, "load");
        QTEST(*gutterWeight(QStringLiteral("749545"), load), "weight749545");
        QTEST(*gutterWeight(QStringLiteral("749100"), load), "weight749100");
    }
};

QTEST_MAIN(TestProfileCatalogue)
#include "tst_profile_catalogue.moc"
