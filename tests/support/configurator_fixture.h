#pragma once
// The configurator created in-process on a temporary data folder, with
// scripted dialogs and a recorded program end.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <memory>

#include "configurator/frame/aufmass_kova_1.h"
#include "scripted_dialogs.h"
#include "test_data_folder.h"

class ConfiguratorFixture {
public:
    ConfiguratorFixture();
    ~ConfiguratorFixture();

    TestDataFolder folder;
    ScriptedDialogs *dialogs = nullptr;
    std::unique_ptr<Aufmass_Kova_1> window;
    int programEnds = 0; // how often the program asked to end

    // Creates the main window (start-up runs); shows and activates it when asked.
    Aufmass_Kova_1 &start(bool show = false);

    template <typename T> T *find(const QString &name) const
    {
        T *found = window->findChild<T *>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
    QAction *action(const QString &name) const { return find<QAction>(name); }
    QMenu *menu(const QString &name) const { return find<QMenu>(name); }
    // Chooses a menu item as the user does.
    void choose(const QString &item) const;
};

// Pins the German locale for formats.
void pinGermanLocale();
