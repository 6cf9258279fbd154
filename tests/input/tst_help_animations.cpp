// The help animations of the input fields: which pictures the picture area
// shows while a field has the focus, how leaving the field, a list choice, a
// second animated field and a missing picture end them, and that the window
// stays usable meanwhile. The pauses are shortened by the player's scale.
#include <QFileInfo>
#include <QtTest>

#include "common/events.h"
#include "configurator/input/help_animation_player.h"
#include "geometry_loads/gutter_scenario.h"
#include "support/configurator_fixture.h"

using namespace scenario;

namespace {

QStringList numbered(int from, int to)
{
    QStringList names;
    for (int n = from; n <= to; ++n)
        names << QString::number(n) + QStringLiteral(".bmp");
    return names;
}

const QStringList anzahlfelderFrames = {"PGS130.bmp", "PGS13.bmp", "PGS14.bmp", "PGS15.bmp",
                                        "PGS16.bmp",  "PGS17.bmp", "PGS18.bmp"};
const QStringList combo2Frames = {"PG01.wmf", "PG02.wmf", "PG03.wmf", "PG02.wmf", "PG03.wmf",
                                  "PG04.wmf", "PG05.wmf", "PG06.wmf", "PG05.wmf", "PG06.wmf"};
const QStringList combo5Frames = {"Wasser.bmp",  "Wassera.bmp",  "Wasserb.bmp",  "Wasserc.bmp",
                                  "Wasser1.bmp", "Wasser1a.bmp", "Wasser1b.bmp", "Wasser1c.bmp"};
const QStringList combo6Frames = {
    "PGS06.bmp",  "PGS060.bmp", "PGS050.bmp", "PGS04.bmp",  "PGS040.bmp", "PGS030.bmp", "PGS02.bmp", "PGS020.bmp",
    "PGS010.bmp", "PGS02.bmp",  "PGS020.bmp", "PGS030.bmp", "PGS04.bmp",  "PGS040.bmp", "PGS050.bmp", "PGS06.bmp",
    "PGS060.bmp", "PGS070.bmp", "PGS08.bmp",  "PGS080.bmp", "PGS090.bmp", "PGS10.bmp",  "PGS100.bmp", "PGS110.bmp",
    "PGS10.bmp",  "PGS100.bmp", "PGS090.bmp", "PGS08.bmp",  "PGS080.bmp", "PGS070.bmp", "PGS06.bmp"};

QStringList tiles(const QString &prefix)
{
    QStringList names;
    for (int n = 1; n <= 14; ++n)
        names << prefix + QString::number(n) + QStringLiteral(".bmp");
    return names;
}

// Every picture file the animations load, each name once.
QStringList allFrames()
{
    QStringList names = anzahlfelderFrames + combo2Frames + combo5Frames + combo6Frames + numbered(101, 131) +
                        QStringList{"101aks.bmp", "101aks1.bmp", "131ikr.bmp", "131ikr1.bmp", "131ukr.bmp",
                                    "131ukr1.bmp", "131ukw.bmp", "131ukw1.bmp", "131KRAG.bmp", "131KRAG1.bmp"} +
                        tiles(QStringLiteral("Deut")) + tiles(QStringLiteral("POLEN"));
    names.removeDuplicates();
    return names;
}

// Consecutive repeats shown as one: the area does not change between them.
QStringList withoutRepeats(const QStringList &frames)
{
    QStringList result;
    for (const QString &f : frames) {
        if (result.isEmpty() || result.last() != f)
            result << f;
    }
    return result;
}

// What the picture area painted, each change once ("" for the empty area).
class SeenPictures : public QObject {
public:
    SeenPictures(kova::PictureArea *area, const PictureFiles &files) : m_area(area), m_files(files)
    {
        area->installEventFilter(this);
    }
    QStringList seen;
    // What was painted from the given entry on.
    QStringList since(qsizetype from) const { return seen.mid(from); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const QString shown = m_files.shownIn(m_area);
            if (seen.isEmpty() || seen.last() != shown)
                seen << shown;
        }
        return false;
    }

private:
    kova::PictureArea *m_area;
    const PictureFiles &m_files;
};

// The configurator shown, with every frame in its data folder.
struct Scene {
    explicit Scene(const QStringList &markers = {QStringLiteral("DEU.txt")}, double scale = 0.15,
                   const QStringList &frames = allFrames())
        : files(f.folder, frames)
    {
        f.folder.touch(markers);
        w = &f.start(true);
        w->helpAnimations().setPauseScale(scale);
        seen = std::make_unique<SeenPictures>(w->Image1, files);
        f.dialogs->clearCalls();
        kova::clearLastUntrappedError();
    }
    QString shown() const { return files.shownIn(w->Image1); }
    int running() const { return w->helpAnimations().running(); }
    QWidget *control(const QString &name) const { return f.find<QWidget>(name); }

    // Into a text box by a click, into a list as a click into it does.
    void enter(const QString &name) const
    {
        QWidget *target = control(name);
        if (qobject_cast<QLineEdit *>(target))
            QTest::mouseClick(target, Qt::LeftButton);
        else
            focusByUser(target);
    }
    // Waits until `frame` was painted (after entry `from` of the record).
    bool waitFor(const QString &frame, qsizetype from = 0, int timeoutMs = 3000) const
    {
        return QTest::qWaitFor([&] { return seen->since(from).contains(frame); }, timeoutMs);
    }

    ConfiguratorFixture f;
    PictureFiles files;
    Aufmass_Kova_1 *w = nullptr;
    std::unique_ptr<SeenPictures> seen;
};

// Long enough for any pause of the scaled animations to end twice.
constexpr int settleMs = 200;

} // namespace

class TestHelpAnimations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinGermanLocale(); }

    void framesWhileTheFieldHasTheFocus_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("opening"); // the once frames, or the opening of a loop
        QTest::addColumn<QStringList>("body");    // the loop frames; none for a once animation

        QTest::newRow("count: once") << "Anzahlfelder" << anzahlfelderFrames << QStringList();
        QTest::newRow("glazing: once, metafile names") << "Combo2" << combo2Frames << QStringList();
        QTest::newRow("width") << "Breite" << QStringList{"101.bmp", "101aks1.bmp"}
                               << QStringList{"101aks.bmp", "101aks1.bmp"};
        // "131ikr1.bmp" closes the opening, but the loop replaces it before a repaint.
        QTest::newRow("depth") << "Tiefe" << numbered(102, 131) << QStringList{"131ikr.bmp", "131ikr1.bmp"};
        QTest::newRow("gutter height") << "H1" << QStringList{"131.bmp", "131ukr1.bmp"}
                                       << QStringList{"131ukr.bmp", "131ukr1.bmp"};
        QTest::newRow("wall height") << "H2" << QStringList{"131.bmp", "131ukw1.bmp"}
                                     << QStringList{"131ukw.bmp", "131ukw1.bmp"};
        QTest::newRow("total depth") << "Tiefegesamt" << QStringList()
                                     << QStringList{"131KRAG.bmp", "131KRAG1.bmp"};
        QTest::newRow("altitude") << "Combo5" << QStringList() << combo5Frames;
        QTest::newRow("pane height") << "Combo6" << QStringList() << combo6Frames;
    }

    void framesWhileTheFieldHasTheFocus()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, opening);
        QFETCH(QStringList, body);

        Scene s;
        if (field == QStringLiteral("Tiefegesamt")) {
            s.w->Tiefe->setText(QStringLiteral("3000"));
            click(s.w->Krag); // shows the total depth and sends the focus there
        }
        else
            s.enter(field);
        QCOMPARE(focusedName(s.w), field);

        if (body.isEmpty()) {
            const QStringList expected = withoutRepeats(opening);
            QTRY_COMPARE_WITH_TIMEOUT(s.running(), 0, 3000);
            QTest::qWait(settleMs);
            QCOMPARE(s.seen->since(s.seen->seen.indexOf(expected.first())), expected);
            // The last frame stays, and the path names it.
            QCOMPARE(s.shown(), opening.last());
            QCOMPARE(s.w->Bildpfad, s.f.folder.file(opening.last()));
        } else {
            // The opening once, then the body, and the body again from its start.
            const QStringList expected = withoutRepeats(opening + body + body.mid(0, 2));
            QTRY_VERIFY_WITH_TIMEOUT(s.seen->seen.size() >= expected.size() + 1, 5000);
            const qsizetype first = s.seen->seen.indexOf(expected.first());
            QVERIFY(first >= 0);
            QCOMPARE(s.seen->seen.mid(first, expected.size()), expected);
            QCOMPARE(s.running(), 1);
            QCOMPARE(s.w->Bildstopp, 0);
        }
        QVERIFY(s.f.dialogs->calls.isEmpty());
    }

    // Leaving a loop clears the area at once; no further frame follows.
    void leavingALoop_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("bodyFrame"); // a frame of the loop body
        QTest::addColumn<QString>("to");

        QTest::newRow("width to the customer") << "Breite" << "101aks.bmp" << QString::fromUtf8("Straße");
        QTest::newRow("altitude to the gutter") << "Combo5" << "Wasserb.bmp" << "Combo1";
        QTest::newRow("wall height to the remarks") << "H2" << "131ukw.bmp" << "Bemerkung";
    }

    void leavingALoop()
    {
        QFETCH(QString, field);
        QFETCH(QString, bodyFrame);
        QFETCH(QString, to);

        Scene s;
        s.enter(field);
        QVERIFY(s.waitFor(bodyFrame));

        s.enter(to);
        QCOMPARE(s.shown(), QString());
        QCOMPARE(s.w->Bildstopp, 1);
        const qsizetype left = s.seen->seen.size();
        QTRY_COMPARE_WITH_TIMEOUT(s.running(), 0, 1000);
        QTest::qWait(settleMs);
        QCOMPARE(s.shown(), QString());
        for (const QString &painted : s.seen->since(left))
            QCOMPARE(painted, QString());
    }

    // The rest of an opening or of a once animation is still shown after the
    // field lost the focus, and its last frame stays.
    void leavingBeforeTheEnd_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("leaveAfter");
        QTest::addColumn<QStringList>("frames"); // the opening or the once frames
        QTest::addColumn<QString>("stays");

        QTest::newRow("depth opening") << "Tiefe" << "105.bmp" << numbered(102, 131) + QStringList{"131ikr1.bmp"}
                                       << "131ikr1.bmp";
        QTest::newRow("width opening") << "Breite" << "101.bmp" << QStringList{"101.bmp", "101aks1.bmp"}
                                       << "101aks1.bmp";
        QTest::newRow("glazing once") << "Combo2" << "PG03.wmf" << combo2Frames << "PG06.wmf";
    }

    void leavingBeforeTheEnd()
    {
        QFETCH(QString, field);
        QFETCH(QString, leaveAfter);
        QFETCH(QStringList, frames);
        QFETCH(QString, stays);

        Scene s;
        s.enter(field);
        QVERIFY(s.waitFor(leaveAfter));
        // The frames after the one shown when the focus leaves (the glazing
        // shows two frames twice: the later one is the one after leaveAfter).
        const QString current = s.shown();
        const QStringList rest = frames.mid(frames.indexOf(current, frames.indexOf(leaveAfter)) + 1);
        QVERIFY(!rest.isEmpty());
        s.enter(QStringLiteral("Bauherr"));
        QCOMPARE(s.shown(), QString());
        const qsizetype left = s.seen->seen.size();

        QTRY_COMPARE_WITH_TIMEOUT(s.running(), 0, 3000);
        QTest::qWait(settleMs);
        QCOMPARE(s.shown(), stays);
        QStringList painted = s.seen->since(left);
        painted.removeAll(QString());
        QCOMPARE(painted, withoutRepeats(rest));
        QCOMPARE(s.w->Bildstopp, 1);
    }

    // A choice in the list stops its loop after the current pause; the frame
    // stays until the list loses the focus.
    void choosingAnItemEndsTheLoop()
    {
        Scene s;
        s.w->Feldteilung->setValue(0); // in equal-pane mode the choice sends the focus to the count
        s.enter(QStringLiteral("Combo6"));
        QVERIFY(s.waitFor(QStringLiteral("PGS050.bmp")));
        QVERIFY(chooseItem(s.w->Combo6, s.w->Combo6->itemText(1)));
        QCOMPARE(s.w->Bildstopp, 1);

        QTRY_COMPARE_WITH_TIMEOUT(s.running(), 0, 1000);
        const QString last = s.shown();
        QVERIFY2(combo6Frames.contains(last), qPrintable(last + " / " + s.seen->seen.join(u' ')));
        QTest::qWait(settleMs);
        QCOMPARE(s.shown(), last);
        QCOMPARE(focusedName(s.w), QStringLiteral("Combo6"));

        // After a popup the offscreen platform moves Qt's focus no more; the
        // program moves it, which raises the same focus handlers.
        s.w->Bauherr->setFocus();
        QCOMPARE(focusedName(s.w), QStringLiteral("Bauherr"));
        QCOMPARE(s.shown(), QString());
    }

    // A second animated field plays at once; the first one waits until the
    // second has ended and then goes on where it stopped.
    void fromOneAnimatedFieldToTheNext_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("leaveFirstAfter");
        QTest::addColumn<QStringList>("firstFrames"); // what it shows after that without a test
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("secondFrames"); // the last one is in its loop

        // A loop finds the stop flag set and ends without another frame.
        QTest::newRow("loop to loop") << "Breite" << "101aks.bmp" << QStringList() << "Tiefe"
                                      << numbered(102, 131) + QStringList{"131ikr1.bmp", "131ikr.bmp"};
        // A loop in its opening shows the rest of the opening first.
        QTest::newRow("opening to loop") << "Breite" << "101.bmp" << QStringList{"101.bmp", "101aks1.bmp"} << "H2"
                                         << QStringList{"131.bmp", "131ukw1.bmp", "131ukw.bmp"};
        // A once animation shows the rest of its frames.
        QTest::newRow("once to loop") << "Combo2" << "PG02.wmf" << combo2Frames << "Breite"
                                      << QStringList{"101.bmp", "101aks1.bmp", "101aks.bmp"};
    }

    void fromOneAnimatedFieldToTheNext()
    {
        QFETCH(QString, first);
        QFETCH(QString, leaveFirstAfter);
        QFETCH(QStringList, firstFrames);
        QFETCH(QString, second);
        QFETCH(QStringList, secondFrames);

        Scene s;
        s.enter(first);
        QVERIFY(s.waitFor(leaveFirstAfter));
        const QString current = s.shown();
        const QStringList firstAfterwards =
            firstFrames.mid(firstFrames.indexOf(current, firstFrames.indexOf(leaveFirstAfter)) + 1);
        const QString stays = firstFrames.isEmpty() ? QString() : firstFrames.last();
        const qsizetype entered = s.seen->seen.size();
        s.enter(second);
        QCOMPARE(s.running(), 2);
        QCOMPARE(s.w->Bildstopp, 0);

        // While the second runs, only its frames are painted.
        QVERIFY(s.waitFor(secondFrames.last(), entered));
        QStringList painted = s.seen->since(entered);
        painted.removeAll(QString());
        QVERIFY(painted.size() >= 2);
        for (const QString &p : painted)
            QVERIFY2(secondFrames.contains(p), qPrintable(painted.join(u' ')));
        QCOMPARE(s.running(), 2);

        s.enter(QStringLiteral("Bauherr"));
        const qsizetype left = s.seen->seen.size();
        QTRY_COMPARE_WITH_TIMEOUT(s.running(), 0, 3000);
        QTest::qWait(settleMs);
        painted = s.seen->since(left);
        painted.removeAll(QString());
        QCOMPARE(painted, withoutRepeats(firstAfterwards));
        QCOMPARE(s.shown(), stays);
    }

    // Going back and forth between animated fields many times neither fails
    // nor leaves an animation behind once the focus rests elsewhere.
    void manyMovesBetweenAnimatedFields()
    {
        Scene s({QStringLiteral("DEU.txt")}, 0.05);
        const QStringList fields = {"Combo5", "Combo6", "Combo3", "Combo8"};
        for (int i = 0; i < 2000; ++i)
            s.enter(fields.at(i % fields.size()));
        QCOMPARE(s.running(), 2000); // each one waits for the next
        QCOMPARE(s.w->Bildstopp, 0);
        s.enter(QStringLiteral("Bauherr"));
        QTRY_COMPARE_WITH_TIMEOUT(s.running(), 0, 1000);
        QCOMPARE(s.shown(), QString());
        QCOMPARE(s.w->Bildstopp, 1);
        QVERIFY(kova::lastUntrappedError().isEmpty());
    }

    // A frame that is missing or no picture ends the animation silently there.
    void aMissingFrameEndsTheAnimation_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("garbage"); // a file that is no picture instead of none
        QTest::addColumn<QString>("stays");

        QTest::newRow("width, first loop frame") << "Breite" << "101aks.bmp" << false << "101aks1.bmp";
        QTest::newRow("depth, opening") << "Tiefe" << "115.bmp" << false << "114.bmp";
        QTest::newRow("glazing, once") << "Combo2" << "PG04.wmf" << false << "PG03.wmf";
        QTest::newRow("pane height, no picture") << "Combo6" << "PGS050.bmp" << true << "PGS060.bmp";
        QTest::newRow("altitude, first frame") << "Combo5" << "Wasser.bmp" << false << "";
    }

    void aMissingFrameEndsTheAnimation()
    {
        QFETCH(QString, field);
        QFETCH(QString, missing);
        QFETCH(bool, garbage);
        QFETCH(QString, stays);

        QStringList frames = allFrames();
        frames.removeAll(missing);
        Scene s({QStringLiteral("DEU.txt")}, 0.15, frames);
        if (garbage)
            s.f.folder.write(missing, "no picture at all");
        const int stopFlagBefore = s.w->Bildstopp;

        s.enter(field);
        QTRY_COMPARE_WITH_TIMEOUT(s.running(), 0, 3000);
        QTest::qWait(settleMs);
        QCOMPARE(s.shown(), stays);
        QCOMPARE(s.w->Bildpfad, s.f.folder.file(missing));
        // A loop leaves the flag as it set it; a once animation does not touch it.
        QCOMPARE(s.w->Bildstopp, field == QStringLiteral("Combo2") ? stopFlagBefore : 0);
        QVERIFY(s.f.dialogs->calls.isEmpty());
        QVERIFY(kova::lastUntrappedError().isEmpty());
        QCOMPARE(focusedName(s.w), field);
    }

    // A first frame that fails keeps what the area showed before.
    void aMissingFirstFrameKeepsThePicture()
    {
        QStringList frames = allFrames();
        frames.removeAll(QStringLiteral("101.bmp"));
        Scene s({QStringLiteral("DEU.txt")}, 0.15, frames);
        s.enter(QStringLiteral("Combo2"));
        s.enter(QStringLiteral("Bauherr")); // the glazing animation goes on to its end
        QTRY_COMPARE_WITH_TIMEOUT(s.running(), 0, 3000);
        QCOMPARE(s.shown(), QStringLiteral("PG06.wmf"));

        s.enter(QStringLiteral("Breite"));
        QCOMPARE(s.running(), 0);
        QTest::qWait(settleMs);
        QCOMPARE(s.shown(), QStringLiteral("PG06.wmf"));
    }

    // The snow-zone and wind-zone lists show a map tile drawn anew in every pass.
    void mapTiles_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<QString>("tilePrefix");

        QTest::newRow("snow zones, German") << "Combo3" << QStringList{"DEU.txt"} << "Deut";
        QTest::newRow("snow zones, Polish") << "Combo3" << QStringList{"POL.txt"} << "POLEN";
        QTest::newRow("wind zones, both: Polish") << "Combo8" << QStringList{"DEU.txt", "POL.txt"} << "POLEN";
    }

    void mapTiles()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, markers);
        QFETCH(QString, tilePrefix);

        Scene s(markers, 0.1);
        s.enter(field);
        QTest::qWait(600); // some ten passes
        QStringList painted = s.seen->seen;
        painted.removeAll(QString());
        QVERIFY(painted.size() >= 3);
        const QStringList expected = tiles(tilePrefix);
        for (const QString &p : painted)
            QVERIFY2(expected.contains(p), qPrintable(p));
        painted.removeDuplicates();
        QVERIFY2(painted.size() >= 3, qPrintable(painted.join(u' '))); // drawn, not fixed
        QCOMPARE(s.running(), 1);

        s.enter(QStringLiteral("Bauherr"));
        QTRY_COMPARE_WITH_TIMEOUT(s.running(), 0, 1000);
        QCOMPARE(s.shown(), QString());
    }

    // Without a country marker the tile is the picture loaded last, or none.
    void mapTilesWithoutACountry()
    {
        Scene s({}, 0.1);
        s.enter(QStringLiteral("Combo3"));
        QTest::qWait(settleMs);
        QCOMPARE(s.running(), 1);
        QCOMPARE(s.shown(), QString());
        QCOMPARE(s.w->Bildpfad, QString());

        // The width's loop sets the path; the snow zones show that picture again.
        s.enter(QStringLiteral("Breite"));
        QVERIFY(s.waitFor(QStringLiteral("101aks.bmp")));
        s.enter(QStringLiteral("Combo8"));
        const QString path = s.w->Bildpfad;
        QTRY_COMPARE_WITH_TIMEOUT(s.shown(), QFileInfo(path).fileName(), 1000);
        QTest::qWait(settleMs);
        QCOMPARE(s.shown(), QFileInfo(path).fileName());
        QCOMPARE(s.w->Bildpfad, path);
        QVERIFY(s.running() >= 1);
    }

    // In equal-pane mode leaving the gutter height sends the focus on to the
    // width or the count; the help of that box runs, it is not stopped with
    // the help of the gutter height.
    void leavingTheGutterHeightInEqualPaneMode_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("frames"); // painted after leaving, in order
        QTest::addColumn<int>("stopFlag");

        QTest::newRow("no width: the width's loop")
            << "" << "Breite" << QStringList{"101.bmp", "101aks1.bmp", "101aks.bmp", "101aks1.bmp"} << 0;
        QTest::newRow("width: the count's pictures") << "5000" << "Anzahlfelder" << anzahlfelderFrames << 1;
    }

    void leavingTheGutterHeightInEqualPaneMode()
    {
        QFETCH(QString, width);
        QFETCH(QString, focus);
        QFETCH(QStringList, frames);
        QFETCH(int, stopFlag);

        Scene s;
        QCOMPARE(s.w->Feldteilung->value(), 1);
        s.w->Breite->setText(width);
        s.enter(QStringLiteral("H1"));
        QVERIFY(s.waitFor(QStringLiteral("131ukr.bmp")));
        const qsizetype left = s.seen->seen.size();
        s.enter(QStringLiteral("Combo1"));
        QCOMPARE(focusedName(s.w), focus);

        QStringList painted;
        QTRY_VERIFY_WITH_TIMEOUT((painted = s.seen->since(left), painted.removeAll(QString()), painted.size()) >=
                                     frames.size(),
                                 3000);
        QCOMPARE(painted.mid(0, frames.size()), frames);
        QCOMPARE(s.w->Bildstopp, stopFlag);
    }

    // Keystrokes and handlers run while the loop pauses; the loop goes on.
    void theWindowStaysUsable()
    {
        Scene s;
        s.w->Tiefe->setText(QStringLiteral("3000"));
        s.w->H2->setText(QStringLiteral("2800"));
        s.w->H1->setText(QStringLiteral("2200"));
        s.enter(QStringLiteral("Breite"));
        QVERIFY(s.waitFor(QStringLiteral("101aks.bmp")));
        QTest::keyClicks(s.w->Breite, QStringLiteral("5000"));
        QCOMPARE(s.w->Breite->text(), QStringLiteral("5000"));
        QVERIFY(!s.w->Neigungswinkel->text().isEmpty()); // the width's change handler ran

        const qsizetype typed = s.seen->seen.size();
        QVERIFY(s.waitFor(QStringLiteral("101aks1.bmp"), typed));
        QVERIFY(s.waitFor(QStringLiteral("101aks.bmp"), typed));
    }

    // Closing the window during a pause asks; declining lets the loop go on.
    void closingDeclinedDuringAPause()
    {
        Scene s;
        s.enter(QStringLiteral("Combo5"));
        QVERIFY(s.waitFor(QStringLiteral("Wassera.bmp")));
        s.f.dialogs->script(kova::Answer::No);
        s.w->close();
        QCOMPARE(s.f.dialogs->messages().size(), 1);
        QCOMPARE(s.f.programEnds, 0);
        QVERIFY(s.w->isVisible());
        const qsizetype declined = s.seen->seen.size();
        QVERIFY(s.waitFor(QStringLiteral("Wasser1.bmp"), declined));
        QCOMPARE(s.running(), 1);
    }
};

QTEST_MAIN(TestHelpAnimations)
#include "tst_help_animations.moc"
