// The beam seat of the gutter ("763531", "763540"): the seat the gutter
// choice restores or presets, and the seat options themselves.
#include <QtTest>

#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"

using namespace scenario;

namespace {

QString selectedSeat(const Aufmass_Kova_1 &w)
{
    if (w.Option1->value())
        return w.Option1->text();
    if (w.Option2->value())
        return w.Option2->text();
    return {};
}

} // namespace

class TestGutterBeamSeat : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void restoredByTheGutterChoice_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<QString>("selectedBefore");
        QTest::addColumn<int>("mirror763531"); // `Check4` before
        QTest::addColumn<int>("mirror763540"); // `Check5` before
        QTest::addColumn<QString>("seat");
        QTest::addColumn<int>("mirror763531After");
        QTest::addColumn<int>("mirror763540After");

        QTest::newRow("777839, nothing to restore") << "777839" << "" << 0 << 0 << "763531" << 1 << 0;
        QTest::newRow("777845, nothing to restore") << "777845" << "" << 0 << 0 << "763540" << 0 << 1;
        QTest::newRow("777839 restores 763540") << "777839 m.V. 3mm" << "" << 0 << 1 << "763540" << 0 << 1;
        QTest::newRow("777845 restores 763540") << "777845 m.V. 4mm" << "" << 0 << 1 << "763540" << 0 << 1;
        QTest::newRow("777845 restores 763531") << "777845" << "" << 1 << 0 << "763531" << 1 << 0;
        // Both mirrors set: restoring 763531 mirrors it at once, which clears
        // the mirror of 763540 before it is tested.
        QTest::newRow("777865 with both mirrors") << "777865" << "" << 1 << 1 << "763531" << 1 << 0;
        // A seat already selected with both mirrors 0 is left as it is.
        QTest::newRow("777839 keeps the selected seat") << "777839" << "763540" << 0 << 0 << "763540" << 0 << 0;
    }

    void restoredByTheGutterChoice()
    {
        QFETCH(QString, gutter);
        QFETCH(QString, selectedBefore);
        QFETCH(int, mirror763531);
        QFETCH(int, mirror763540);
        QFETCH(QString, seat);
        QFETCH(int, mirror763531After);
        QFETCH(int, mirror763540After);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        const PictureFiles pictures(f.folder);
        Aufmass_Kova_1 &w = f.start(true);
        w.Feldteilung->setValue(0);
        w.Combo1->fill(familyGutters());
        if (selectedBefore == QStringLiteral("763540"))
            w.Option2->setValue(true);
        w.Check4->setValue(mirror763531);
        w.Check5->setValue(mirror763540);

        QVERIFY(chooseItem(w.Combo1, gutter));

        QVERIFY(!w.Rinnemit->isHidden());
        QVERIFY(!w.Option1->isHidden());
        QVERIFY(!w.Option2->isHidden());
        QCOMPARE(selectedSeat(w), seat);
        QCOMPARE(w.Check4->value(), mirror763531After);
        QCOMPARE(w.Check5->value(), mirror763540After);
    }

    void userChoosesTheSeat_data()
    {
        QTest::addColumn<bool>("dimensions");
        QTest::addColumn<bool>("glazingRebuilt");

        // With depth and both heights the geometry is recomputed and the
        // glazing list rebuilt, which drops the glazing.
        QTest::newRow("depth and heights typed") << true << true;
        QTest::newRow("no depth") << false << false;
    }

    void userChoosesTheSeat()
    {
        QFETCH(bool, dimensions);
        QFETCH(bool, glazingRebuilt);

        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        const PictureFiles pictures(f.folder);
        Aufmass_Kova_1 &w = f.start(true);
        w.Feldteilung->setValue(0);
        w.Combo1->fill(familyGutters());
        QVERIFY(chooseItem(w.Combo1, QStringLiteral("777839")));
        QCOMPARE(selectedSeat(w), QStringLiteral("763531"));
        if (dimensions) {
            w.Tiefe->setText(QStringLiteral("3000"));
            w.H2->setText(QStringLiteral("2800"));
            w.H1->setText(QStringLiteral("2500"));
        }
        w.Combo2->fill(standardGlazings());
        QVERIFY(chooseItem(w.Combo2, QStringLiteral("20 mm")));

        click(w.Option2);

        QCOMPARE(selectedSeat(w), QStringLiteral("763540"));
        QCOMPARE(w.Check4->value(), 0);
        QCOMPARE(w.Check5->value(), 1);
        QCOMPARE(pictures.shownIn(w.Image1), QStringLiteral("P763540.wmf"));
        QCOMPARE(w.Combo2->text(), glazingRebuilt ? QString() : QStringLiteral("20 mm"));
        QVERIFY(f.dialogs->messages().isEmpty());

        click(w.Option1);

        QCOMPARE(selectedSeat(w), QStringLiteral("763531"));
        QCOMPARE(w.Check4->value(), 1);
        QCOMPARE(w.Check5->value(), 0);
        QCOMPARE(pictures.shownIn(w.Image1), QStringLiteral("P763531.wmf"));
    }

    // A missing seat picture: the mirrors are written, no message, and the
    // picture area keeps its picture.
    void missingPicture()
    {
        ConfiguratorFixture f;
        f.folder.touch({QStringLiteral("DEU.txt")});
        const PictureFiles pictures(f.folder, {QStringLiteral("P763531.wmf")});
        Aufmass_Kova_1 &w = f.start(true);
        w.Feldteilung->setValue(0);
        w.Combo1->fill(familyGutters());
        QVERIFY(chooseItem(w.Combo1, QStringLiteral("777839")));
        // The restored seat showed its picture; the gutter has none here.
        QCOMPARE(pictures.shownIn(w.Image1), QStringLiteral("P763531.wmf"));
        focusByUser(w.Option2); // leaving the gutter list clears the area
        QCOMPARE(pictures.shownIn(w.Image1), QString());
        w.Image1->setPicture(kova::loadPicture(f.folder.file(QStringLiteral("P763531.wmf"))));

        QTest::keyClick(w.Option2, Qt::Key_Space);

        QCOMPARE(w.Check5->value(), 1);
        QCOMPARE(pictures.shownIn(w.Image1), QStringLiteral("P763531.wmf"));
        QVERIFY(f.dialogs->calls.isEmpty());
    }
};

QTEST_MAIN(TestGutterBeamSeat)
#include "tst_gutter_beam_seat.moc"
