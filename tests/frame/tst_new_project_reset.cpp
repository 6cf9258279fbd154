// The new-project reset: what the first activation and "Neu" put into the
// lists by edition, and the way back from browsing to entry.
#include <QtTest>

#include "configurator/frame/gutter_lists.h"
#include "support/configurator_fixture.h"
#include "support/record_rows.h"

namespace {

QStringList utf8(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *item : items)
        out << QString::fromUtf8(item);
    return out;
}

const QStringList columns16 = utf8({
    "Stahlrohr 60/60/3", "Stahlrohr 60/60/4", "Stahlrohr 60/60/4 S355", "Stahlrohr 70/70/5", "Stahlrohr 70/70/8",
    "Alurohr 60/60/4", "Alurohr 70/70/4", "Alurohr 80/80/4", "Alurohr 100/100/4", "Stahlrohr 60/60/3 für Alust.",
    "Alustütze 749870", "Stahlrohr 60/60/4 für 749870", "Stahlrohr 70/70/5 für 80erAlust.", "isolierte Stütze",
    "isolierte Stütze mV3", "isolierte Stütze mV4",
});
const QStringList columns19 = utf8({
    "Stahlrohr 60/60/3", "Stahlrohr 60/60/4", "Stahlrohr 60/60/4 S355", "Stahlrohr 70/70/5", "Stahlrohr 70/70/8",
    "Alurohr 60/60/4", "Alurohr 70/70/4", "Alurohr 80/80/4", "Alurohr 100/100/4", "Alurohr 100/100/4 mV3",
    "Alurohr 100/100/4 mV5", "Stahlrohr 60/60/3 für Alust.", "Alustütze 749870", "Stahlrohr 60/60/4 für 749870",
    "Stahlrohr 70/70/5 für 80erAlust.", "isolierte Stütze", "isolierte Stütze mV3", "isolierte Stütze mV4",
    "isolierte Stütze mV4 S355",
});
const QStringList germanZones = utf8({
    "Schneelastzone 1", "Schneelastzone 1a", "Schneelastzone 2", "Schneelastzone 2a", "Schneelastzone 3",
    "Schneelastzone 3a", "Schneelastzone 1 NDTL", "Schneelastzone 2 NDTL",
});
const QStringList storedZones = germanZones.mid(0, 5);
const QStringList germanWind = utf8({
    "Windzone 1 Binnenland", "Windzone 2 Binnenland", "Windzone 2 Küste", "Windzone 3 Binnenland",
    "Windzone 3 Küste", "Windzone 4 Binnenland", "Windzone 4 Küste", "Windzone 4 Inseln Nordsee",
});
const QStringList polishZones = utf8({"Strefa 1", "Strefa 2", "Strefa 3", "Strefa 4", "Strefa 5"});
const QStringList polishWind = utf8({"Strefa 1", "Strefa 2", "Strefa 2a", "Strefa 2b", "Strefa 3"});
const QStringList paneHeights = utf8({"1000 - 1500 mm", "1501 - 2000 mm", "2001 - 2500 mm", "2501 - 3000 mm",
                                      "> 3000 mm"});

} // namespace

class TestNewProjectReset : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void listsOfTheFirstActivation_data()
    {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<QByteArray>("settings"); // KOVA1.INI, empty: none
        QTest::addColumn<QStringList>("gutters");
        QTest::addColumn<QStringList>("snowZones");
        QTest::addColumn<QStringList>("windZones");
        QTest::addColumn<QStringList>("columnTypes");

        QTest::newRow("German") << QStringList{"DEU.txt"} << QByteArray() << rinnenliste(false) << germanZones
                                << germanWind << columns16;
        QTest::newRow("German, in-house") << QStringList{"DEU.txt", "EIGEN.txt"} << QByteArray()
                                          << rinnenliste(true) << germanZones << germanWind << columns19;
        QTest::newRow("Polish") << QStringList{"POL.txt"} << QByteArray() << rinnenliste(false) << polishZones
                                << polishWind << columns16;
        QTest::newRow("German and Polish") << QStringList{"DEU.txt", "POL.txt"} << QByteArray()
                                           << rinnenliste(false) << polishZones << polishWind << columns16;
        QTest::newRow("Dutch alone") << QStringList{"NL.txt"} << QByteArray() << rinnenliste(false) << storedZones
                                     << QStringList() << QStringList();
        QTest::newRow("series Arvo ticked") << QStringList{"DEU.txt"} << QByteArray("Arvo\r\n")
                                            << serienrinnenliste(Series::Arvo, false) << germanZones << germanWind
                                            << columns16;
        QTest::newRow("flat roof, no series") << QStringList{"DEU.txt"} << QByteArray("Flachdach\r\n")
                                              << rinnenliste(false) << germanZones << germanWind << columns16;
    }

    void listsOfTheFirstActivation()
    {
        QFETCH(QStringList, markers);
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, gutters);
        QFETCH(QStringList, snowZones);
        QFETCH(QStringList, windZones);
        QFETCH(QStringList, columnTypes);

        ConfiguratorFixture f;
        f.folder.touch(markers);
        if (!settings.isEmpty())
            f.folder.write(QStringLiteral("KOVA1.INI"), settings);
        Aufmass_Kova_1 &w = f.start(true);

        QCOMPARE(w.Combo1->items(), gutters);
        QCOMPARE(w.Combo6->items(), paneHeights);
        QCOMPARE(w.Combo3->items(), snowZones);
        QCOMPARE(w.Combo8->items(), windZones);
        QCOMPARE(w.ComboStuetze->items(), columnTypes);
        QCOMPARE(w.Combo5->listCount(), 0);
        QCOMPARE(w.Combo2->listCount(), 0);
        QCOMPARE(w.Combo7->listCount(), 0);
        for (kova::ListBox *list : {w.Combo1, w.Combo2, w.Combo3, w.Combo5, w.Combo6, w.Combo7, w.Combo8,
                                    w.ComboStuetze})
            QVERIFY2(list->text().isEmpty(), qPrintable(list->objectName()));
        // Entry mode with a new record and equal panes.
        QVERIFY(!w.Image1->isHidden());
        for (QWidget *part : w.datensatzanzeige())
            QVERIFY2(part->isHidden(), qPrintable(part->objectName()));
        QVERIFY(w.Data1->isHidden());
        QVERIFY(w.speichern->isEnabled());
        QVERIFY(!w.ansicht3d->isEnabled());
        QCOMPARE(w.Feldteilung->value(), 1);
        QCOMPARE(w.datensaetze().current(), RecordBinding::Current::New);
    }

    void newWithASeriesTickedKeepsTheGutter()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        f.folder.write(QStringLiteral("KOVA1.INI"), "Arvo\r\n");
        Aufmass_Kova_1 &w = f.start(true);
        QVERIFY(w.Combo1->select(QStringLiteral("777839")));
        w.Combo6->setListIndex(0);
        w.Bauherr->setText(QStringLiteral("Meier"));
        w.Breite->setText(QStringLiteral("4000"));
        f.choose(QStringLiteral("neu1"));
        QCOMPARE(w.Combo1->items(), serienrinnenliste(Series::Arvo, false));
        QCOMPARE(w.Combo1->text(), QStringLiteral("777839"));
        QCOMPARE(w.Combo6->text(), QString());
        QCOMPARE(w.Breite->text(), QString());
    }

    void newWithoutACustomerNameOnlyEntersAndTicksEqualPanes_data()
    {
        QTest::addColumn<QString>("depth");
        QTest::addColumn<bool>("countEmptied"); // the equal-pane handler acts
        QTest::newRow("dimensions complete") << "3000" << true;
        QTest::newRow("depth missing") << "" << false;
    }

    void newWithoutACustomerNameOnlyEntersAndTicksEqualPanes()
    {
        QFETCH(QString, depth);
        QFETCH(bool, countEmptied);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        w.Breite->setText(QStringLiteral("4000"));
        w.Tiefe->setText(depth);
        w.H2->setText(QStringLiteral("2600"));
        w.H1->setText(QStringLiteral("2200"));
        w.Feldteilung->setValue(0);
        w.Anzahlfelder->setText(QStringLiteral("3"));
        w.Combo6->setListIndex(1);
        const QString paneHeight = w.Combo6->text();
        const QStringList columnTypes = w.ComboStuetze->items();
        w.Breite->setFocus();
        w.speichern->setEnabled(false);
        w.Image1->setVisible(false);
        w.Rinne->setVisible(true);

        f.choose(QStringLiteral("neu1"));
        // Entry mode and equal panes; no record started, nothing emptied by the reset.
        QVERIFY(!w.Image1->isHidden());
        QVERIFY(w.Rinne->isHidden());
        QVERIFY(w.speichern->isEnabled());
        QCOMPARE(w.Feldteilung->value(), 1);
        QCOMPARE(w.datensaetze().current(), RecordBinding::Current::New);
        QCOMPARE(w.Breite->text(), QStringLiteral("4000"));
        QCOMPARE(w.Tiefe->text(), depth);
        QCOMPARE(w.Combo6->text(), paneHeight);
        QCOMPARE(w.ComboStuetze->items(), columnTypes);
        // Ticking the box ran its handler last: with all four dimensions it
        // empties the number of fields and takes the focus there.
        QCOMPARE(w.Anzahlfelder->text(), countEmptied ? QString() : QStringLiteral("3"));
        QCOMPARE(w.Anzahlfelder->hasFocus(), countEmptied);
        QCOMPARE(w.Breite->hasFocus(), !countEmptied);
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    // "Neu" with the focus in the count box, which the reset empties,
    // reports nothing; the count check still runs when the user leaves the
    // box himself. (A count typed and not yet taken would be checked first.)
    void newFromTheCountBoxReportsNothing()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        QCOMPARE(w.Feldteilung->value(), 1);
        w.Bauherr->setText(QStringLiteral("Kunde A"));
        w.Anzahlfelder->setFocus();
        w.Anzahlfelder->setText(QStringLiteral("3"));
        f.dialogs->clearCalls();

        f.choose(QStringLiteral("neu1"));
        QVERIFY(w.Bauherr->hasFocus());
        QCOMPARE(w.Anzahlfelder->text(), QString());
        QVERIFY2(f.dialogs->calls.isEmpty(), qPrintable(f.dialogs->calls.value(0).text));

        w.Anzahlfelder->setFocus();
        w.Breite->setFocus(); // the user leaves the empty box
        QCOMPARE(f.dialogs->messages().size(), 1);
        QCOMPARE(f.dialogs->messages().first().text, QString::fromUtf8("Überprüfen Sie Ihre Eingaben!"));
    }

    void newEndsBrowsing_data()
    {
        QTest::addColumn<bool>("named");
        QTest::newRow("record with a customer name") << true;
        QTest::newRow("record without a customer name") << false;
    }

    void newEndsBrowsing()
    {
        QFETCH(bool, named);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        addRows(f.folder.file(QStringLiteral("1Kunden.db")), QStringLiteral("Kunden"),
                {{{QStringLiteral("Bauherr"), QStringLiteral("Alpha")}, {QStringLiteral("Breite"), QStringLiteral("4000")}},
                 {{QStringLiteral("Breite"), QStringLiteral("5000")}}});
        Aufmass_Kova_1 &w = f.start(true);
        w.Bauherr->setText(QStringLiteral("Delta"));
        f.choose(QStringLiteral("speichern"));
        f.choose(QStringLiteral("laden"));
        QTest::mouseClick(w.Data1->firstButton(), Qt::LeftButton);
        if (!named)
            QTest::mouseClick(w.Data1->nextButton(), Qt::LeftButton);
        QCOMPARE(w.Bauherr->text(), named ? QStringLiteral("Alpha") : QString());

        f.choose(QStringLiteral("neu1"));
        // Entry in both cases: picture area back, panel away, saving possible.
        QVERIFY(!w.Image1->isHidden());
        QVERIFY(w.Rinne->isHidden());
        QVERIFY(w.speichern->isEnabled());
        // Only a record with a customer name makes way for a new one.
        QCOMPARE(w.Data1->isHidden(), named);
        QCOMPARE(w.datensaetze().current(), named ? RecordBinding::Current::New : RecordBinding::Current::Stored);
        QCOMPARE(w.Breite->text(), named ? QString() : QStringLiteral("5000"));
        QVERIFY(f.dialogs->calls.isEmpty());
    }
};

QTEST_MAIN(TestNewProjectReset)
#include "tst_new_project_reset.moc"
