// The side-beam choice: the bands of every family at each threshold in single
// precision, the fixed and the asking rule, the section data of the articles.
#include <QtTest>
#include <cmath>

#include "configurator/results/side_beam.h"

namespace {

// IerfTraeger whose half is the float just below t (v < t) or t itself.
float justBelow(float t) { return 2 * std::nextafter(t, 0.0f); }
float at(float t) { return 2 * t; }

const QString stuetze = QString::fromUtf8(" mit Stütze!");

} // namespace

class TestSideBeam : public QObject {
    Q_OBJECT
private slots:
    void fixedRuleBands_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<float>("IerfTraeger");
        QTest::addColumn<QString>("article");
        const struct {
            const char *rafter;
            float t;
            const char *below;
            const char *from;
        } thresholds[] = {
            {"749817", 131.1f, "749852", "749852 + 100x40x3"},
            {"749818 m.V. 100 x 50 x 10", 430.2f, "749852 + 100x40x3", "749852 + 100x40x5"},
            {"749861", 94.3f, "749861", "749861 + 80x40x3"},
            {"749861 m.V. 80 x 40 x 3", 254.4f, "749861 + 80x40x3", "749861 + 80x40x5"},
            {"749861 m.V. 80 x 40 x 5", 311.2f, "749861 + 80x40x5", "749861 mit Stütze!"},
            {"777861", 80.1f, "777852", "777852 + 40x40x3"},
            {"777823 m.V. 40 x 12", 153.6f, "777852 + 40x40x3", "777852 mit Stütze!"},
            {"777816", 241.9f, "777853", "777853 + 80x40x3"},
            {"777830 m.V. 100 x 50 x 10", 475.5f, "777853 + 80x40x3", "777853 + 80x40x5"},
            {"777830", 573.4f, "777853 + 80x40x5", "777853 mit Stütze!"},
            {"780817", 403.0f, "780851", "780851 + 80x50x3"},
            {"780817 m.V. 80 x 50 x 3", 709.3f, "780851 + 80x50x3", "780851 + 80x50x5"},
            {"780817 m.V. 80 x 50 x 5", 864.3f, "780851 + 80x50x5", "780851 mit Stütze!"},
        };
        for (const auto &t : thresholds) {
            QTest::addRow("%s below %g", t.rafter, t.t) << QString::fromUtf8(t.rafter) << justBelow(t.t)
                                                        << QString::fromUtf8(t.below);
            QTest::addRow("%s at %g", t.rafter, t.t) << QString::fromUtf8(t.rafter) << at(t.t)
                                                     << QString::fromUtf8(t.from);
        }
        QTest::newRow("749852 has no band beyond 100x40x5") << "749819" << 2000.0f << "749852 + 100x40x5";
        QTest::newRow("777853 between 573.4 and 574.4") << "777830" << 1148.0f << "777853 mit Stütze!";
        QTest::newRow("749861, v 350: a column, not a weak beam") << "749861" << 700.0f << "749861 mit Stütze!";
        QTest::newRow("IerfTraeger 262.2 gives v 131.1") << "749817" << 262.2f << "749852 + 100x40x3";
        QTest::newRow("zero load") << "780817" << 0.0f << "780851";
    }
    void fixedRuleBands()
    {
        QFETCH(QString, rafter);
        QFETCH(float, IerfTraeger);
        QFETCH(QString, article);
        QCOMPARE(results::fixedSideBeam(rafter, IerfTraeger), std::optional<QString>(article));
    }

    void noFamily_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::newRow("gutter article") << "777839";
        QTest::newRow("empty list") << "";
        QTest::newRow("rafter of the Eltrun gutter") << "760600";
        QTest::newRow("near miss of a reinforced text") << "749817 m.V. 100 x 50";
    }
    void noFamily()
    {
        QFETCH(QString, rafter);
        QCOMPARE(results::fixedSideBeam(rafter, 100), std::nullopt);
        QCOMPARE(results::askingSideBeam(rafter, 100), std::nullopt);
        QCOMPARE(results::sideBeamBand(rafter, 100), -1);
    }

    void askingRule_data()
    {
        QTest::addColumn<QString>("rafter");
        QTest::addColumn<float>("IerfTraeger");
        QTest::addColumn<QString>("question"); // "" when set without asking
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no"); // the article set without asking, when no question
        QTest::newRow("749852 band 0") << "749815" << justBelow(131.1f)
                                       << QString::fromUtf8("Seitenträger = 749852\nSeitenträger mit Stahl 100x40x3?")
                                       << "749852 + 100x40x3" << "749852";
        QTest::newRow("749852 band 1") << "749817" << 262.2f
                                       << QString::fromUtf8("Seitenträger = 749852 + 100x40x3\nSeitenträger mit Stahl 100x40x5?")
                                       << "749852 + 100x40x5" << "749852 + 100x40x3";
        QTest::newRow("749852 band 2") << "749817" << at(430.2f) << "" << "" << "749852 + 100x40x5";
        QTest::newRow("749861 band 1") << "749861" << at(94.3f)
                                       << QString::fromUtf8("Seitenträger = 749861 + 80x40x3\nSeitenträger mit Stahl 80x40x5?")
                                       << "749861 + 80x40x5" << "749861 + 80x40x3";
        QTest::newRow("749861 band 3") << "749861" << 700.0f << "" << "" << QString::fromUtf8("749861 mit Stütze!");
        QTest::newRow("777852 band 0") << "777861" << 100.0f
                                       << QString::fromUtf8("Seitenträger = 777852\nSeitenträger mit Stahl 40x40x3?")
                                       << "777852 + 40x40x3" << "777852";
        QTest::newRow("777852 band 1 asks nothing") << "777861" << 200.0f << "" << "" << "777852 + 40x40x3";
        QTest::newRow("777853 band 0") << "777817" << 100.0f
                                       << QString::fromUtf8("Seitenträger = 777853\nSeitenträger mit Stahl 80x40x3?")
                                       << "777853 + 80x40x3" << "777853";
        QTest::newRow("780851 band 1") << "780817" << at(403.0f)
                                       << QString::fromUtf8("Seitenträger = 780851 + 80x50x3\nSeitenträger mit Stahl 80x50x5?")
                                       << "780851 + 80x50x5" << "780851 + 80x50x3";
        QTest::newRow("780851 band 3") << "780817" << at(864.3f) << "" << "" << QString::fromUtf8("780851 mit Stütze!");
    }
    void askingRule()
    {
        QFETCH(QString, rafter);
        QFETCH(float, IerfTraeger);
        QFETCH(QString, question);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        const auto offer = results::askingSideBeam(rafter, IerfTraeger);
        QVERIFY(offer);
        QCOMPARE(offer->question, question);
        if (question.isEmpty()) {
            QCOMPARE(offer->article, no);
        } else {
            QCOMPARE(offer->yes, yes);
            QCOMPARE(offer->no, no);
        }
    }

    void sections_data()
    {
        QTest::addColumn<QString>("article");
        QTest::addColumn<bool>("known");
        QTest::addColumn<float>("Ix");
        QTest::addColumn<float>("Gewicht");
        QTest::newRow("749852") << "749852" << true << 131.1f << 0.02238f;
        QTest::newRow("749861 + 80x40x5") << "749861 + 80x40x5" << true << 311.2f << 0.10688f;
        QTest::newRow("777853 + 80x40x5 holds 574.4") << "777853 + 80x40x5" << true << 574.4f << 0.1208f;
        QTest::newRow("780851 + 80x50x5") << "780851 + 80x50x5" << true << 864.3f << 0.11846f;
        QTest::newRow("placeholder XXX") << "XXX" << true << 880.0f << 0.14188f;
        QTest::newRow("a column is needed") << QString::fromUtf8("777853 mit Stütze!") << false << 0.0f << 0.0f;
        QTest::newRow("empty") << "" << false << 0.0f << 0.0f;
    }
    void sections()
    {
        QFETCH(QString, article);
        QFETCH(bool, known);
        QFETCH(float, Ix);
        QFETCH(float, Gewicht);
        const auto s = results::sideBeamSection(article);
        QCOMPARE(s.has_value(), known);
        if (known) {
            QCOMPARE(s->Ix, Ix);
            QCOMPARE(s->Gewicht, Gewicht);
        }
        QCOMPARE(results::needsColumn(article), article.endsWith(stuetze));
    }

    // Every article a rule can give either has section data or asks for a column.
    void everyArticleHasSectionDataOrNeedsAColumn()
    {
        // 749852 is left out of the strength check: its family ends with the
        // 100x40x5 beam and knows no column band.
        const QStringList rafters = {"749815", "749861", "777861", "777816", "780817"};
        for (const QString &r : rafters) {
            for (float v = 0; v < 1000; v += 0.5f) {
                const QString a = *results::fixedSideBeam(r, 2 * v);
                QVERIFY2(results::sideBeamSection(a).has_value() != results::needsColumn(a), qPrintable(a));
                // No beam weaker than the load: its inertia is above v.
                if (const auto s = results::sideBeamSection(a); s && r != u"749815")
                    QVERIFY2(s->Ix > v, qPrintable(a + u' ' + QString::number(v)));
            }
        }
    }
};

QTEST_MAIN(TestSideBeam)
#include "tst_side_beam.moc"
