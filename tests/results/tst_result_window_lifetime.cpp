// The windows that the main window opens beside it, over a long session: each
// opened and closed by its close box again and again leaves nothing behind in
// the logical focus of the windows, and those still open when the main window
// goes are deleted with it.
#include <QtTest>

#include "common/control.h"
#include "configurator/frame/infoabout.h"
#include "configurator/results/biegung.h"
#include "configurator/results/grafik.h"
#include "configurator/results/wa_pruefung.h"
#include "support/configurator_fixture.h"
#include "support/desktop_screens.h"
#include "support/typed_roof.h"

using namespace scenario;

namespace {

constexpr int rounds = 200;

// The roof of the statics scenarios with its rafter and column, without a
// customer name, so that coming back to the main window blanks nothing.
bool chooseTheRoof(Aufmass_Kova_1 &w)
{
    if (!typeRoof(w))
        return false;
    chooseItem(w.Combo7, QStringLiteral("749817"));
    chooseItem(w.Combo2, QStringLiteral("10 mm"));
    return chooseItem(w.Combo7, QStringLiteral("749817")) && chooseItem(w.ComboStuetze, QStringLiteral("Alurohr 100/100/4"));
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestResultWindowLifetime : public QObject {
    Q_OBJECT

    std::unique_ptr<ConfiguratorFixture> f;

    // Opens the window of the row as the user does and returns it.
    QWidget *open(const QString &which)
    {
        Aufmass_Kova_1 &w = *f->window;
        if (which == u"Biegung") {
            f->choose(QStringLiteral("BiegungT"));
            return w.biegungWindow;
        }
        if (which == u"Grafik") {
            QTest::mouseClick(w.Command2, Qt::LeftButton);
            return w.grafikWindow;
        }
        if (which == u"WA_Pr\u00FCfung") {
            QTest::mouseClick(w.Command1, Qt::LeftButton);
            return w.waPruefungWindow;
        }
        if (which == u"3-D view") {
            f->choose(QStringLiteral("ansicht3d"));
            return w.Ansicht3DFenster;
        }
        f->choose(QStringLiteral("about"));
        return w.aboutWindow();
    }

private slots:
    void initTestCase()
    {
        desktop::filterPlatformNotes();
        pinGermanLocale();
    }
    void init()
    {
        f = std::make_unique<ConfiguratorFixture>();
        f->folder.touch({QStringLiteral("DEU.txt")});
        f->start(true);
        QVERIFY(chooseTheRoof(*f->window));
        f->dialogs->clearCalls();
    }
    void cleanup() { f.reset(); }

    void openedAndClosedAgainAndAgain_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("takesTheFocus"); // a control of it takes the focus when it opens
        QTest::newRow("Biegung") << "Biegung" << true;
        QTest::newRow("Grafik") << "Grafik" << false;
        QTest::newRow("WA_Pr\u00FCfung") << "WA_Pr\u00FCfung" << true;
        QTest::newRow("3-D view") << "3-D view" << false;
        QTest::newRow("about box") << "about box" << false;
    }
    void openedAndClosedAgainAndAgain()
    {
        QFETCH(QString, which);
        QFETCH(bool, takesTheFocus);
        settle();
        const std::size_t before = kova::FocusTracker::rememberedWindows();
        for (int round = 0; round < rounds; ++round) {
            QPointer<QWidget> window = open(which);
            QVERIFY2(window && window->isVisible(), qPrintable(QStringLiteral("round %1: no window").arg(round)));
            settle();
            if (takesTheFocus)
                QCOMPARE(kova::FocusTracker::rememberedWindows(), before + 1);
            window->close(); // the close box unloads it
            settle();
            QVERIFY2(!window, qPrintable(QStringLiteral("round %1: still loaded").arg(round)));
            QApplication::setActiveWindow(f->window.get());
            settle();
        }
        QCOMPARE(kova::FocusTracker::rememberedWindows(), before);
        QVERIFY(f->dialogs->messages().isEmpty());
    }

    // Windows still open when the program ends go with the main window.
    void openWindowsGoWithTheMainWindow()
    {
        QList<QPointer<QWidget>> windows;
        for (const char16_t *which : {u"Biegung", u"Grafik", u"WA_Pr\u00FCfung", u"3-D view", u"about box"}) {
            windows << open(QString::fromUtf16(which));
            QVERIFY(windows.last());
        }
        settle();
        f->window.reset();
        settle();
        for (const QPointer<QWidget> &window : windows)
            QVERIFY(!window);
    }
};

QTEST_MAIN(TestResultWindowLifetime)
#include "tst_result_window_lifetime.moc"
