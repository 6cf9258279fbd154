#include "configurator_fixture.h"

#include <QLocale>

#include "common/print_page.h"
#include "common/program_end.h"

ConfiguratorFixture::ConfiguratorFixture()
{
    dialogs = installScriptedDialogs();
    // Each fixture is a new run of the program: no printer chosen yet.
    kova::forgetPrinterChoice();
    kova::setProgramEnd([this] { ++programEnds; });
}

ConfiguratorFixture::~ConfiguratorFixture()
{
    window.reset();
    kova::setProgramEnd([] {});
    kova::installDialogService(nullptr);
}

Aufmass_Kova_1 &ConfiguratorFixture::start(bool show)
{
    window = std::make_unique<Aufmass_Kova_1>(folder.programFolder());
    if (show) {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the main window did not become active");
    }
    return *window;
}

void ConfiguratorFixture::choose(const QString &item) const
{
    QAction *a = action(item);
    QVERIFY2(a, qPrintable(item));
    QVERIFY2(a->isEnabled(), qPrintable(item + QStringLiteral(" is disabled")));
    a->trigger();
}

void pinGermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
