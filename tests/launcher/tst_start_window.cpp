// The start window as the user sees it: caption, buttons and background by the
// screen's twips per pixel, the hidden sibling buttons, the focus, and the
// tooltip above the configurator's button.
#include "launcher_fixture.h"

namespace {

QColor pixelAt(QWidget &window, QPoint pos)
{
    return window.grab().toImage().pixelColor(pos);
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TstStartWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void captionAndName();
    void buttonsByScreen_data();
    void buttonsByScreen();
    void backgroundByScreen_data();
    void backgroundByScreen();
    void windowWithoutItsBackground_data();
    void windowWithoutItsBackground();
    void hiddenButtonsCannotBeReached_data();
    void hiddenButtonsCannotBeReached();
    void firstButtonHoldsTheFocus();
    void tooltipAboveTheButton_data();
    void tooltipAboveTheButton();
};

void TstStartWindow::cleanup()
{
    kova::installDialogService(nullptr);
}

void TstStartWindow::captionAndName()
{
    LauncherFolder folder;
    Plenavo w(folder.path(), 15.0);
    QCOMPARE(w.objectName(), QStringLiteral("Plenavo"));
    const QString caption = w.windowTitle();
    QCOMPARE(caption.size(), 65);
    QVERIFY(caption.startsWith(u"Plenavo - Übersicht"_qs + QString(32, u' ')));
    QVERIFY(caption.endsWith(QStringLiteral(" Tervalind GmbH")));
}

void TstStartWindow::buttonsByScreen_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<QPoint>("picture1Pos");
    QTest::addColumn<QSize>("grownSize"); // Picture1 to Picture6
    QTest::addColumn<QSize>("picture7Size");
    QTest::addColumn<int>("clientWidth");
    // 1260 x 885 twips; on large fonts 1575 x 1106.25 twips.
    QTest::newRow("normal fonts") << 15.0 << QPoint(12, 428) << QSize(84, 59) << QSize(84, 59) << 636;
    QTest::newRow("large fonts") << 12.0 << QPoint(15, 534) << QSize(131, 92) << QSize(105, 74) << 795;
}

void TstStartWindow::buttonsByScreen()
{
    QFETCH(double, twipsPerPixel);
    QFETCH(QPoint, picture1Pos);
    QFETCH(QSize, grownSize);
    QFETCH(QSize, picture7Size);
    QFETCH(int, clientWidth);
    LauncherFolder folder;
    auto w = openLauncher(folder, twipsPerPixel);
    QVERIFY(w);
    QCOMPARE(w->width(), clientWidth);
    QCOMPARE(child<QWidget>(*w, "Picture1")->pos(), picture1Pos);
    for (const char *name : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6"}) {
        auto *button = child<QWidget>(*w, name);
        QVERIFY2(button, name);
        QCOMPARE(button->size(), grownSize);
    }
    QCOMPARE(child<QWidget>(*w, "Picture7")->size(), picture7Size);
    // Every button lies wholly inside the window, grown ones included.
    for (QWidget *button : w->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^Picture[1-7]$"))))
        QVERIFY2(w->rect().contains(button->geometry()),
                 qPrintable(button->objectName() + u' ' + describe(button->geometry()) + QStringLiteral(" in ") + describe(w->rect())));
}

void TstStartWindow::backgroundByScreen_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<QColor>("background");
    QTest::newRow("96 dpi: Wg7.bmp") << 15.0 << normalFontColour;
    QTest::newRow("72 dpi: Wg7.bmp") << 20.0 << normalFontColour;
    QTest::newRow("120 dpi: wg6.bmp") << 12.0 << largeFontColour;
    QTest::newRow("100 dpi: wg6.bmp") << 14.4 << largeFontColour;
}

void TstStartWindow::backgroundByScreen()
{
    QFETCH(double, twipsPerPixel);
    QFETCH(QColor, background);
    LauncherFolder folder; // pictures of 40 x 30 pixels
    auto w = openLauncher(folder, twipsPerPixel);
    QVERIFY(w);
    QCOMPARE(pixelAt(*w, QPoint(5, 5)), background);
    QCOMPARE(pixelAt(*w, QPoint(39, 29)), background);
    // At its own size from the top-left corner, not stretched.
    QCOMPARE(pixelAt(*w, QPoint(45, 35)), w->palette().color(QPalette::Window));
}

void TstStartWindow::windowWithoutItsBackground_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<QStringList>("files");     // written into the launcher's folder
    QTest::addColumn<bool>("backgroundShows");  // in the colour of the normal-font picture
    QTest::newRow("no picture") << 15.0 << QStringList{} << false;
    QTest::newRow("normal fonts, only wg6.bmp") << 15.0 << QStringList{"wg6.bmp"} << false;
    QTest::newRow("large fonts, only Wg7.bmp") << 12.0 << QStringList{"Wg7.bmp"} << false;
    QTest::newRow("unreadable Wg7.bmp") << 15.0 << QStringList{"Wg7.bmp:garbage"} << false;
    QTest::newRow("empty Wg7.bmp") << 15.0 << QStringList{"Wg7.bmp:empty"} << false;
    QTest::newRow("WG7.BMP in other letter case") << 15.0 << QStringList{"WG7.BMP"} << true;
    QTest::newRow("WG6.BMP in other letter case") << 12.0 << QStringList{"WG6.BMP"} << true;
}

void TstStartWindow::windowWithoutItsBackground()
{
    QFETCH(double, twipsPerPixel);
    QFETCH(QStringList, files);
    QFETCH(bool, backgroundShows);
    LauncherFolder folder(false);
    for (const QString &entry : files) {
        const QString name = entry.section(u':', 0, 0);
        const QString kind = entry.section(u':', 1);
        if (kind.isEmpty()) {
            folder.addPicture(name, normalFontColour);
            continue;
        }
        QFile file(folder.file(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("garbage"))
            file.write("BM this is no picture at all");
    }
    auto *dialogs = RecordingDialogs::install();
    EndRecorder end;
    auto w = openLauncher(folder, twipsPerPixel);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QCOMPARE(pixelAt(*w, QPoint(5, 5)),
             backgroundShows ? normalFontColour : w->palette().color(QPalette::Window));
    QVERIFY(child<QWidget>(*w, "Picture1")->isVisible());
    QVERIFY(dialogs->boxes.isEmpty());
    QCOMPARE(end.ends, 0);
}

void TstStartWindow::hiddenButtonsCannotBeReached_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("left"); // twips
    QTest::newRow("Picture2") << "Picture2" << "Kova2/Kova2" << 1500;
    QTest::newRow("Picture3") << "Picture3" << "Kova3/Kova3" << 2820;
    QTest::newRow("Picture4") << "Picture4" << "Kova4/Kova4" << 4140;
    QTest::newRow("Picture5") << "Picture5" << "Kova6/Kova6" << 5460;
    QTest::newRow("Picture6") << "Picture6" << "Kova9/Kova9" << 6780;
    QTest::newRow("Picture7") << "Picture7" << "Vordach/Vordach" << 8100;
}

void TstStartWindow::hiddenButtonsCannotBeReached()
{
    QFETCH(QString, button);
    QFETCH(QString, program);
    QFETCH(int, left);
    LauncherFolder folder;
    folder.addStandIn(program);
    auto *dialogs = RecordingDialogs::install();
    EndRecorder end;
    auto w = openLauncher(folder);
    QVERIFY(w);
    auto *hidden = w->findChild<QWidget *>(button);
    QVERIFY(hidden);
    QVERIFY(hidden->isHidden());

    // Where the button is stored, the pointer meets the bare window.
    const QPoint spot(twipsToPixels(left + 600, 15.0), twipsToPixels(6413 + 400, 15.0));
    QTest::mouseMove(w->windowHandle(), spot);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, spot);
    QTest::qWait(400);
    QVERIFY(folder.starts(program).isEmpty());
    QVERIFY(dialogs->boxes.isEmpty());
    QCOMPARE(end.ends, 0);
    QVERIFY(child<QWidget>(*w, "TxtToolTip")->isHidden());
    QVERIFY(hidden->isHidden());
}

void TstStartWindow::firstButtonHoldsTheFocus()
{
    LauncherFolder folder;
    auto w = openLauncher(folder);
    QVERIFY(w);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(*w, "Picture1"));

    QStringList chain;
    QWidget *first = child<QWidget>(*w, "Picture1");
    QWidget *next = first;
    do {
        if (next->objectName().startsWith(u"Picture") || next->objectName() == u"TxtToolTip")
            chain << next->objectName();
        next = next->nextInFocusChain();
    } while (next != first && chain.size() < 20);
    QCOMPARE(chain, (QStringList{"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6",
                                 "TxtToolTip", "Picture7"}));
}

void TstStartWindow::tooltipAboveTheButton_data()
{
    QTest::addColumn<double>("twipsPerPixel");
    QTest::newRow("normal fonts") << 15.0;
    QTest::newRow("large fonts, grown button") << 12.0;
}

void TstStartWindow::tooltipAboveTheButton()
{
    QFETCH(double, twipsPerPixel);
    LauncherFolder folder;
    auto w = openLauncher(folder, twipsPerPixel);
    QVERIFY(w);
    auto *button = child<QWidget>(*w, "Picture1");
    auto *box = child<kova::TextBox>(*w, "TxtToolTip");
    QVERIFY(box->isHidden());

    moveOnto(button, QPoint(10, 10));
    QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), 1000);
    QCOMPARE(box->text(), QStringLiteral("Pultdach"));
    QCOMPARE(box->backColor(), QColor(0, 255, 0));
    // 275 twips right of the button's Left, its lower edge just inside the button's upper edge.
    QCOMPARE(box->x() - button->x(), twipsToPixels(275, twipsPerPixel));
    QCOMPARE(box->y(), button->y() - twipsToPixels(275, twipsPerPixel));
    QVERIFY2(box->y() < button->y() && box->geometry().bottom() >= button->y(), qPrintable(describe(box->geometry())));
    QVERIFY(box->width() >= twipsToPixels(700, twipsPerPixel));
    const QRect place = box->geometry();

    // Over the bare window the box hides; back over the button it shows again.
    QTest::mouseMove(w->windowHandle(), QPoint(w->width() / 2, w->height() / 2));
    QVERIFY(box->isHidden());
    QVERIFY(!child<kova::Timer>(*w, "Timer1")->isEnabled());
    moveOnto(button, QPoint(20, 20));
    QTRY_VERIFY_WITH_TIMEOUT(box->isVisible(), 1000);
    QCOMPARE(box->geometry(), place);
}

QTEST_MAIN(TstStartWindow)
#include "tst_start_window.moc"
