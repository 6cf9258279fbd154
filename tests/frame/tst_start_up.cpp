// Start-up of the configurator: marker files, languages, editions, settings file.
#include <QDate>
#include <QMenu>
#include <QtTest>

#include "configurator/frame/gutter_lists.h"
#include "configurator/frame/named_controls.h"
#include "support/configurator_fixture.h"

class TestStartUp : public QObject {
    Q_OBJECT

    static bool shown(QObject *window, const QString &name)
    {
        QObject *o = namedControl(window, name);
        if (auto *menu = qobject_cast<QMenu *>(o))
            return menu->menuAction()->isVisible();
        if (auto *action = qobject_cast<QAction *>(o))
            return action->isVisible();
        return !static_cast<QWidget *>(o)->isHidden();
    }

private slots:
    void initTestCase() { pinGermanLocale(); }

    void languageAndEditionMatrix_data()
    {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<QString>("label1");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("quitQuestion");
        QTest::addColumn<QString>("command5");
        QTest::addColumn<bool>("inHouseMenu");
        QTest::addColumn<bool>("heightCalculator");

        const QString de4 = QStringLiteral("Wollen Sie das Programm beenden?");
        const QString pl4 = QStringLiteral("Zakonczyc program?");
        QTest::newRow("none") << QStringList{} << "Breite" << "Kunden" << "" << "" << false << false;
        QTest::newRow("DEU") << QStringList{"DEU.txt"} << "Breite" << "Kunden" << de4 << "weiter..." << false << true;
        QTest::newRow("POL") << QStringList{"POL.txt"} << "szer AKS" << "klijeci" << pl4 << "dalej..." << false
                             << false;
        QTest::newRow("NL") << QStringList{"NL.txt"} << "breedte BKS" << "klanten" << "" << "verder..." << false
                            << false;
        QTest::newRow("DEU+POL") << QStringList{"DEU.txt", "POL.txt"} << "szer AKS" << "klijeci" << pl4
                                 << "dalej..." << false << true;
        QTest::newRow("DEU+NL") << QStringList{"DEU.txt", "NL.txt"} << "breedte BKS" << "klanten" << de4
                                << "verder..." << false << true;
        QTest::newRow("POL+NL") << QStringList{"POL.txt", "NL.txt"} << "breedte BKS" << "klanten" << pl4
                                << "verder..." << false << false;
        QTest::newRow("EIGEN+DEU") << QStringList{"EIGEN.txt", "DEU.txt"} << "Breite" << "Kunden" << de4
                                   << "weiter..." << true << true;
        QTest::newRow("EIGEN+ZELK+DEU") << QStringList{"EIGEN.txt", "ZELK.dla", "DEU.txt"} << "Breite" << "Kunden"
                                        << de4 << QString::fromUtf8("Fußkonsole etc.") << false << false;
        QTest::newRow("ZELK+POL") << QStringList{"ZELK.dla", "POL.txt"} << "szer AKS" << "klijeci" << pl4
                                  << QString::fromUtf8("Fußkonsole etc.") << false << false;
        QTest::newRow("lower-case deu.txt is absent") << QStringList{"deu.txt"} << "Breite" << "Kunden" << ""
                                                      << "" << false << false;
    }

    void languageAndEditionMatrix()
    {
        QFETCH(QStringList, markers);
        QFETCH(QString, label1);
        QFETCH(QString, table);
        QFETCH(QString, quitQuestion);
        QFETCH(QString, command5);
        QFETCH(bool, inHouseMenu);
        QFETCH(bool, heightCalculator);

        ConfiguratorFixture f;
        f.folder.touch(markers);
        Aufmass_Kova_1 &w = f.start();

        QCOMPARE(captionOf(&w, QStringLiteral("Label1")), label1);
        QCOMPARE(w.Datensatztabelle, table);
        QCOMPARE(w.meldung(4), quitQuestion);
        QCOMPARE(w.Meldungen.size(), 48);
        if (!command5.isEmpty())
            QCOMPARE(captionOf(&w, QStringLiteral("Command5")), command5);
        QCOMPARE(shown(&w, QStringLiteral("tervalind")), inHouseMenu);
        QCOMPARE(shown(&w, QStringLiteral("skrechner")), heightCalculator);
        // The stored caption stays in every language.
        QCOMPARE(w.windowTitle(),
                 QString::fromUtf8("Aufmaß Kova 1") + QString(57, u' ') + QStringLiteral("Tervalind GmbH"));
        QCOMPARE(w.Datum->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
        QCOMPARE(w.Basispfad, f.folder.path());
        QVERIFY(f.dialogs->calls.isEmpty()); // start-up asks nothing
    }

    void polishTextsShowAsOnAPolishSystem()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("POL.txt")});
        Aufmass_Kova_1 &w = f.start();
        QCOMPARE(w.meldung(46), QString::fromUtf8("błedne działanie!"));
        QCOMPARE(w.meldung(24), QStringLiteral("Podaj roznice wysokosci OK szyny sciennej do kalenicy domu w mm!"));
        QCOMPARE(w.meldung(47), QString::fromUtf8("Wollen Sie wirklich diesen Artikel aus der Liste entfernen?"));
        QCOMPARE(captionOf(&w, QStringLiteral("Label22")), QStringLiteral("Abst. Befest.-Punkte"));
        QCOMPARE(captionOf(&w, QStringLiteral("Beschichterformular")),
                 QString::fromUtf8(" ładowanie formularza nakładacza powiek"));
    }

    void germanMessagesKeepTheirBlanks()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        QCOMPARE(w.meldung(6), QStringLiteral("Datei in "));
        QCOMPARE(w.meldung(7), QStringLiteral(" erstellt"));
        QCOMPARE(w.meldung(5), QString::fromUtf8("Überprüfen Sie Ihre Eingaben!"));
        QCOMPARE(w.meldung(46), QStringLiteral("Fehlerbehandlung!"));
        QCOMPARE(captionOf(&w, QStringLiteral("ansicht3d")), QStringLiteral("3-D Ansicht"));
    }

    void reducedEditionHidesItsControls()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("ZELK.dla"), QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        for (const char *name : {"Data1", "Stahlunterkonstruktion", "Rinnemit", "Wandli", "Wandre", "Label34",
                                 "Frame2", "Check6", "Bemerkung", "Label25", "Datensatz", "Krag", "Feldteilung",
                                 "Faltanlage", "Label47", "Serie", "formular", "tervalind", "Fernwartung",
                                 "skrechner", "Bestellformular", "matladen", "bestellscheinladen",
                                 "Beschichterformular", "fertigungladen", "Bauherr", "Straße", "Ort", "Label37",
                                 "Label38", "Label39"})
            QVERIFY2(!shown(&w, QString::fromUtf8(name)), name);
        // The option buttons over the frames keep their own visibility.
        ConfiguratorFixture plain;
        Aufmass_Kova_1 &stored = plain.start();
        for (const char *name : {"Option1", "Option2", "Option5", "Option6"})
            QCOMPARE(shown(&w, QString::fromLatin1(name)), shown(&stored, QString::fromLatin1(name)));
    }

    void settingsFileCodes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QStringList>("gutters");

        QTest::newRow("Arvo") << QByteArray("Arvo\r\n") << "Arvo" << serienrinnenliste(Series::Arvo, false);
        QTest::newRow("Dorva") << QByteArray("Dorva\r\n") << "Dorva" << serienrinnenliste(Series::Dorva, false);
        QTest::newRow("Arvoplus") << QByteArray("Arvoplus\r\n") << "Arvoplus"
                                  << serienrinnenliste(Series::Dorva, false);
        QTest::newRow("Brenu") << QByteArray("Brenu\r\n") << "Brenu" << serienrinnenliste(Series::Brenu, false);
        QTest::newRow("Cilma") << QByteArray("Cilma\r\n") << "Cilma" << serienrinnenliste(Series::Cilma, false);
        QTest::newRow("fenlo") << QByteArray("fenlo\r\n") << "fenlo" << serienrinnenliste(Series::fenlo, false);
        QTest::newRow("flat roof") << QByteArray("Flachdach\r\n") << "Flachdach" << flachdachrinnenliste();
        QTest::newRow("code, comma, more") << QByteArray("Brenu,alt\r\n") << "Brenu"
                                           << serienrinnenliste(Series::Brenu, false);
        QTest::newRow("LF line end") << QByteArray("Cilma\n") << "Cilma" << serienrinnenliste(Series::Cilma, false);
        QTest::newRow("other letter case") << QByteArray("arvo\r\n") << "" << storedGutterList();
        QTest::newRow("empty line") << QByteArray("\r\n") << "" << storedGutterList();
        QTest::newRow("empty file") << QByteArray() << "" << storedGutterList();
        QTest::newRow("Eltrun is never stored") << QByteArray("Eltrun\r\n") << "" << storedGutterList();
    }

    void settingsFileCodes()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, ticked);
        QFETCH(QStringList, gutters);

        ConfiguratorFixture f;
        f.folder.write(QStringLiteral("KOVA1.INI"), content);
        Aufmass_Kova_1 &w = f.start();
        for (const char *item : {"Dorva", "Arvoplus", "Arvo", "Brenu", "fenlo", "Cilma", "Flachdach", "Eltrun"})
            QCOMPARE(f.action(QString::fromLatin1(item))->isChecked(), ticked == QLatin1String(item));
        QCOMPARE(w.Combo1->items(), gutters);
        QCOMPARE(w.Combo1->text(), QString());
        QCOMPARE(w.IniPfad, f.folder.file(QStringLiteral("KOVA1.INI")));
        QVERIFY(!f.action(QStringLiteral("Flachdach"))->isVisible());
    }

    void withoutSettingsFileTheStoredGutterListStays()
    {
        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = f.start();
        QCOMPARE(w.Combo1->items(), storedGutterList());
        QVERIFY(w.IniPfad.isEmpty());
        QVERIFY(!w.anySeriesTicked());
    }

    void extraProfilesFromMarkers()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("VOZIRA.txt")});
        f.folder.write(QStringLiteral("KOVA1.INI"), "Arvo\r\n");
        Aufmass_Kova_1 &w = f.start();
        QCOMPARE(w.Combo1->items(), serienrinnenliste(Series::Arvo, true));
        QCOMPARE(w.Combo1->listCount(), 7);
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_start_up.moc"
