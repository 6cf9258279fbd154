// Timings of the configurator's main window: start-up, and the actions the
// user repeats all day (a keystroke in the width and in the depth box, a snow
// zone choice, a rafter choice, a move to another stored project, and a
// picture asked for in another letter case), each on a small data folder and
// on a large one. A real data folder holds thousands of pictures; no action
// may cost more because of them. Run with `make bench`.
//
//   small folder  the sample data folder reduced to the files these actions
//                 read: the marker "DEU.txt", the settings, the pictures of
//                 the gutter and of the two rafters (6 files), plus the
//                 project database the window creates
//   large folder  the whole sample data folder plus 5,000 extra pictures
//                 named as real pictures are ("x10000.bmp" ...)
//
// Both are temporary copies; the sample data folder stays untouched. The
// projects are entered as the user enters them: each value typed with the
// focus in its box and committed before the next box, so that no value waits
// when an action is timed (a command would commit it first, and could refuse
// and do nothing). Each timed action is checked to have done its work, by
// what that work writes and what would stay as it was without it:
//
//   width keystroke  the rafter list built anew, and the field count that the
//                    rafter statics work out from the width now typed
//   depth keystroke  the depth typed and a new pitch
//   snow zone        the zone in the record's box "Schneelastzone" and that
//                    zone's altitude classes offered
//   rafter choice    the rafter in the record's box "Träger", and the stress
//                    on the rafter gauge and the support spacing that this
//                    rafter showed before the timing, each unlike the other
//                    rafter's
//   record move      the other stored project shown
//
// The bench ends with status 3, naming the action, when one did not. Each
// action's median on the large folder must stay within 1.2 times its median
// on the small one, a keystroke below 0.1 ms; when one does not, the bench
// ends with status 2 and a last line for each of the two bounds that fell
// short: the data folder's, a fault of the program, or the keystroke's, a
// time of the machine that asks for a run on a quiet one.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/bench_verdict.h"
#include "common/dialogs.h"
#include "common/picture.h"
#include "configurator/frame/aufmass_kova_1.h"

namespace {

constexpr int extraPictures = 5000;
constexpr int rounds = 5;            // a window on each folder is made this often
constexpr int samplesPerRound = 40; // of each action on each window

// The files of the sample data folder that the measured actions read.
const QStringList smallFolderFiles{QStringLiteral("DEU.txt"),     QStringLiteral("KOVA1.INI"),
                                   QStringLiteral("P749545.wmf"), QStringLiteral("P74954539.wmf"),
                                   QStringLiteral("P749817.wmf"), QStringLiteral("P749818.wmf")};

// Answers every box with its first button and counts them, so that both
// folders can be seen to run through the same messages.
class CountingDialogs : public kova::DialogService {
public:
    int *count;
    explicit CountingDialogs(int *counter) : count(counter) {}
    kova::Answer messageBox(const kova::MessageBoxRequest &request) override
    {
        ++*count;
        switch (request.buttons) {
        case kova::Buttons::Ok:
        case kova::Buttons::OkCancel:
            return kova::Answer::Ok;
        case kova::Buttons::YesNo:
        case kova::Buttons::YesNoCancel:
            return kova::Answer::Yes;
        }
        return kova::Answer::Ok;
    }
    std::optional<QString> inputBox(const kova::InputBoxRequest &) override
    {
        ++*count;
        return std::nullopt;
    }
    void beep() override { ++*count; }
    kova::PrintDestination printSetup(const kova::PrintSetupRequest &) override { return kova::PrintDestination::Cancelled; }
    QString openFile(const QString &, const QString &) override { return {}; }
};

double elapsedMs(const QElapsedTimer &clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0.0 : ms[ms.size() / 2];
}

bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

// A data folder with the program folder "Kova1" below it.
std::unique_ptr<QTemporaryDir> makeDataFolder(bool large)
{
    auto dir = std::make_unique<QTemporaryDir>();
    const QDir target(dir->path());
    const QDir sample(QStringLiteral(KOVA_SAMPLE_DATA));
    target.mkdir(QStringLiteral("Kova1"));
    const QStringList files = large ? sample.entryList(QDir::Files) : smallFolderFiles;
    for (const QString &name : files) {
        if (!copyFile(sample.filePath(name), target.filePath(name))) {
            std::fprintf(stderr, "cannot copy %s from the sample data folder\n", qPrintable(name));
            return nullptr;
        }
    }
    if (large) {
        for (int i = 0; i < extraPictures; ++i) {
            QFile picture(target.filePath(QStringLiteral("x%1.bmp").arg(10000 + i)));
            if (!picture.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "cannot write the extra pictures\n");
                return nullptr;
            }
        }
    }
    return dir;
}

int filesIn(const QString &folder) { return static_cast<int>(QDir(folder).entryList(QDir::Files).size()); }

void choose(kova::ListBox *list, const char *item)
{
    if (!list->select(QString::fromUtf8(item)))
        std::fprintf(stderr, "no item \"%s\" in %s\n", item, qPrintable(list->objectName()));
}

template <typename Action> double timed(Action &&action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    return elapsedMs(clock);
}

struct Samples {
    std::vector<double> startUp, widthKey, depthKey, zone, rafter, move, pictureInOtherCase;
    int dialogs = 0;
    // How many of the timed actions did their work.
    int widthKeysWorkedOut = 0;
    int depthKeysThatMovedThePitch = 0;
    int zonesWithTheirClasses = 0;
    int raftersWithTheirStatics = 0;
    int movesToTheOtherProject = 0;
};

// The first item of a list as it stands; no longer valid once the list has
// been emptied, even when the same items are added again.
QPersistentModelIndex firstItem(const kova::ListBox *list) { return QPersistentModelIndex(list->model()->index(0, 0)); }

// Whether a list holds items that were added after `before` was taken from it.
bool builtAnew(const kova::ListBox *list, const QPersistentModelIndex &before)
{
    return !before.isValid() && list->listCount() > 0;
}

// The field count that the rafter statics work out with equal panes off: the
// width over the field width, rounded up.
QString fieldCountFor(const QString &width, const QString &fieldWidth)
{
    const QLocale locale;
    return locale.toString(std::ceil(locale.toDouble(width) / locale.toDouble(fieldWidth)));
}

// What a rafter choice shows of its own statics: the rafter in the box the
// documents read, its stress on the gauge and its support spacing.
struct RafterShown {
    QString rafter;
    double stress = 0;
    bool stressComputed = false;
    QString spacing;
    bool operator==(const RafterShown &) const = default;
    // Whether each of the three tells this rafter from the other one.
    bool differsThroughoutFrom(const RafterShown &other) const
    {
        return rafter != other.rafter && stress != other.stress && spacing != other.spacing;
    }
};

RafterShown rafterShown(const Aufmass_Kova_1 &w)
{
    return {w.Traeger->text(), w.Gauge1->value(), w.Gauge1->isComputed(), w.Stuetzweite->text()};
}

// The first box of the window whose typed value still waits to be committed;
// "" when none does. A command would commit it first and could refuse.
QString waitingBox(const Aufmass_Kova_1 &w)
{
    for (const kova::TextBox *box : w.findChildren<kova::TextBox *>()) {
        if (box->isPending())
            return box->objectName();
    }
    return {};
}

// Moves the focus into a box as a click into it does.
void clickInto(QWidget *box) { box->setFocus(Qt::MouseFocusReason); }

// Types into a box as the user does: a click into the box, the keys over what
// it holds, then Enter, which commits the value and moves the focus on.
void typeIn(kova::TextBox *box, const QString &text)
{
    clickInto(box);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A click on a check box where a click counts, as the user unticks it.
void click(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect clickable = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, clickable.center());
}

// A project as the user enters it.
struct Project {
    const char *customer;
    const char *width, *depth, *wallHeight, *gutterHeight;
    const char *snowZone, *altitude;
};

// The project the keystrokes and choices are timed on. It is wide enough that
// its gutter needs a support within the width: each of its two rafters then
// has a support spacing of its own, not the width.
const Project benchProject{"Bench", "5500", "3000", "3000", "2500", "Schneelastzone 2", "0 - 285 m"};
// The two stored projects that the record moves go between. Real projects
// differ in their measurements and loads, so that a move rewrites them and
// the roof is worked out anew.
const Project storedProjects[] = {
    {"Bench A", "5000", "3000", "3000", "2500", "Schneelastzone 2", "0 - 285 m"},
    {"Bench B", "4520", "3500", "3100", "2400", "Schneelastzone 3", "0 - 255 m"},
};

// The snow zones chosen in turn, with the altitude classes that each offers.
struct ZoneChoice {
    const char *zone;
    QStringList altitudeClasses;
};
const ZoneChoice zoneChoices[] = {
    {"Schneelastzone 2", {QStringLiteral("0 - 285 m"), QStringLiteral("\u00FCber 285 m")}},
    {"Schneelastzone 3", {QStringLiteral("0 - 255 m"), QStringLiteral("\u00FCber 255 m")}},
};

// A complete project with equal panes off, so that every keystroke in the
// width box reruns the rafter statics. The user types the count of fields in
// equal-pane mode, which gives the field width, and then unticks the mode;
// the field width stays and the gutter choice fills the glazing list again.
// Every value is committed before the next box, as Enter commits it.
bool enterProject(Aufmass_Kova_1 &w, const Project &project)
{
    const QString customer = QString::fromUtf8(project.customer);
    typeIn(w.Bauherr, customer);
    for (auto [box, text] : {std::pair{w.Breite, project.width}, {w.Tiefe, project.depth}, {w.H2, project.wallHeight},
                             {w.H1, project.gutterHeight}})
        typeIn(box, QString::fromUtf8(text));
    if (w.Feldteilung->value() == 1) {
        typeIn(w.Anzahlfelder, QStringLiteral("4"));
        click(w.Feldteilung);
    }
    if (w.Feldteilung->value() != 0 || w.Feldbreite->text().isEmpty()) {
        std::fprintf(stderr, "the project %s has no field width with equal panes off\n", qPrintable(customer));
        return false;
    }
    choose(w.Combo1, "749545");
    choose(w.Combo6, "2001 - 2500 mm");
    choose(w.Combo3, project.snowZone);
    choose(w.Combo5, project.altitude);
    choose(w.Combo2, "10 mm");
    if (const QString box = waitingBox(w); !box.isEmpty()) {
        std::fprintf(stderr, "the project %s leaves a value waiting in %s\n", qPrintable(customer), qPrintable(box));
        return false;
    }
    if (w.Combo7->listCount() == 0) {
        std::fprintf(stderr, "the project %s is not complete: no rafter list\n", qPrintable(customer));
        return false;
    }
    return true;
}

// Makes the rafter at `index` ready to be chosen, as the user does: where a
// choice emptied the rafter list, the glazing is chosen again, which offers
// the list anew; the rafter at `index` is then unchosen if it is the chosen
// one. Its text, "" when the list has no such rafter.
QString offerRafter(Aufmass_Kova_1 &w, int index)
{
    if (w.Combo7->listCount() == 0) {
        w.Combo2->setListIndex(-1);
        choose(w.Combo2, "10 mm");
    }
    if (index >= w.Combo7->listCount()) {
        std::fprintf(stderr, "the rafter list offers no rafter %d to choose\n", index + 1);
        return {};
    }
    if (w.Combo7->listIndex() == index)
        w.Combo7->setListIndex(-1);
    return w.Combo7->itemText(index);
}

// One data folder and the window that works on it.
struct Subject {
    QString folder;
    Samples samples;
    std::unique_ptr<Aufmass_Kova_1> window;
    // What each of the two rafters of the list showed when it was chosen
    // after the other one, before the timing.
    std::array<RafterShown, 2> rafterShownAfterTheOther;
};

// Runs step(subject, run) for run 0 .. times-1 with the subjects in turn, so
// that a passing load of the machine falls on both folders alike. Each
// subject's boxes are counted apart. False as soon as a step fails.
template <typename Step> bool alternate(std::vector<Subject *> &subjects, int times, Step step)
{
    for (int run = 0; run < times; ++run) {
        for (Subject *subject : subjects) {
            kova::installDialogService(std::make_unique<CountingDialogs>(&subject->samples.dialogs));
            const bool done = step(*subject, run);
            kova::installDialogService(nullptr);
            if (!done)
                return false;
        }
    }
    return true;
}

bool measureRound(std::vector<Subject *> &subjects)
{
    const auto programFolder = [](const Subject &subject) { return subject.folder + QStringLiteral("/Kova1"); };
    alternate(subjects, 1, [&](Subject &subject, int) {
        subject.samples.startUp.push_back(timed([&] { Aufmass_Kova_1 discarded(programFolder(subject)); }));
        return true;
    });

    const bool started = alternate(subjects, 1, [&](Subject &subject, int) {
        subject.window = std::make_unique<Aufmass_Kova_1>(programFolder(subject));
        Aufmass_Kova_1 &w = *subject.window;
        w.show();
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w);
        if (!enterProject(w, benchProject))
            return false;
        // The first rafter choice after start-up also rebuilds the glazing
        // list, which empties the rafter list: a step of its own, not timed.
        w.Combo7->setListIndex(0);
        // Each rafter chosen after the other one, as the timed choices are:
        // what each then shows is its own statics.
        for (int index : {1, 0, 1}) {
            if (offerRafter(w, index).isEmpty())
                return false;
            w.Combo7->setListIndex(index);
            subject.rafterShownAfterTheOther[index] = rafterShown(w);
        }
        return true;
    });
    if (!started)
        return false;

    // Rafter choice: one rafter of the list, the other one next time. Each
    // must show what it showed when chosen after the other one before the
    // timing: the rafter in the box the documents read, and its own stress
    // and support spacing, each unlike the other rafter's.
    const bool chosen = alternate(subjects, samplesPerRound, [](Subject &subject, int run) {
        Aufmass_Kova_1 &w = *subject.window;
        const int index = run % 2;
        const QString rafter = offerRafter(w, index);
        if (rafter.isEmpty())
            return false;
        subject.samples.rafter.push_back(timed([&] { w.Combo7->setListIndex(index); }));
        const RafterShown &own = subject.rafterShownAfterTheOther[index];
        const RafterShown &other = subject.rafterShownAfterTheOther[1 - index];
        subject.samples.raftersWithTheirStatics +=
            own.rafter == rafter && rafterShown(w) == own && own.differsThroughoutFrom(other);
        return true;
    });
    if (!chosen)
        return false;

    // Keystrokes in the width box, with the focus in it: "4520" typed anew
    // each time.
    alternate(subjects, 1, [](Subject &subject, int) {
        Aufmass_Kova_1 &w = *subject.window;
        w.Combo2->setListIndex(-1);
        choose(w.Combo2, "10 mm");
        clickInto(w.Breite);
        return true;
    });
    // Each must leave the rafter list built anew, with the field count that
    // the rafter statics work out from the width now typed.
    alternate(subjects, samplesPerRound, [](Subject &subject, int run) {
        Aufmass_Kova_1 &w = *subject.window;
        const char *digits = "4520";
        if (run % 4 == 0)
            w.Breite->selectAll();
        const QPersistentModelIndex listBefore = firstItem(w.Combo7);
        subject.samples.widthKey.push_back(timed([&] { QTest::keyClick(w.Breite, digits[run % 4]); }));
        const QString width = QString::fromLatin1(digits, run % 4 + 1);
        subject.samples.widthKeysWorkedOut += w.Breite->text() == width && builtAnew(w.Combo7, listBefore) &&
                                              w.Anzahlfelder->text() == fieldCountFor(width, w.Feldbreite->text());
        return true;
    });

    // Keystrokes in the depth box, with the focus in it: the last digit taken
    // back and typed again, each a new pitch. A new pitch asks for the zones
    // again: the project is no longer complete after it.
    alternate(subjects, 1, [](Subject &subject, int) {
        clickInto(subject.window->Tiefe);
        subject.window->Tiefe->end(false);
        return true;
    });
    alternate(subjects, samplesPerRound, [](Subject &subject, int run) {
        Aufmass_Kova_1 &w = *subject.window;
        const QString pitch = w.Neigungswinkel->text();
        const QString depth = QString::fromUtf8(benchProject.depth); // ends in 0
        subject.samples.depthKey.push_back(
            timed([&] { QTest::keyClick(w.Tiefe, run % 2 ? Qt::Key_0 : Qt::Key_Backspace); }));
        subject.samples.depthKeysThatMovedThePitch +=
            w.Tiefe->text() == (run % 2 ? depth : depth.chopped(1)) && w.Neigungswinkel->text() != pitch;
        return true;
    });

    // Snow zone choices, one zone and the other in turn. Each must write its
    // zone into the box that the record stores and the summary prints, and
    // offer the zone's own altitude classes.
    const bool zones = alternate(subjects, samplesPerRound, [](Subject &subject, int run) {
        Aufmass_Kova_1 &w = *subject.window;
        const ZoneChoice &choice = zoneChoices[run % 2];
        const QString zone = QString::fromUtf8(choice.zone);
        const int index = w.Combo3->findText(zone);
        if (index < 0) {
            std::fprintf(stderr, "no snow zone list to choose from\n");
            return false;
        }
        subject.samples.zone.push_back(timed([&] { w.Combo3->setListIndex(index); }));
        subject.samples.zonesWithTheirClasses += w.Combo3->text() == zone && w.Schneelastzone->text() == zone &&
                                                 w.Combo5->items() == choice.altitudeClasses;
        return true;
    });
    if (!zones)
        return false;

    // Moves between two stored projects. The user starts, enters and stores
    // "Bench A" and "Bench B" through the record menu, browses and goes to
    // the last record, "Bench B"; each timed move then goes back to the one
    // stored before it or on to the last one again.
    const bool stored = alternate(subjects, 1, [](Subject &subject, int) {
        Aufmass_Kova_1 &w = *subject.window;
        for (const Project &project : storedProjects) {
            w.neu->trigger();
            if (!enterProject(w, project))
                return false;
            w.speichern->trigger();
        }
        w.laden->trigger();
        QTest::mouseClick(w.Data1->lastButton(), Qt::LeftButton);
        const QString last = QString::fromUtf8(storedProjects[1].customer);
        if (w.Bauherr->text() == last)
            return true;
        std::fprintf(stderr, "the last stored project is \"%s\", not \"%s\"\n", qPrintable(w.Bauherr->text()),
                     qPrintable(last));
        return false;
    });
    if (!stored)
        return false;
    alternate(subjects, samplesPerRound, [](Subject &subject, int run) {
        Aufmass_Kova_1 &w = *subject.window;
        const bool back = run % 2 == 0;
        QPushButton *button = back ? w.Data1->previousButton() : w.Data1->nextButton();
        const QString left = w.Bauherr->text();
        subject.samples.move.push_back(timed([&] { QTest::mouseClick(button, Qt::LeftButton); }));
        const QString shown = w.Bauherr->text();
        subject.samples.movesToTheOtherProject +=
            shown != left && shown == QString::fromUtf8(storedProjects[back ? 0 : 1].customer);
        return true;
    });

    // A picture asked for in another letter case than it is stored in, as
    // in a data folder that comes from Windows. The folder's names are read
    // once after each change of the folder (the project database saved
    // above is one) and kept while it stays unchanged; the first lookup
    // comes a moment after the last save, as a user's next action does.
    QTest::qWait(100);
    const bool found = alternate(subjects, samplesPerRound, [](Subject &subject, int) {
        QString path;
        subject.samples.pictureInOtherCase.push_back(
            timed([&] { path = kova::findPictureFile(subject.folder, QStringLiteral("p749817.WMF")); }));
        if (!path.isEmpty())
            return true;
        std::fprintf(stderr, "the picture P749817.wmf is not found as p749817.WMF\n");
        return false;
    });

    for (Subject *subject : subjects)
        subject->window.reset();
    return found;
}

struct Row {
    const char *what;
    std::vector<double> Samples::*samples;
    kova::bench::Bounds bounds;
};

// How many of an action's timed runs did what the action is for.
struct Check {
    const char *what;
    int Samples::*done;
    std::vector<double> Samples::*samples;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's note at each window shown says nothing about the timings.
    static const QtMessageHandler defaultHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.contains(QStringLiteral("propagateSizeHints")))
            defaultHandler(type, context, message);
    });
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    const std::unique_ptr<QTemporaryDir> small = makeDataFolder(false);
    const std::unique_ptr<QTemporaryDir> large = makeDataFolder(true);
    if (!small || !large)
        return 1;

    Subject smallFolder{small->path(), {}, nullptr, {}};
    Subject largeFolder{large->path(), {}, nullptr, {}};
    std::vector<Subject *> subjects{&smallFolder, &largeFolder};
    for (int round = 0; round < rounds; ++round) {
        if (!measureRound(subjects))
            return 1;
    }
    const Samples &smallSamples = smallFolder.samples;
    const Samples &largeSamples = largeFolder.samples;

    std::printf("small folder: %d files (%s and the project database)\n", filesIn(small->path()),
                qPrintable(smallFolderFiles.join(QStringLiteral(", "))));
    std::printf("large folder: %d files (the sample data folder and %d extra pictures)\n\n",
                filesIn(large->path()), extraPictures);

    // The bounds of the actions the user repeats all day; start-up, once a
    // session, is shown without any.
    constexpr double maxRatio = 1.2;
    constexpr double keystrokeMs = 0.1;
    const Row rows[] = {
        {"start-up (window created)", &Samples::startUp, {}},
        {"keystroke in the width box", &Samples::widthKey, {maxRatio, keystrokeMs}},
        {"keystroke in the depth box", &Samples::depthKey, {maxRatio, keystrokeMs}},
        {"snow zone choice", &Samples::zone, {maxRatio, 0}},
        {"rafter choice", &Samples::rafter, {maxRatio, 0}},
        {"record move", &Samples::move, {maxRatio, 0}},
        {"picture in another case", &Samples::pictureInOtherCase, {maxRatio, 0}},
    };
    std::printf("%-28s %12s %12s %7s   %s\n", "median of", "small (ms)", "large (ms)", "ratio", "runs each");
    std::vector<kova::bench::Timing> timings;
    for (const Row &row : rows) {
        const kova::bench::Timing &timing = timings.emplace_back(
            kova::bench::Timing{median(smallSamples.*row.samples), median(largeSamples.*row.samples), row.bounds});
        std::printf("%-28s %12.3f %12.3f %7.2f   %zu%s\n", row.what, timing.smallMs, timing.largeMs,
                    kova::bench::ratio(timing), (largeSamples.*row.samples).size(),
                    qPrintable(kova::bench::rowVerdict(timing)));
    }
    // Each timed action did its work, or its timing says nothing.
    const Check checks[] = {
        {"width keystrokes that built the rafter list and field count anew for the width typed",
         &Samples::widthKeysWorkedOut, &Samples::widthKey},
        {"depth keystrokes that gave a new pitch", &Samples::depthKeysThatMovedThePitch, &Samples::depthKey},
        {"snow zone choices that wrote the zone into the record's box and offered its altitude classes",
         &Samples::zonesWithTheirClasses, &Samples::zone},
        {"rafter choices that wrote the rafter and showed its own stress and support spacing",
         &Samples::raftersWithTheirStatics, &Samples::rafter},
        {"record moves that showed the other project", &Samples::movesToTheOtherProject, &Samples::move},
    };
    std::printf("\n");
    QStringList undone;
    for (const Check &check : checks) {
        const std::size_t timedSmall = (smallSamples.*check.samples).size();
        const std::size_t timedLarge = (largeSamples.*check.samples).size();
        const int doneSmall = smallSamples.*check.done;
        const int doneLarge = largeSamples.*check.done;
        std::printf("%s: small %d, large %d of %zu\n", check.what, doneSmall, doneLarge, timedLarge);
        if (std::size_t(doneSmall) != timedSmall || std::size_t(doneLarge) != timedLarge)
            undone << QString::fromLatin1(check.what);
    }
    std::printf("boxes and beeps answered: small %d, large %d\n", smallSamples.dialogs, largeSamples.dialogs);
    for (const QString &what : undone)
        std::printf("NOT EVERY TIMED ACTION DID ITS WORK: %s\n", qPrintable(what));
    if (!undone.isEmpty())
        return 3;
    const QStringList endings = kova::bench::endings(timings);
    if (endings.isEmpty()) {
        std::printf("every action within its bounds\n");
        return 0;
    }
    for (const QString &ending : endings)
        std::printf("%s\n", qPrintable(ending));
    return 2;
}
