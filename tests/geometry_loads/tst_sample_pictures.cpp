// The sample data folder holds a readable picture for every picture name the
// window loads: the cross-sections of the gutters with and without their
// accessories, the beam seats, the help-animation frames, the map tiles and
// the letterhead logos.
// A gutter chosen on the sample folder shows its cross-section.
#include <QDir>
#include <QtTest>

#include "common/events.h"
#include "common/picture.h"
#include "configurator/geometry_loads/beam_seat.h"
#include "configurator/geometry_loads/gutter_pictures.h"
#include "configurator/input/help_animation_table.h"
#include "configurator/results/sender_block.h"
#include "gutter_scenario.h"

using namespace scenario;

namespace {

// The sample data folder as the build lays it out.
QString sampleFolder() { return qEnvironmentVariable("KOVA_DIST"); }

// Every picture name the gutter, accessory, beam-seat and help handlers load.
QStringList loadedPictureNames()
{
    QStringList names;
    using kova::gutter::AccessoryBox;
    using kova::gutter::AccessoryTicks;
    for (const QString &gutter : familyGutters()) {
        for (const AccessoryTicks ticks : {AccessoryTicks{false, false}, AccessoryTicks{true, false},
                                           AccessoryTicks{false, true}, AccessoryTicks{true, true}}) {
            names << kova::gutter::crossSectionPictures(gutter, ticks);
            names << kova::gutter::accessoryPictures(gutter, AccessoryBox::With749538, ticks);
            names << kova::gutter::accessoryPictures(gutter, AccessoryBox::With749539, ticks);
        }
    }
    for (const auto seat : {kova::geo::BeamSeat::Seat763531, kova::geo::BeamSeat::Seat763540})
        names << kova::geo::beamSeatPicture(seat);
    for (const kova::input::HelpAnimation &animation : kova::input::helpAnimations()) {
        for (const auto *frames : {&animation.opening, &animation.body}) {
            for (const kova::input::HelpFrame &frame : *frames) {
                if (!frame.file.isEmpty())
                    names << frame.file;
            }
        }
    }
    for (int tile = 1; tile <= 14; ++tile) {
        names << kova::input::mapTileFile(tile, true, false);
        names << kova::input::mapTileFile(tile, false, true);
    }
    names << results::letterheadLogoFiles();
    names.removeDuplicates();
    return names;
}

} // namespace

class TestSamplePictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinGermanLocale();
        QVERIFY2(QDir(sampleFolder()).exists(QStringLiteral("DEU.txt")), qPrintable(sampleFolder()));
    }

    void everyLoadedPictureIsThere()
    {
        const QStringList names = loadedPictureNames();
        // The tables name the gutters' own pictures, the accessories, the seats and the help frames.
        QVERIFY(names.contains(QStringLiteral("P749537.wmf")));
        QVERIFY(names.contains(QStringLiteral("P763540.wmf")));
        QVERIFY(names.contains(QStringLiteral("131.bmp")));
        QVERIFY(names.contains(QStringLiteral("POLEN14.bmp")));
        QVERIFY(names.contains(QStringLiteral("Logo1090.BMP")));
        QStringList faults;
        for (const QString &name : names) {
            // The exact name, letter case included.
            if (!QFileInfo(QDir(sampleFolder()).filePath(name)).isFile()) {
                faults << name + QStringLiteral(": missing");
                continue;
            }
            try {
                const kova::Picture picture = kova::loadPicture(QDir(sampleFolder()).filePath(name));
                if (picture.isNull() || picture.naturalSize().isEmpty())
                    faults << name + QStringLiteral(": empty");
            } catch (const kova::RuntimeError &error) {
                faults << QString::fromStdString(error.what());
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The user chooses a gutter on the sample folder: its cross-section shows.
    void chosenGutterShowsItsCrossSection_data()
    {
        QTest::addColumn<QString>("gutter");
        QTest::addColumn<QString>("picture");
        QTest::newRow("777804") << "777804" << "P777804.wmf";
        QTest::newRow("749540 m.V. 3mm") << "749540 m.V. 3mm" << "P749540mv3.wmf";
    }
    void chosenGutterShowsItsCrossSection()
    {
        QFETCH(QString, gutter);
        QFETCH(QString, picture);
        ConfiguratorFixture f;
        for (const QFileInfo &file : QDir(sampleFolder()).entryInfoList(QDir::Files))
            QVERIFY(QFile::copy(file.filePath(), f.folder.file(file.fileName())));
        Aufmass_Kova_1 &w = f.start(true);
        w.Combo1->fill(familyGutters());
        focusByUser(w.Combo1);
        w.Image1->clearPicture();
        QVERIFY(chooseItem(w.Combo1, gutter));
        QVERIFY(!w.Image1->picture().isNull());
        QCOMPARE(QFileInfo(w.Bildpfad).fileName(), picture);
        const kova::Picture expected = kova::loadPicture(f.folder.file(picture));
        QCOMPARE(w.Image1->picture().naturalSize(), expected.naturalSize());
    }
};

QTEST_MAIN(TestSamplePictures)
#include "tst_sample_pictures.moc"
