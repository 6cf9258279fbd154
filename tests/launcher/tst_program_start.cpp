// Starting the configurator from the start window: the stand-in program in
// <folder>/Kova1/Kova1 runs, the launcher ends or, after Shift, minimises;
// a missing or unstartable program gives a warning and changes nothing.
#include "launcher_fixture.h"

namespace {

const QString configurator = QStringLiteral("Kova1/Kova1");

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Waits until the stand-in has written `count` starts, then a little longer to
// see that no further start follows.
bool startsSettleAt(const LauncherFolder &folder, qsizetype count)
{
    if (count > 0 && !QTest::qWaitFor([&] { return folder.starts(configurator).size() >= count; }, 5000))
        return false;
    QTest::qWait(400);
    return folder.starts(configurator).size() == count;
}

} // namespace

Q_DECLARE_METATYPE(QList<KeyPress>)

class TstProgramStart : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void clickStartsTheConfiguratorAndEndsTheLauncher();
    void keyPressesBeforeTheClick_data();
    void keyPressesBeforeTheClick();
    void secondClickAfterMinimisingEndsTheLauncher();
    void mouseActions_data();
    void mouseActions();
    void programThatCannotStart_data();
    void programThatCannotStart();
    void closingTheWindowEndsTheLauncher();
};

void TstProgramStart::cleanup()
{
    kova::installDialogService(nullptr);
}

void TstProgramStart::clickStartsTheConfiguratorAndEndsTheLauncher()
{
    LauncherFolder folder;
    folder.addStandIn(configurator);
    auto *dialogs = RecordingDialogs::install();
    EndRecorder end;
    auto w = openLauncher(folder);
    QVERIFY(w);

    clickOn(child<QWidget>(*w, "Picture1"));
    QVERIFY(startsSettleAt(folder, 1));
    // No arguments, and the launcher's own working directory.
    QCOMPARE(folder.starts(configurator).first(), QStringLiteral("0 ") + QDir::current().canonicalPath());
    QCOMPARE(end.ends, 1);
    QVERIFY(!w->isMinimized());
    QVERIFY(dialogs->boxes.isEmpty());
}

void TstProgramStart::keyPressesBeforeTheClick_data()
{
    QTest::addColumn<QList<KeyPress>>("keys");
    QTest::addColumn<bool>("minimises");
    const auto none = Qt::NoModifier;
    QTest::newRow("no key") << QList<KeyPress>{} << false;
    QTest::newRow("Shift key") << QList<KeyPress>{{Qt::Key_Shift, Qt::ShiftModifier}} << true;
    QTest::newRow("Shift key, modifier not reported") << QList<KeyPress>{{Qt::Key_Shift, none}} << true;
    QTest::newRow("Shift+A") << QList<KeyPress>{{Qt::Key_A, Qt::ShiftModifier}} << true;
    QTest::newRow("Ctrl+Shift")
        << QList<KeyPress>{{Qt::Key_Control, Qt::ControlModifier},
                           {Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier}}
        << false;
    QTest::newRow("Shift, then Ctrl with Shift held")
        << QList<KeyPress>{{Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier}}
        << false;
    QTest::newRow("Alt+Shift") << QList<KeyPress>{{Qt::Key_Shift, Qt::AltModifier | Qt::ShiftModifier}} << false;
    QTest::newRow("Shift, then a plain key") << QList<KeyPress>{{Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_A, none}}
                                             << false;
    QTest::newRow("plain key, then Shift") << QList<KeyPress>{{Qt::Key_A, none}, {Qt::Key_Shift, Qt::ShiftModifier}}
                                           << true;
}

void TstProgramStart::keyPressesBeforeTheClick()
{
    QFETCH(QList<KeyPress>, keys);
    QFETCH(bool, minimises);
    LauncherFolder folder;
    folder.addStandIn(configurator);
    RecordingDialogs::install();
    EndRecorder end;
    auto w = openLauncher(folder);
    QVERIFY(w);
    auto *picture1 = child<QWidget>(*w, "Picture1");
    QCOMPARE(QApplication::focusWidget(), picture1);

    moveOnto(picture1, QPoint(10, 10)); // the tooltip shows while the pointer rests there
    QTRY_VERIFY(child<QWidget>(*w, "TxtToolTip")->isVisible());
    for (const KeyPress &k : keys)
        QTest::keyClick(w->windowHandle(), k.key, k.modifiers);
    clickOn(picture1);

    QVERIFY(startsSettleAt(folder, 1));
    QCOMPARE(w->isMinimized(), minimises);
    QCOMPARE(end.ends, minimises ? 0 : 1);
    QCOMPARE(w->umschaltmerker(), qint16(0));
    if (minimises) {
        // A minimised launcher keeps no tooltip and no timer running.
        QVERIFY(!child<kova::Timer>(*w, "Timer1")->isEnabled());
        QVERIFY(child<QWidget>(*w, "TxtToolTip")->isHidden());
    }
}

void TstProgramStart::secondClickAfterMinimisingEndsTheLauncher()
{
    LauncherFolder folder;
    folder.addStandIn(configurator);
    RecordingDialogs::install();
    EndRecorder end;
    auto w = openLauncher(folder);
    QVERIFY(w);
    auto *picture1 = child<QWidget>(*w, "Picture1");

    QTest::keyClick(w->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    clickOn(picture1);
    QVERIFY(startsSettleAt(folder, 1));
    QVERIFY(w->isMinimized());
    QCOMPARE(end.ends, 0);

    w->showNormal();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    clickOn(picture1);
    QVERIFY(startsSettleAt(folder, 2));
    QCOMPARE(end.ends, 1);
    QVERIFY(!w->isMinimized());
}

void TstProgramStart::mouseActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("starts");
    QTest::newRow("click") << "click" << 1;
    QTest::newRow("double click") << "double" << 1;
    QTest::newRow("press on the button, release beside it") << "dragOff" << 0;
    QTest::newRow("right click") << "right" << 0;
}

void TstProgramStart::mouseActions()
{
    QFETCH(QString, action);
    QFETCH(int, starts);
    LauncherFolder folder;
    folder.addStandIn(configurator);
    RecordingDialogs::install();
    EndRecorder end;
    auto w = openLauncher(folder);
    QVERIFY(w);
    auto *picture1 = child<QWidget>(*w, "Picture1");
    QWindow *window = w->windowHandle();
    const QPoint centre = picture1->geometry().center();

    if (action == QLatin1String("click"))
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    else if (action == QLatin1String("double"))
        QTest::mouseDClick(window, Qt::LeftButton, {}, centre);
    else if (action == QLatin1String("dragOff")) {
        QTest::mousePress(window, Qt::LeftButton, {}, centre);
        QTest::mouseMove(window, QPoint(300, 200));
        QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(300, 200));
    } else
        QTest::mouseClick(window, Qt::RightButton, {}, centre);

    QVERIFY(startsSettleAt(folder, starts));
    QCOMPARE(end.ends, starts);
}

void TstProgramStart::programThatCannotStart_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("shiftFirst");
    QTest::newRow("no program folder") << "noFolder" << false;
    QTest::newRow("program folder without the program") << "emptyFolder" << false;
    QTest::newRow("program file not executable") << "notExecutable" << false;
    QTest::newRow("a folder in the program's place") << "folder" << false;
    QTest::newRow("missing program after Shift") << "noFolder" << true;
    QTest::newRow("unstartable program after Shift") << "notExecutable" << true;
}

void TstProgramStart::programThatCannotStart()
{
    QFETCH(QString, situation);
    QFETCH(bool, shiftFirst);
    LauncherFolder folder;
    const QString program = folder.file(configurator);
    if (situation == QLatin1String("emptyFolder"))
        QDir().mkpath(folder.file(QStringLiteral("Kova1")));
    else if (situation == QLatin1String("folder"))
        QDir().mkpath(program);
    else if (situation == QLatin1String("notExecutable")) {
        folder.addStandIn(configurator);
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    auto *dialogs = RecordingDialogs::install();
    EndRecorder end;
    auto w = openLauncher(folder);
    QVERIFY(w);

    if (shiftFirst)
        QTest::keyClick(w->windowHandle(), Qt::Key_Shift, Qt::ShiftModifier);
    clickOn(child<QWidget>(*w, "Picture1"));

    QCOMPARE(dialogs->boxes.size(), 1);
    const kova::MessageBoxRequest &box = dialogs->boxes.first();
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(program)), qPrintable(box.text));
    QCOMPARE(box.icon, kova::Icon::Warning);
    QCOMPARE(box.buttons, kova::Buttons::Ok);
    // The launcher stays open as it was.
    QCOMPARE(end.ends, 0);
    QVERIFY(w->isVisible());
    QVERIFY(!w->isMinimized());
    QCOMPARE(w->umschaltmerker(), qint16(shiftFirst ? 1 : 0));
    QVERIFY(startsSettleAt(folder, 0));
}

void TstProgramStart::closingTheWindowEndsTheLauncher()
{
    LauncherFolder folder;
    EndRecorder end;
    auto w = openLauncher(folder);
    QVERIFY(w);
    QVERIFY(w->close());
    QCOMPARE(end.ends, 1);
}

QTEST_MAIN(TstProgramStart)
#include "tst_program_start.moc"
