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
// Both are temporary copies; the sample data folder stays untouched. Each
// action's median on the large folder must stay within 1.2 times its median
// on the small one, a keystroke below 0.1 ms; the bench ends with status 2
// when one does not.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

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
    int widthKeysWithRafters = 0;
};

// A complete project with the field width typed (equal panes off), so that
// every keystroke in the width box reruns the rafter statics.
bool enterProject(Aufmass_Kova_1 &w, const QString &customer)
{
    w.Bauherr->setText(customer);
    w.Feldteilung->setValue(0);
    choose(w.Combo1, "749545");
    for (auto [box, text] : {std::pair{w.Tiefe, "3000"}, {w.H2, "3000"}, {w.H1, "2500"}, {w.Breite, "5000"},
                             {w.Feldbreite, "1250"}}) {
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    choose(w.Combo6, "2001 - 2500 mm");
    choose(w.Combo3, "Schneelastzone 2");
    choose(w.Combo5, "0 - 285 m");
    choose(w.Combo2, "10 mm");
    return w.Combo7->listCount() > 0;
}

// One data folder and the window that works on it.
struct Subject {
    QString folder;
    Samples samples;
    std::unique_ptr<Aufmass_Kova_1> window;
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
        if (enterProject(w, QStringLiteral("Bench")))
            return true;
        std::fprintf(stderr, "the project is not complete: no rafter list\n");
        return false;
    });
    if (!started)
        return false;

    // Rafter choice: one rafter of the list, the other one next time. The
    // choice rewrites the field width, which clears the glazing; the glazing
    // is chosen again (not timed) so that the rafter list is offered again.
    const bool chosen = alternate(subjects, samplesPerRound, [](Subject &subject, int run) {
        Aufmass_Kova_1 &w = *subject.window;
        if (w.Combo7->listCount() == 0) {
            w.Combo2->setListIndex(-1);
            choose(w.Combo2, "10 mm");
        }
        const int index = std::min(run % 2, w.Combo7->listCount() - 1);
        if (index < 0) {
            std::fprintf(stderr, "no rafter list to choose from\n");
            return false;
        }
        if (w.Combo7->listIndex() == index)
            w.Combo7->setListIndex(-1);
        subject.samples.rafter.push_back(timed([&] { w.Combo7->setListIndex(index); }));
        return true;
    });
    if (!chosen)
        return false;

    // Keystrokes in the width box: "4520" typed anew each time.
    alternate(subjects, 1, [](Subject &subject, int) {
        subject.window->Combo2->setListIndex(-1);
        choose(subject.window->Combo2, "10 mm");
        return true;
    });
    alternate(subjects, samplesPerRound, [](Subject &subject, int run) {
        Aufmass_Kova_1 &w = *subject.window;
        const char digit = "4520"[run % 4];
        if (run % 4 == 0)
            w.Breite->clear();
        subject.samples.widthKey.push_back(timed([&] { QTest::keyClick(w.Breite, digit); }));
        subject.samples.widthKeysWithRafters += w.Combo7->listCount() > 0;
        return true;
    });

    // Keystrokes in the depth box: the last digit taken back and typed again.
    // A new depth gives a new pitch, which asks for the zones again: the
    // project is no longer complete after it.
    alternate(subjects, samplesPerRound, [](Subject &subject, int run) {
        Aufmass_Kova_1 &w = *subject.window;
        subject.samples.depthKey.push_back(
            timed([&] { QTest::keyClick(w.Tiefe, run % 2 ? Qt::Key_0 : Qt::Key_Backspace); }));
        return true;
    });

    // Snow zone choices, one zone and the other in turn.
    const bool zones = alternate(subjects, samplesPerRound, [](Subject &subject, int run) {
        Aufmass_Kova_1 &w = *subject.window;
        const int index = w.Combo3->findText(QString::fromUtf8(run % 2 ? "Schneelastzone 3" : "Schneelastzone 2"));
        if (index < 0) {
            std::fprintf(stderr, "no snow zone list to choose from\n");
            return false;
        }
        subject.samples.zone.push_back(timed([&] { w.Combo3->setListIndex(index); }));
        return true;
    });
    if (!zones)
        return false;

    // Moves between two stored projects.
    const bool stored = alternate(subjects, 1, [](Subject &subject, int) {
        Aufmass_Kova_1 &w = *subject.window;
        for (const char *customer : {"Bench A", "Bench B"}) {
            w.neu_Click();
            if (!enterProject(w, QString::fromLatin1(customer))) {
                std::fprintf(stderr, "the project %s is not complete: no rafter list\n", customer);
                return false;
            }
            w.speichern_Click();
        }
        w.laden_Click();
        QTest::mouseClick(w.Data1->firstButton(), Qt::LeftButton);
        return true;
    });
    if (!stored)
        return false;
    alternate(subjects, samplesPerRound, [](Subject &subject, int run) {
        Aufmass_Kova_1 &w = *subject.window;
        QPushButton *button = run % 2 ? w.Data1->previousButton() : w.Data1->nextButton();
        subject.samples.move.push_back(timed([&] { QTest::mouseClick(button, Qt::LeftButton); }));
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
    double limitMs; // 0: none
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

    Subject smallFolder{small->path(), {}, nullptr};
    Subject largeFolder{large->path(), {}, nullptr};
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

    const Row rows[] = {
        {"start-up (window created)", &Samples::startUp, 0},
        {"keystroke in the width box", &Samples::widthKey, 0.1},
        {"keystroke in the depth box", &Samples::depthKey, 0.1},
        {"snow zone choice", &Samples::zone, 0},
        {"rafter choice", &Samples::rafter, 0},
        {"record move", &Samples::move, 0},
        {"picture in another case", &Samples::pictureInOtherCase, 0},
    };
    std::printf("%-28s %12s %12s %7s   %s\n", "median of", "small (ms)", "large (ms)", "ratio", "runs each");
    bool withinBounds = true;
    for (const Row &row : rows) {
        const double s = median(smallSamples.*row.samples);
        const double l = median(largeSamples.*row.samples);
        const double ratio = s > 0 ? l / s : 0;
        QString verdict;
        const bool timedAction = row.samples != &Samples::startUp;
        if (timedAction && ratio > 1.2)
            verdict += QStringLiteral("  over 1.2 times the small folder");
        if (row.limitMs > 0 && l >= row.limitMs)
            verdict += QStringLiteral("  not below %1 ms").arg(row.limitMs);
        withinBounds = withinBounds && verdict.isEmpty();
        std::printf("%-28s %12.3f %12.3f %7.2f   %zu%s\n", row.what, s, l, ratio, (largeSamples.*row.samples).size(),
                    qPrintable(verdict));
    }
    std::printf("\nwidth keystrokes that ended with a rafter list: small %d, large %d of %zu\n",
                smallSamples.widthKeysWithRafters, largeSamples.widthKeysWithRafters, largeSamples.widthKey.size());
    std::printf("boxes and beeps answered: small %d, large %d\n", smallSamples.dialogs, largeSamples.dialogs);
    std::printf("%s\n", withinBounds ? "every action within its bounds"
                                     : "SOME ACTIONS DEPEND ON THE SIZE OF THE DATA FOLDER");
    return withinBounds ? 0 : 2;
}
