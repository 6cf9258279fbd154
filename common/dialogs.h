#pragma once
// The one dialog service: every message box, input box, beep, print-setup and
// file dialog of the programs goes through it. The Qt implementation shows
// real dialogs; tests install a scripted one (tests/support).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace kova {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Critical, Question, Warning, Information };
enum class Answer { Ok, Cancel, Yes, No };

// A box's title: none of its own (the application title shows), or the given text (may be empty).
struct MessageBoxRequest {
    QString text;
    std::optional<QString> title; // std::nullopt: the application title
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 0; // 0 first, 1 second, 2 third
};

// What the print-setup dialog is shown for: the printout's name and the new
// file proposed for it, should the user print into a file.
struct PrintSetupRequest {
    QString documentName;
    QString proposedFile;
};

// Where the user sends the printout.
enum class PrintDestination { Cancelled, Printer, File };

struct InputBoxRequest {
    QString prompt;
    std::optional<QString> title;
    QString defaultText;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual Answer messageBox(const MessageBoxRequest &request) = 0;
    // std::nullopt when cancelled; the text (possibly empty) on OK.
    virtual std::optional<QString> inputBox(const InputBoxRequest &request) = 0;
    virtual void beep() = 0;
    // The print-setup dialog for sharedPrinter() (common/printer.h): the user
    // picks a printer or a file (PDF) there, and the printer stands so set.
    virtual PrintDestination printSetup(const PrintSetupRequest &request) = 0;
    // The chosen file, empty when cancelled.
    virtual QString openFile(const QString &startFolder, const QString &filter) = 0;
};

// The service in use; the Qt one unless another is installed.
DialogService &dialogs();
// How many message and input boxes the service in use has been asked to show.
std::uint64_t boxesShown();
// Installs a service (tests); nullptr returns to the Qt one.
void installDialogService(std::unique_ptr<DialogService> service);

// The title of the application, shown by boxes without a title of their own.
QString applicationTitle();
void setApplicationTitle(const QString &title);

// Shorthands.
Answer messageBox(const QString &text, std::optional<QString> title = std::nullopt, Buttons buttons = Buttons::Ok,
                  Icon icon = Icon::None);

} // namespace kova
