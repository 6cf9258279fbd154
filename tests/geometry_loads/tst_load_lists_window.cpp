// Snow zone, altitude class with the site-altitude question, and wind zone
// chosen in the main window: the lists they fill and the loads they give.
#include <QtTest>

#include "common/events.h"
#include "support/configurator_fixture.h"

namespace {

void choose(kova::ListBox *list, const QString &item)
{
    const int index = list->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    list->setListIndex(index);
}

// A roof of the 749540 gutter with a pitch of 4,19° (shape coefficient 0.8).
Aufmass_Kova_1 &startWithRoof(ConfiguratorFixture &f, const QStringList &markers)
{
    f.folder.touch(markers);
    Aufmass_Kova_1 &w = f.start();
    choose(w.Combo1, QStringLiteral("749540"));
    QTest::keyClicks(f.find<kova::TextBox>(QStringLiteral("Tiefe")), QStringLiteral("3000"));
    QTest::keyClicks(f.find<kova::TextBox>(QStringLiteral("H2")), QStringLiteral("2800"));
    QTest::keyClicks(f.find<kova::TextBox>(QStringLiteral("H1")), QStringLiteral("2500"));
    f.dialogs->clearCalls();
    return w;
}

const QString siteAltitudeTitle = QString::fromUtf8("Bitte Gebäudehöhe über NN in Metern angeben");

} // namespace

class TestLoadListsWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }
    void init() { kova::clearLastUntrappedError(); }

    // A zone brings its altitude classes, none chosen; the dealer classes
    // of zone 1 come with their marker files.
    void zoneBringsItsAltitudeClasses_data()
    {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QStringList>("classes");
        QTest::newRow("zone 1, EIGEN and VOZIRA")
            << QStringList{"DEU.txt", "EIGEN.txt", "VOZIRA.txt"} << "Schneelastzone 1"
            << QStringList{"0 - 400 m", QString::fromUtf8("über 400 m"), "604 m", "680 m"};
        QTest::newRow("zone 3a") << QStringList{"DEU.txt"} << "Schneelastzone 3a"
                                 << QStringList{"0 - 255 m", QString::fromUtf8("über 255 m")};
        QTest::newRow("zone 2 NDTL") << QStringList{"DEU.txt"} << "Schneelastzone 2 NDTL"
                                     << QStringList{"0 - 285 m", QString::fromUtf8("über 285 m")};
        QTest::newRow("Polish zone 4") << QStringList{"POL.txt"} << "Strefa 4" << QStringList{"0 - 1000 m"};
        QTest::newRow("Polish zone 5") << QStringList{"POL.txt"} << "Strefa 5"
                                       << QStringList{"0 - 572 m", QString::fromUtf8("über 572 m")};
    }
    void zoneBringsItsAltitudeClasses()
    {
        QFETCH(QStringList, markers);
        QFETCH(QString, zone);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithRoof(f, markers);
        choose(w.Combo3, zone);
        QTEST(w.Combo5->items(), "classes");
        QCOMPARE(w.Combo5->text(), QString());
        QCOMPARE(w.Schneelastzone->text(), zone);
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    // The window's own zones before any refill are German: under the Polish
    // edition they bring no classes.
    void polishEditionBeforeAnyRefill()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("POL.txt")});
        Aufmass_Kova_1 &w = f.start();
        choose(w.Combo3, QStringLiteral("Schneelastzone 1"));
        QCOMPARE(w.Combo5->listCount(), 0);
        QCOMPARE(w.Schneelast->text(), QString());
    }

    // Choosing a new zone computes the load with the class still chosen only
    // when that class is one of the new zone's; otherwise the load is gone
    // until a class is chosen.
    void newZoneWithThePreviousClass_data()
    {
        QTest::addColumn<QString>("nextZone");
        QTest::addColumn<QString>("load");
        QTest::newRow("1a shares 0 - 400 m") << "Schneelastzone 1a" << "0,65";
        QTest::newRow("1 NDTL shares 0 - 400 m") << "Schneelastzone 1 NDTL" << "1,20";
        QTest::newRow("2 has other classes") << "Schneelastzone 2" << "";
    }
    void newZoneWithThePreviousClass()
    {
        QFETCH(QString, nextZone);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithRoof(f, {QStringLiteral("DEU.txt")});
        choose(w.Combo3, QStringLiteral("Schneelastzone 1"));
        choose(w.Combo5, QStringLiteral("0 - 400 m"));
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,52"));
        QCOMPARE(w.Werte.SchneelastMittel, 0.52f);
        QCOMPARE(w.Gebaeudehoehe->text(), QStringLiteral("0 - 400 m"));

        choose(w.Combo3, nextZone);
        QTEST(w.Schneelast->text(), "load");
        QCOMPARE(w.Combo5->text(), QString());
        QVERIFY(w.Combo5->listCount() >= 2);
    }

    // An open-ended class asks the site altitude until it is at least the
    // class's limit; a refused answer is answered with "ungültiger Wert!".
    void siteAltitudeQuestion_data()
    {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("altitudeClass");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<float>("altitude");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("refusal");
        const QStringList deu{"DEU.txt"};
        const QString refused = QString::fromUtf8("ungültiger Wert!");
        QTest::newRow("400 m accepted at once") << deu << "Schneelastzone 1" << QString::fromUtf8("über 400 m")
                                                << QStringList{"400"} << 400.0f << siteAltitudeTitle << refused;
        QTest::newRow("300 m refused, then 600 m")
            << deu << "Schneelastzone 1" << QString::fromUtf8("über 400 m") << QStringList{"300", "600"} << 600.0f
            << siteAltitudeTitle << refused;
        QTest::newRow("empty and no number refused")
            << deu << "Schneelastzone 2" << QString::fromUtf8("über 285 m") << QStringList{"", "hoch", "285,5"}
            << 285.5f << siteAltitudeTitle << refused;
        QTest::newRow("255 m at the limit") << deu << "Schneelastzone 3" << QString::fromUtf8("über 255 m")
                                            << QStringList{"255"} << 255.0f << siteAltitudeTitle << refused;
        QTest::newRow("Polish 571 m refused, 572 m accepted")
            << QStringList{"POL.txt"} << "Strefa 5" << QString::fromUtf8("über 572 m") << QStringList{"571", "572"}
            << 572.0f << "Podaj wysokosc objektu nad poziomem morza w m!" << "neiznany wymiar!";
        // Altitudes so large that the snow load is no finite number are no altitudes.
        QTest::newRow("1E30 m refused, then 600 m")
            << deu << "Schneelastzone 1" << QString::fromUtf8("über 400 m") << QStringList{"1E30", "600"} << 600.0f
            << siteAltitudeTitle << refused;
        QTest::newRow("too small to represent reads 0 m, refused below the limit")
            << deu << "Schneelastzone 1" << QString::fromUtf8("über 400 m") << QStringList{"1E-400", "400"} << 400.0f
            << siteAltitudeTitle << refused;
        QTest::newRow("Polish 1000000 m refused, 572 m accepted")
            << QStringList{"POL.txt"} << "Strefa 5" << QString::fromUtf8("über 572 m")
            << QStringList{"1000000", "572"} << 572.0f << "Podaj wysokosc objektu nad poziomem morza w m!"
            << "neiznany wymiar!";
    }
    void siteAltitudeQuestion()
    {
        QFETCH(QStringList, markers);
        QFETCH(QString, zone);
        QFETCH(QString, altitudeClass);
        QFETCH(QStringList, answers);
        QFETCH(QString, prompt);
        QFETCH(QString, refusal);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithRoof(f, markers);
        choose(w.Combo3, zone);
        for (const QString &answer : answers)
            f.dialogs->script(std::optional<QString>(answer));
        choose(w.Combo5, altitudeClass);

        QCOMPARE(f.dialogs->unanswered(), 0);
        QCOMPARE(f.dialogs->calls.size(), 2 * answers.size() - 1);
        for (int i = 0; i < f.dialogs->calls.size(); ++i) {
            const DialogCall &call = f.dialogs->calls.at(i);
            if (i % 2 == 0) {
                QCOMPARE(call.kind, DialogCall::Input);
                QCOMPARE(call.text, QString());
                QCOMPARE(call.title, std::optional<QString>(prompt));
            } else {
                QCOMPARE(call.kind, DialogCall::Message);
                QCOMPARE(call.text, refusal);
                QCOMPARE(call.title, std::nullopt);
                QCOMPARE(call.icon, kova::Icon::None);
            }
        }
        QTEST(w.Werte.GelaendehoeheNN, "altitude");
        QCOMPARE(w.Combo5->text(), altitudeClass);
        QCOMPARE(w.Gebaeudehoehe->text(), altitudeClass);
        QVERIFY(!w.Schneelast->text().isEmpty());
    }

    // The altitude raises the load above the fixed value of the lower class.
    void siteAltitudeGivesTheLoad()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithRoof(f, {QStringLiteral("DEU.txt")});
        choose(w.Combo3, QStringLiteral("Schneelastzone 1"));
        f.dialogs->script(std::optional<QString>(QStringLiteral("600")));
        choose(w.Combo5, QString::fromUtf8("über 400 m"));
        // s_k = 0.19 + 0.91 ((600 + 140) / 760)² = 1.0527; 0.8 of it on the roof.
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,84"));
        QCOMPARE(qRound(w.Schneelastboden * 10000), 10527);
    }

    // Cancel leaves the class unchosen and computes nothing; an altitude of
    // an earlier question is not taken for an empty answer.
    void cancelledSiteAltitude()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithRoof(f, {QStringLiteral("DEU.txt")});
        choose(w.Combo3, QStringLiteral("Schneelastzone 1"));
        f.dialogs->script(std::optional<QString>(QStringLiteral("600")));
        choose(w.Combo5, QString::fromUtf8("über 400 m"));
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,84"));
        choose(w.Combo5, QStringLiteral("0 - 400 m"));
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,52"));

        f.dialogs->clearCalls();
        f.dialogs->script(std::optional<QString>(QString()));
        f.dialogs->script(std::nullopt);
        choose(w.Combo5, QString::fromUtf8("über 400 m"));
        QCOMPARE(f.dialogs->calls.size(), 3); // empty answer, refusal, Cancel
        QCOMPARE(f.dialogs->calls.at(1).text, QString::fromUtf8("ungültiger Wert!"));
        QCOMPARE(w.Combo5->text(), QString());
        QCOMPARE(w.Combo5->listIndex(), -1);
        QCOMPARE(w.Gebaeudehoehe->text(), QString());
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,52"));
        QCOMPARE(w.Werte.SchneelastMittel, 0.52f);
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // Right after start, Cancel ends the question as well.
    void cancelRightAfterStart()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithRoof(f, {QStringLiteral("DEU.txt")});
        choose(w.Combo3, QStringLiteral("Schneelastzone 2a"));
        choose(w.Combo5, QString::fromUtf8("über 285 m"));
        QCOMPARE(f.dialogs->calls.size(), 1);
        QCOMPARE(w.Combo5->text(), QString());
        QCOMPARE(w.Schneelast->text(), QString());
        QCOMPARE(w.Werte.GelaendehoeheNN, 0.0f);
    }

    // The wind zone sets the pressure for the column checks, the glass
    // elements decide between the zone's pressure and 0.2.
    void windPressure_data()
    {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("altitudeClass");
        QTest::addColumn<QString>("siteAltitude");
        QTest::addColumn<QString>("windZone");
        QTest::addColumn<float>("pressure");
        const QStringList deu{"DEU.txt"};
        const QStringList pol{"POL.txt"};
        QTest::newRow("North Sea islands") << deu << "" << "" << "" << "Windzone 4 Inseln Nordsee" << 1.4f;
        QTest::newRow("zone 2 coast") << deu << "" << "" << "" << QString::fromUtf8("Windzone 2 Küste") << 0.85f;
        QTest::newRow("Polish 2b") << pol << "" << "" << "" << "Strefa 2b" << 0.55f;
        QTest::newRow("Polish 3 at 350 m")
            << pol << "Strefa 3" << QString::fromUtf8("über 300 m") << "350" << "Strefa 3" << 0.536f;
        QTest::newRow("Polish 3 at 800 m")
            << pol << "Strefa 3" << QString::fromUtf8("über 300 m") << "800" << "Strefa 3" << 0.65f;
    }
    void windPressure()
    {
        QFETCH(QStringList, markers);
        QFETCH(QString, zone);
        QFETCH(QString, altitudeClass);
        QFETCH(QString, siteAltitude);
        QFETCH(QString, windZone);
        QFETCH(float, pressure);
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithRoof(f, markers);
        w.Elementecheck->click();
        QCOMPARE(w.Elementecheck->value(), 1);
        if (!zone.isEmpty()) {
            choose(w.Combo3, zone);
            f.dialogs->script(std::optional<QString>(siteAltitude));
            choose(w.Combo5, altitudeClass);
        }
        choose(w.Combo8, windZone);
        QCOMPARE(w.Werte.Winddruck, pressure);
        QCOMPARE(w.Windzone->text(), windZone);

        // Without glass elements the pressure is 0.2 whatever the zone.
        w.Elementecheck->click();
        QCOMPARE(w.Werte.Winddruck, 0.2f);
        QCOMPARE(w.Combo8->text(), windZone);
    }

    // The wind zone and the glass elements recompute the snow load; the
    // eaves-side drift of a shallow roof without glass elements is capped.
    void windZoneAndGlassElementsRecomputeTheLoad()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithRoof(f, {QStringLiteral("DEU.txt")});
        choose(w.Combo3, QStringLiteral("Schneelastzone 1"));
        choose(w.Combo5, QStringLiteral("0 - 400 m"));
        f.dialogs->script(std::optional<QString>(QStringLiteral("2000")));
        w.Option4->click();
        QCOMPARE(w.Schneelast->text(), QStringLiteral("1,07"));

        w.Elementecheck->click();
        QCOMPARE(w.Schneelast->text(), QStringLiteral("1,25"));
        QCOMPARE(w.Werte.SchneelastWand, 1.56f);
        w.Elementecheck->click();
        QCOMPARE(w.Schneelast->text(), QStringLiteral("1,07"));

        // A wind-zone choice computes the load anew as well (here over a text
        // that a stored record brought).
        w.Schneelast->setText(QStringLiteral("9,99"));
        choose(w.Combo8, QStringLiteral("Windzone 1 Binnenland"));
        QCOMPARE(w.Schneelast->text(), QStringLiteral("1,07"));
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // "Schneelast Dach" offers the zone without snow load.
    void withoutSnowLoad()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWithRoof(f, {QStringLiteral("DEU.txt")});
        choose(w.Combo3, QStringLiteral("Schneelastzone 1"));
        choose(w.Combo5, QStringLiteral("0 - 400 m"));
        QTest::mouseClick(w.Label19, Qt::LeftButton);
        QCOMPARE(f.dialogs->messages().size(), 1);
        QCOMPARE(f.dialogs->messages().first().text, QStringLiteral("ohne Schneelast"));
        QCOMPARE(f.dialogs->messages().first().title, std::nullopt);
        QCOMPARE(f.dialogs->messages().first().icon, kova::Icon::None);
        QCOMPARE(w.Combo3->items(), QStringList{"ohne"});
        QCOMPARE(w.Combo3->text(), QString());
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,52"));

        choose(w.Combo3, QStringLiteral("ohne"));
        QCOMPARE(w.Combo5->items(), QStringList{"ohne"});
        choose(w.Combo5, QStringLiteral("ohne"));
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,00"));
        QCOMPARE(w.Werte.SchneelastMittel, 0.0f);
        QCOMPARE(w.Werte.SchneelastRinne, 0.0f);
    }
};

QTEST_MAIN(TestLoadListsWindow)
#include "tst_load_lists_window.moc"
