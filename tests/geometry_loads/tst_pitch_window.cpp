// Pitch, wall rail and rafter lengths as the user types the measurement into
// the main window and chooses gutter and beam seat.
#include <QtTest>

#include "common/events.h"
#include "common/numbers.h"
#include "support/configurator_fixture.h"

namespace {

kova::TextBox *box(const ConfiguratorFixture &f, const QString &name) { return f.find<kova::TextBox>(name); }

void type(const ConfiguratorFixture &f, const QString &name, const QString &text)
{
    QTest::keyClicks(box(f, name), text);
}

// Chooses an item the list offers, as the user does.
void choose(kova::ListBox *list, const QString &item)
{
    const int index = list->findText(item);
    QVERIFY2(index >= 0, qPrintable(item));
    list->setListIndex(index);
}

const QStringList germanZones{
    QStringLiteral("Schneelastzone 1"),      QStringLiteral("Schneelastzone 1a"),
    QStringLiteral("Schneelastzone 2"),      QStringLiteral("Schneelastzone 2a"),
    QStringLiteral("Schneelastzone 3"),      QStringLiteral("Schneelastzone 3a"),
    QStringLiteral("Schneelastzone 1 NDTL"), QStringLiteral("Schneelastzone 2 NDTL"),
};

} // namespace

class TestPitchWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { pinGermanLocale(); }
    void init() { kova::clearLastUntrappedError(); }

    // The worked example of the 749540 gutter, whether the gutter is chosen
    // before or after the measurement is typed.
    void workedExample749540_data()
    {
        QTest::addColumn<bool>("gutterFirst");
        QTest::newRow("gutter first") << true;
        QTest::newRow("gutter last") << false;
    }
    void workedExample749540()
    {
        QFETCH(bool, gutterFirst);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        if (gutterFirst)
            choose(w.Combo1, QStringLiteral("749540"));
        type(f, QStringLiteral("Tiefe"), QStringLiteral("3000"));
        type(f, QStringLiteral("H2"), QStringLiteral("2800"));
        type(f, QStringLiteral("H1"), QStringLiteral("2500"));
        if (!gutterFirst)
            choose(w.Combo1, QStringLiteral("749540"));

        QCOMPARE(box(f, QStringLiteral("Neigungswinkel"))->text(), QStringLiteral("4,19"));
        QCOMPARE(box(f, QString::fromUtf8("trägerlänge"))->text(), QStringLiteral("3063,17224269103"));
        QCOMPARE(kova::formatSingle(w.Werte.freieTraegerlaenge), QStringLiteral("2992,172"));
        QCOMPARE(box(f, QStringLiteral("Wandschiene"))->text(), QStringLiteral("749805"));
        QCOMPARE(w.Label17->isHidden(), true);
        QCOMPARE(w.Label11->isHidden(), false);
        // The new pitch offered the load lists anew.
        QCOMPARE(w.Combo3->items(), germanZones);
        QCOMPARE(w.Combo8->listCount(), 8);
        QCOMPARE(w.Combo5->listCount(), 0);
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // The read-outs show their numbers from the start, whole: "Länge Träger"
    // shows "3063,17224269103", not its last digits.
    void readOutsShowTheStartOfTheirNumbers()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start(true);
        w.Combo1->fill({QStringLiteral("749540")});
        choose(w.Combo1, QStringLiteral("749540"));
        type(f, QStringLiteral("Tiefe"), QStringLiteral("3000"));
        type(f, QStringLiteral("H2"), QStringLiteral("2800"));
        type(f, QStringLiteral("H1"), QStringLiteral("2500"));
        QCOMPARE(w.traegerlaenge->text(), QStringLiteral("3063,17224269103"));
        for (kova::TextBox *readOut : {w.Neigungswinkel, w.traegerlaenge}) {
            QCOMPARE(readOut->cursorPosition(), 0);
            const int textWidth = readOut->fontMetrics().horizontalAdvance(readOut->text());
            QVERIFY2(textWidth <= readOut->contentsRect().width() - 6, qPrintable(readOut->objectName()));
        }
        // The longest text the lengths take, with a fifth integer digit.
        const int longest = w.traegerlaenge->fontMetrics().horizontalAdvance(QStringLiteral("13063,1722426910"));
        for (kova::TextBox *readOut : {w.Neigungswinkel, w.traegerlaenge, w.Traegerlaengegesamt, w.traegerlaengeaussen})
            QVERIFY2(longest <= readOut->contentsRect().width() - 6, qPrintable(readOut->objectName()));
    }

    // Every keystroke recomputes; a height that gives no real roof yet empties
    // pitch and lengths without a word, the complete one brings them back.
    void intermediateEntriesGiveNoRoof()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        choose(w.Combo1, QStringLiteral("749540"));
        type(f, QStringLiteral("Tiefe"), QStringLiteral("3000"));
        type(f, QStringLiteral("H1"), QStringLiteral("2500"));
        f.dialogs->clearCalls();

        kova::TextBox *h2 = box(f, QStringLiteral("H2"));
        const QStringList pitchAfterKey{QString(), QString(), QString(), QStringLiteral("4,19")};
        const QString keys = QStringLiteral("2800");
        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClick(h2, keys.at(i).toLatin1());
            QCOMPARE(w.Neigungswinkel->text(), pitchAfterKey.at(i));
            QCOMPARE(w.traegerlaenge->text().isEmpty(), pitchAfterKey.at(i).isEmpty());
        }
        QCOMPARE(w.traegerlaenge->text(), QStringLiteral("3063,17224269103"));
        // A wall lower than the gutter: no roof again.
        QTest::keyClick(h2, Qt::Key_Backspace);
        QCOMPARE(w.Neigungswinkel->text(), QString());
        QCOMPARE(w.traegerlaenge->text(), QString());
        QVERIFY(f.dialogs->calls.isEmpty());
        QCOMPARE(kova::lastUntrappedError(), QString());
    }

    // A change that keeps the pitch keeps the zone choices; one that changes
    // it offers the lists anew, with nothing chosen.
    void pitchChangeClearsTheLoadChoices()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        choose(w.Combo1, QStringLiteral("749540"));
        type(f, QStringLiteral("Tiefe"), QStringLiteral("3000"));
        type(f, QStringLiteral("H2"), QStringLiteral("2800"));
        type(f, QStringLiteral("H1"), QStringLiteral("2500"));
        choose(w.Combo3, QStringLiteral("Schneelastzone 1"));
        choose(w.Combo5, QStringLiteral("0 - 400 m"));
        choose(w.Combo8, QStringLiteral("Windzone 1 Binnenland"));
        QCOMPARE(w.Schneelast->text(), QStringLiteral("0,52"));

        // The width does not change the pitch of a gutter with its own
        // geometry: its digits keep every choice.
        type(f, QStringLiteral("Breite"), QStringLiteral("5000"));
        QCOMPARE(w.Combo3->text(), QStringLiteral("Schneelastzone 1"));
        QCOMPARE(w.Combo5->text(), QStringLiteral("0 - 400 m"));
        QCOMPARE(w.Combo8->text(), QStringLiteral("Windzone 1 Binnenland"));

        // A deeper roof is flatter.
        type(f, QStringLiteral("Tiefe"), QStringLiteral("0"));
        QCOMPARE(w.Neigungswinkel->text(), QStringLiteral("0,42"));
        QCOMPARE(w.Combo3->text(), QString());
        QCOMPARE(w.Combo3->items(), germanZones);
        QCOMPARE(w.Combo5->listCount(), 0);
        QCOMPARE(w.Combo8->text(), QString());
        QCOMPARE(w.Combo8->listCount(), 8);
    }

    // A new pitch offers the zone lists of the country edition; without one
    // the lists stay as the window holds them.
    void pitchOffersTheEditionsLists_data()
    {
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<QStringList>("zones");
        QTest::addColumn<QString>("firstWindZone");
        const QStringList polish{"Strefa 1", "Strefa 2", "Strefa 3", "Strefa 4", "Strefa 5"};
        QTest::newRow("German") << QStringList{"DEU.txt"} << germanZones << "Windzone 1 Binnenland";
        QTest::newRow("Polish") << QStringList{"POL.txt"} << polish << "Strefa 1";
        QTest::newRow("both: Polish") << QStringList{"DEU.txt", "POL.txt"} << polish << "Strefa 1";
        QTest::newRow("neither") << QStringList{} << germanZones.mid(0, 5) << "";
    }
    void pitchOffersTheEditionsLists()
    {
        QFETCH(QStringList, markers);
        ConfiguratorFixture f;
        f.folder.touch(markers);
        Aufmass_Kova_1 &w = f.start();
        w.Combo5->fill({QStringLiteral("0 - 400 m")});
        type(f, QStringLiteral("Tiefe"), QStringLiteral("3000"));
        type(f, QStringLiteral("H2"), QStringLiteral("2800"));
        type(f, QStringLiteral("H1"), QStringLiteral("2500"));
        QVERIFY(!w.Neigungswinkel->text().isEmpty());
        QTEST(w.Combo3->items(), "zones");
        QTEST(w.Combo8->items().value(0), "firstWindZone");
        QCOMPARE(w.Combo5->listCount(), markers.isEmpty() ? 1 : 0);
    }

    // The wall rail and the length captions follow the gutter and the pitch band.
    void wallRailAndCaptions_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<QString>("h2");
        QTest::addColumn<QString>("rail");
        QTest::addColumn<bool>("innerAndOuterCaptions");
        QTest::newRow("749537 steep") << "749537" << "4000" << "749037" << false;
        QTest::newRow("749537 shallow") << "749537 m.V. 5mm" << "2800" << "749805" << false;
        QTest::newRow("749540 steep") << "749540 m.V. 3mm" << "4000" << "749037" << false;
        QTest::newRow("777804") << "777804" << "2900" << "777805" << true;
    }
    void wallRailAndCaptions()
    {
        QFETCH(QString, gutter);
        QFETCH(QString, h2);
        QFETCH(bool, innerAndOuterCaptions);
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        choose(w.Combo1, gutter);
        type(f, QStringLiteral("Tiefe"), QStringLiteral("2500"));
        type(f, QStringLiteral("H2"), h2);
        type(f, QStringLiteral("H1"), QStringLiteral("2500"));
        QVERIFY(!w.Neigungswinkel->text().isEmpty());
        QVERIFY(!w.traegerlaenge->text().isEmpty());
        QTEST(w.Wandschiene->text(), "rail");
        QCOMPARE(w.Label35->isHidden(), !innerAndOuterCaptions);
        QCOMPARE(w.Label36->isHidden(), !innerAndOuterCaptions);
        QCOMPARE(w.traegerlaengeaussen->isHidden(), !innerAndOuterCaptions);
        QCOMPARE(w.Label11->isHidden(), innerAndOuterCaptions);
        QVERIFY(w.Label40->isHidden());
    }

    // The flat-roof gutter takes both support levels from the gutter height:
    // the wall height does not change its pitch.
    void flatRoofGutterIgnoresTheWallHeight()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        f.folder.write(QStringLiteral("KOVA1.INI"), "Flachdach\r\n");
        Aufmass_Kova_1 &w = f.start();
        choose(w.Combo1, QStringLiteral("749100"));
        type(f, QStringLiteral("Tiefe"), QStringLiteral("3000"));
        type(f, QStringLiteral("H2"), QStringLiteral("2700"));
        type(f, QStringLiteral("H1"), QStringLiteral("2500"));
        const QString pitch = w.Neigungswinkel->text();
        const QString length = w.traegerlaenge->text();
        QVERIFY(!pitch.isEmpty());
        QCOMPARE(w.Wandschiene->text(), QStringLiteral("749103"));
        QVERIFY(!w.Label17->isHidden());
        QTest::keyClick(w.H2, Qt::Key_Backspace);
        type(f, QStringLiteral("H2"), QStringLiteral("5"));
        QCOMPARE(w.H2->text(), QStringLiteral("2705"));
        QCOMPARE(w.Neigungswinkel->text(), pitch);
        QCOMPARE(w.traegerlaenge->text(), length);
    }

    // The beam seat changes pitch and rafter length, and its record mirrors
    // follow the option selected; the glazing is chosen again.
    void beamSeatRecomputesAndMirrors()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        type(f, QStringLiteral("Tiefe"), QStringLiteral("3000"));
        type(f, QStringLiteral("H2"), QStringLiteral("3000"));
        type(f, QStringLiteral("H1"), QStringLiteral("2500"));
        choose(w.Combo1, QStringLiteral("777839"));
        QVERIFY(!w.Option1->isHidden());
        QVERIFY(w.Option1->value() || w.Option2->value());

        auto *seat763531 = f.find<kova::OptionButton>(QStringLiteral("Option1"));
        auto *seat763540 = f.find<kova::OptionButton>(QStringLiteral("Option2"));
        seat763531->click();
        const QString pitch531 = w.Neigungswinkel->text();
        const QString length531 = w.traegerlaenge->text();
        QCOMPARE(w.Check4->value(), 1);
        QCOMPARE(w.Check5->value(), 0);

        seat763540->click();
        QVERIFY(w.Option2->value());
        QVERIFY(!w.Option1->value());
        QCOMPARE(w.Check4->value(), 0);
        QCOMPARE(w.Check5->value(), 1);
        QVERIFY(w.Neigungswinkel->text() != pitch531);
        QVERIFY(w.traegerlaenge->text() != length531);
        QCOMPARE(w.Combo2->text(), QString());

        seat763531->click();
        QCOMPARE(w.Check4->value(), 1);
        QCOMPARE(w.Check5->value(), 0);
        QCOMPARE(w.Neigungswinkel->text(), pitch531);
        QCOMPARE(w.traegerlaenge->text(), length531);
        // The seat pictures are not in this data folder: no message.
        QVERIFY(f.dialogs->messages().isEmpty());
    }

    // Text that is no number, as a stored record may bring it, gives no roof
    // and no error.
    void textThatIsNoNumber()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        Aufmass_Kova_1 &w = f.start();
        choose(w.Combo1, QStringLiteral("749540"));
        type(f, QStringLiteral("Tiefe"), QStringLiteral("3000"));
        type(f, QStringLiteral("H2"), QStringLiteral("2800"));
        type(f, QStringLiteral("H1"), QStringLiteral("2500"));
        w.H2->setText(QStringLiteral("28OO"));
        QCOMPARE(w.Neigungswinkel->text(), QString());
        QCOMPARE(w.traegerlaenge->text(), QString());
        w.H2->setText(QStringLiteral("2800"));
        QCOMPARE(w.Neigungswinkel->text(), QStringLiteral("4,19"));
        QVERIFY(f.dialogs->calls.isEmpty());
        QCOMPARE(kova::lastUntrappedError(), QString());
    }
};

QTEST_MAIN(TestPitchWindow)
#include "tst_pitch_window.moc"
