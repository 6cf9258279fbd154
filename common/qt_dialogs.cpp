// The dialog service on real Qt dialogs.
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QFileDialog>

#include "common/dialogs.h"
#include "common/printer.h"

namespace kova {

namespace {

QString titleOf(const std::optional<QString> &title) { return title ? *title : applicationTitle(); }

class QtDialogService : public DialogService {
public:
    Answer messageBox(const MessageBoxRequest &r) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(titleOf(r.title));
        box.setText(r.text);
        switch (r.icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        }
        QList<QMessageBox::StandardButton> buttons;
        switch (r.buttons) {
        case Buttons::Ok: buttons = {QMessageBox::Ok}; break;
        case Buttons::OkCancel: buttons = {QMessageBox::Ok, QMessageBox::Cancel}; break;
        case Buttons::YesNo: buttons = {QMessageBox::Yes, QMessageBox::No}; break;
        case Buttons::YesNoCancel: buttons = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}; break;
        }
        for (auto b : buttons)
            box.addButton(b);
        box.setDefaultButton(buttons.value(r.defaultButton, buttons.first()));
        box.raise();
        box.activateWindow();
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Cancel: return Answer::Cancel;
        default:
            // Escape on a Yes/No box answers No, on OK boxes OK.
            return r.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
        }
    }

    std::optional<QString> inputBox(const InputBoxRequest &r) override
    {
        bool ok = false;
        const QString text = QInputDialog::getText(QApplication::activeWindow(), titleOf(r.title), r.prompt,
                                                   QLineEdit::Normal, r.defaultText, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    void beep() override { QApplication::beep(); }

    PrintDestination printSetup(const PrintSetupRequest &r) override
    {
        // The printers of the system and "print to file" (PDF); the choice
        // stays on the shared printer for the printout that follows.
        QPrinter &printer = sharedPrinter();
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        // The file offered should the user switch from a printer to a file:
        // the new one of this printout, not the dialog's own default.
        if (auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
            file->setText(r.proposedFile);
        if (dialog.exec() != QDialog::Accepted)
            return PrintDestination::Cancelled;
        return printer.outputFileName().isEmpty() ? PrintDestination::Printer : PrintDestination::File;
    }

    QString openFile(const QString &startFolder, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), startFolder, filter);
    }
};

std::unique_ptr<DialogService> &current()
{
    static std::unique_ptr<DialogService> service;
    return service;
}

// Every call reaches the service in use; the boxes it shows are counted.
class CountingDialogs : public DialogService {
public:
    Answer messageBox(const MessageBoxRequest &r) override
    {
        ++shown;
        return service().messageBox(r);
    }
    std::optional<QString> inputBox(const InputBoxRequest &r) override
    {
        ++shown;
        return service().inputBox(r);
    }
    void beep() override { service().beep(); }
    PrintDestination printSetup(const PrintSetupRequest &r) override { return service().printSetup(r); }
    QString openFile(const QString &startFolder, const QString &filter) override
    {
        return service().openFile(startFolder, filter);
    }

    std::uint64_t shown = 0;

private:
    static DialogService &service()
    {
        if (!current())
            current() = std::make_unique<QtDialogService>();
        return *current();
    }
};

CountingDialogs &counting()
{
    static CountingDialogs c;
    return c;
}

QString &title()
{
    static QString t;
    return t;
}

} // namespace

DialogService &dialogs() { return counting(); }

std::uint64_t boxesShown() { return counting().shown; }

void installDialogService(std::unique_ptr<DialogService> service) { current() = std::move(service); }

QString applicationTitle() { return title(); }
void setApplicationTitle(const QString &t) { title() = t; }

Answer messageBox(const QString &text, std::optional<QString> title, Buttons buttons, Icon icon)
{
    return dialogs().messageBox({text, std::move(title), buttons, icon, 0});
}

} // namespace kova
