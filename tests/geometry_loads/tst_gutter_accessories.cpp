// The gutter accessories "mit 749538", "mit 749539" and "mit 800162": their
// exclusion, with and without a cantilever, and the cross-sections of gutter
// and accessory.
#include <QtTest>

#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"

using namespace scenario;

namespace {

// Runs the steps of a row: "click <box>" clicks the box as the user does,
// "set <box> <0|1>" writes its value from the program, "clear" empties the
// picture area.
void perform(Aufmass_Kova_1 &w, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        if (words.first() == QStringLiteral("clear")) {
            w.Image1->clearPicture();
        } else if (words.first() == QStringLiteral("click")) {
            auto *box = w.findChild<QAbstractButton *>(words.at(1));
            QVERIFY2(box && box->isVisible() && box->isEnabled(), qPrintable(step));
            click(box);
        } else {
            auto *box = w.findChild<kova::CheckBox *>(words.at(1));
            QVERIFY2(box, qPrintable(step));
            box->setValue(words.at(2).toInt());
        }
    }
}

// Enabled states of the three boxes, as "E D E".
QString enabledStates(const Aufmass_Kova_1 &w)
{
    QStringList out;
    for (const kova::CheckBox *box : {w.Rinnenzusatz, w.Rinnenzusatz1, w.Rinnenzusatz2})
        out << (box->isEnabled() ? QStringLiteral("E") : QStringLiteral("D"));
    return out.join(u' ');
}

Aufmass_Kova_1 &startWith(ConfiguratorFixture &f, bool cantilever)
{
    f.folder.touch({QStringLiteral("DEU.txt")});
    Aufmass_Kova_1 &w = f.start(true);
    w.Feldteilung->setValue(0); // no count asked for
    if (cantilever) {
        w.Krag->setValue(1);
        w.Tiefegesamt->setText(QStringLiteral("4000"));
    }
    w.Combo1->fill(familyGutters());
    return w;
}

} // namespace

class TestGutterAccessories : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void pictures_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("picture");

        // The gutter choice leaves 749539 ticked and 749538 locked.
        QTest::newRow("749545 IPE: 749539 unticked") << "749545 m.V. IPE" << QStringList{"click Rinnenzusatz1"}
                                                     << "P749545mVIPE.wmf";
        QTest::newRow("749545 IPE: 749539 ticked again")
            << "749545 m.V. IPE" << QStringList{"click Rinnenzusatz1", "click Rinnenzusatz1"} << "P74954539mVIPE.wmf";
        QTest::newRow("749545 IPE: 749538 instead")
            << "749545 m.V. IPE" << QStringList{"click Rinnenzusatz1", "click Rinnenzusatz"} << "P74954538mVIPE.wmf";
        // Both ticked: the 749539 picture is the one that stays.
        QTest::newRow("749545 8mm: both ticked") << "749545 m.V. 8mm" << QStringList{"set Rinnenzusatz 1"}
                                                 << "P74954539mV8.wmf";
        QTest::newRow("749545 8mm: 749538 unticked beside 749539")
            << "749545 m.V. 8mm" << QStringList{"set Rinnenzusatz 1", "clear", "set Rinnenzusatz 0"}
            << "P74954539mV8.wmf";
        // The 749537 family shows only the picture of the box clicked, or the plain one.
        QTest::newRow("749537 8mm: 749539 unticked") << "749537 m.V. 8mm" << QStringList{"click Rinnenzusatz1"}
                                                     << "P749537mv8.wmf";
        QTest::newRow("749537 8mm: 749538 instead")
            << "749537 m.V. 8mm" << QStringList{"click Rinnenzusatz1", "click Rinnenzusatz"} << "P74953738mv8.wmf";
        QTest::newRow("749537 8mm: 749538 unticked beside 749539")
            << "749537 m.V. 8mm" << QStringList{"set Rinnenzusatz 1", "clear", "set Rinnenzusatz 0"} << "";
        QTest::newRow("749537: 749539 unticked") << "749537" << QStringList{"click Rinnenzusatz1"} << "P749537.wmf";
        QTest::newRow("749537: 749538 instead")
            << "749537" << QStringList{"click Rinnenzusatz1", "click Rinnenzusatz"} << "P74953738.wmf";
        QTest::newRow("749537 5mm: 749538 instead")
            << "749537 m.V. 5mm" << QStringList{"click Rinnenzusatz1", "click Rinnenzusatz"} << "P74953738mv3.wmf";
        QTest::newRow("749537 2*100x50x10: 749539 unticked")
            << "749537 m.V. 2*100x50x10" << QStringList{"click Rinnenzusatz1"} << "P749537mv200.wmf";
        // Outside the picture table a click changes the enabled states only.
        QTest::newRow("777845: 749538 unticked") << "777845" << QStringList{"clear", "click Rinnenzusatz"} << "";
    }

    void pictures()
    {
        QFETCH(QString, gutter);
        QFETCH(QStringList, steps);
        QFETCH(QString, picture);

        ConfiguratorFixture f;
        const PictureFiles files(f.folder);
        Aufmass_Kova_1 &w = startWith(f, false);
        QVERIFY(chooseItem(w.Combo1, gutter));
        f.dialogs->clearCalls();

        perform(w, steps);

        QCOMPARE(files.shownIn(w.Image1), picture);
        QVERIFY(f.dialogs->calls.isEmpty());
    }

    void exclusion_data()
    {
        QTest::addColumn<bool>("cantilever");
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("enabled"); // 749538, 749539, 800162

        // Without a cantilever: 749538 and 749539 exclude each other, 800162 is free.
        QTest::newRow("Eltrun as chosen") << false << "Eltrun" << QStringList() << "E D E";
        QTest::newRow("800162 ticked alone") << false << "Eltrun" << QStringList{"click Rinnenzusatz2"} << "E D E";
        QTest::newRow("749538 unticked") << false << "Eltrun" << QStringList{"click Rinnenzusatz"} << "E E E";
        QTest::newRow("749539 ticked")
            << false << "Eltrun" << QStringList{"click Rinnenzusatz", "click Rinnenzusatz1"} << "D E E";
        // The cantilever ticked afterwards changes no enabled state.
        QTest::newRow("cantilever ticked afterwards") << false << "Eltrun" << QStringList{"click Krag"} << "E D E";
        // With a cantilever 800162 is offered locked and excludes both others.
        QTest::newRow("749545 with cantilever") << true << "749545" << QStringList() << "D E D";
        QTest::newRow("749539 unticked") << true << "749545" << QStringList{"click Rinnenzusatz1"} << "E E E";
        QTest::newRow("800162 ticked")
            << true << "749545" << QStringList{"click Rinnenzusatz1", "click Rinnenzusatz2"} << "D D E";
        QTest::newRow("800162 unticked again")
            << true << "749545"
            << QStringList{"click Rinnenzusatz1", "click Rinnenzusatz2", "click Rinnenzusatz2"} << "E E E";
        QTest::newRow("749538 ticked")
            << true << "749545" << QStringList{"click Rinnenzusatz1", "click Rinnenzusatz"} << "E D D";
    }

    void exclusion()
    {
        QFETCH(bool, cantilever);
        QFETCH(QString, gutter);
        QFETCH(QStringList, steps);
        QFETCH(QString, enabled);

        ConfiguratorFixture f;
        Aufmass_Kova_1 &w = startWith(f, cantilever);
        QVERIFY(chooseItem(w.Combo1, gutter));

        perform(w, steps);

        QCOMPARE(enabledStates(w), enabled);
    }

    // A missing picture: no message, the exclusion is in force, and the
    // picture area keeps what it showed.
    void missingPicture()
    {
        ConfiguratorFixture f;
        const PictureFiles files(f.folder, {QStringLiteral("P74954539mVIPE.wmf")});
        Aufmass_Kova_1 &w = startWith(f, false);
        QVERIFY(chooseItem(w.Combo1, QStringLiteral("749545 m.V. IPE")));
        QCOMPARE(files.shownIn(w.Image1), QStringLiteral("P74954539mVIPE.wmf"));
        QVERIFY(!w.Rinnenzusatz->isEnabled());
        f.dialogs->clearCalls();

        w.Rinnenzusatz1->setValue(0); // the plain picture is missing

        QVERIFY(w.Rinnenzusatz->isEnabled());
        QCOMPARE(files.shownIn(w.Image1), QStringLiteral("P74954539mVIPE.wmf"));
        QVERIFY(f.dialogs->calls.isEmpty());
    }
};

QTEST_MAIN(TestGutterAccessories)
#include "tst_gutter_accessories.moc"
