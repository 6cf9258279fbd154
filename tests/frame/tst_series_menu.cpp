// The series menu, the settings file it writes, and the gutter lists.
#include <QFile>
#include <QtTest>

#include "configurator/frame/gutter_lists.h"
#include "support/configurator_fixture.h"

class TestSeriesMenu : public QObject {
    Q_OBJECT

    static QStringList ticked(const ConfiguratorFixture &f)
    {
        QStringList out;
        for (const char *item : {"Dorva", "Arvoplus", "Arvo", "Brenu", "fenlo", "Cilma", "Flachdach", "Eltrun"}) {
            if (f.action(QString::fromLatin1(item))->isChecked())
                out << QString::fromLatin1(item);
        }
        return out;
    }

private slots:
    void initTestCase() { pinGermanLocale(); }

    void fullGutterList()
    {
        const QStringList plain = rinnenliste(false);
        QCOMPARE(plain.size(), 19);
        QCOMPARE(plain.at(10), QStringLiteral("777839"));
        QCOMPARE(plain.last(), QStringLiteral("Eltrun"));
        const QStringList extra = rinnenliste(true);
        QCOMPARE(extra.size(), 22);
        QCOMPARE(extra.mid(9, 3), (QStringList{"777865", "777865 m.V. 3mm", "777865 m.V."}));
        QCOMPARE(extra.at(20), QStringLiteral("777840 m.V. 6mm"));
        QCOMPARE(serienrinnenliste(Series::fenlo, false).mid(0, 4),
                 (QStringList{"777804", "777804 m.V. 3mm", "777804 m.V. 20mm", "749545"}));
        QCOMPARE(flachdachrinnenliste().size(), 11);
        QCOMPARE(flachdachrinnenliste().last(), QStringLiteral("749100 m.V. 2*10mm"));
    }

    void tickingSwitchesSeriesWithoutSettingsFile_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("cantileverShown");
        QTest::addColumn<QStringList>("gutters");
        QTest::newRow("Dorva") << "Dorva" << false << serienrinnenliste(Series::Dorva, false);
        QTest::newRow("Arvoplus") << "Arvoplus" << false << serienrinnenliste(Series::Arvoplus, false);
        QTest::newRow("Arvo") << "Arvo" << true << serienrinnenliste(Series::Arvo, false);
        QTest::newRow("Brenu") << "Brenu" << false << serienrinnenliste(Series::Brenu, false);
        QTest::newRow("fenlo") << "fenlo" << false << serienrinnenliste(Series::fenlo, false);
        QTest::newRow("Cilma") << "Cilma" << true << serienrinnenliste(Series::Cilma, false);
    }

    void tickingSwitchesSeriesWithoutSettingsFile()
    {
        QFETCH(QString, item);
        QFETCH(bool, cantileverShown);
        QFETCH(QStringList, gutters);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        w.Krag->setValue(1);
        f.choose(QStringLiteral("Eltrun"));
        f.choose(item);
        QCOMPARE(ticked(f), QStringList{item});
        QCOMPARE(w.Krag->isHidden(), !cantileverShown);
        QCOMPARE(w.Krag->value(), 0);
        QCOMPARE(w.Combo1->items(), gutters);
        QCOMPARE(w.Combo1->text(), QString());
        QVERIFY(f.dialogs->calls.isEmpty()); // no settings file: no question

        // Unticking shows the cantilever box and puts the full list back.
        f.choose(item);
        QVERIFY(ticked(f).isEmpty());
        QVERIFY(!w.Krag->isHidden());
        QCOMPARE(w.Combo1->items(), rinnenliste(false));
        QVERIFY(!QFile::exists(f.folder.file(QStringLiteral("KOVA1.INI"))));
    }

    void storingTheDefaultSeries()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        f.folder.write(QStringLiteral("KOVA1.INI"), "Arvo\r\n");
        Aufmass_Kova_1 &w = f.start();
        QCOMPARE(ticked(f), QStringList{"Arvo"});

        // "No" ticks the series all the same and leaves the file.
        f.dialogs->script(kova::Answer::No);
        f.choose(QStringLiteral("Brenu"));
        QCOMPARE(ticked(f), QStringList{"Brenu"});
        QCOMPARE(w.Combo1->items(), serienrinnenliste(Series::Brenu, false));
        QCOMPARE(f.folder.read(QStringLiteral("KOVA1.INI")), QByteArray("Arvo\r\n"));
        const DialogCall question = f.dialogs->messages().last();
        QCOMPARE(question.text, QString::fromUtf8("Das System Brenu wurde gewählt, verankern?"));
        QCOMPARE(question.title, std::optional<QString>(QString()));
        QCOMPARE(question.buttons, kova::Buttons::YesNo);
        QCOMPARE(question.icon, kova::Icon::Warning);

        // Unticking empties the stored default without a question.
        f.dialogs->clearCalls();
        f.choose(QStringLiteral("Brenu"));
        QVERIFY(f.dialogs->calls.isEmpty());
        QCOMPARE(f.folder.read(QStringLiteral("KOVA1.INI")), QByteArray("\r\n"));

        // "Yes" stores the code.
        f.dialogs->script(kova::Answer::Yes);
        f.choose(QStringLiteral("fenlo"));
        QCOMPARE(f.folder.read(QStringLiteral("KOVA1.INI")), QByteArray("fenlo\r\n"));
        QCOMPARE(f.dialogs->messages().last().text, QString::fromUtf8("Das System Fenlo wurde gewählt, verankern?"));
    }

    void eltrunIsNeverStored()
    {
        ConfiguratorFixture f;
        f.folder.write(QStringLiteral("KOVA1.INI"), "fenlo\r\n");
        Aufmass_Kova_1 &w = f.start();
        const bool kragHidden = w.Krag->isHidden();
        f.choose(QStringLiteral("Eltrun"));
        QCOMPARE(ticked(f), QStringList{"Eltrun"});
        QCOMPARE(w.Combo1->items(), QStringList{"Eltrun"});
        QCOMPARE(w.Krag->isHidden(), kragHidden);
        QVERIFY(f.dialogs->calls.isEmpty());
        QCOMPARE(f.folder.read(QStringLiteral("KOVA1.INI")), QByteArray("fenlo\r\n"));
        // Unticking leaves the gutter list empty.
        f.choose(QStringLiteral("Eltrun"));
        QVERIFY(ticked(f).isEmpty());
        QCOMPARE(w.Combo1->listCount(), 0);
    }

    void flatRoofStaysTickedBesideASeries()
    {
        ConfiguratorFixture f;
        f.folder.write(QStringLiteral("KOVA1.INI"), "Flachdach\r\n");
        f.start();
        f.dialogs->script(kova::Answer::No);
        f.choose(QStringLiteral("Cilma"));
        QCOMPARE(ticked(f), (QStringList{"Cilma", "Flachdach"}));
    }

    void unwritableSettingsFileIsReported()
    {
        // A settings file that nobody may rewrite, not even an administrator:
        // a link to a read-only file of the system.
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        QVERIFY(QFile::link(QStringLiteral("/proc/version"), f.folder.file(QStringLiteral("KOVA1.INI"))));
        Aufmass_Kova_1 &w = f.start();
        QVERIFY(ticked(f).isEmpty()); // its content holds no code
        f.dialogs->script(kova::Answer::Yes);
        f.choose(QStringLiteral("Cilma"));
        // The series switches; the user hears of the lost write.
        QCOMPARE(ticked(f), QStringList{"Cilma"});
        QCOMPARE(w.Combo1->items(), serienrinnenliste(Series::Cilma, false));
        QCOMPARE(f.dialogs->beeps(), 1);
        const DialogCall report = f.dialogs->messages().last();
        QCOMPARE(report.text, QString::fromUtf8("Überprüfen Sie Ihre Eingaben!"));
        QCOMPARE(report.title, std::optional<QString>(QStringLiteral("Fehlerbehandlung!")));
        QCOMPARE(report.icon, kova::Icon::Critical);
    }
};

QTEST_MAIN(TestSeriesMenu)
#include "tst_series_menu.moc"
