#pragma once
// A dialog service for tests: records every box and answers from a script.
#include <QList>
#include <deque>
#include <variant>

#include "common/dialogs.h"

struct DialogCall {
    enum Kind { Message, Input, Beep, PrintSetup, OpenFile } kind;
    QString text;                 // message text or input prompt
    std::optional<QString> title; // std::nullopt: no title of its own
    kova::Buttons buttons = kova::Buttons::Ok;
    kova::Icon icon = kova::Icon::None;
    QString defaultText; // the text an input box offers; the file a print-setup dialog proposes
    QString shownTitle() const; // what the title bar shows
};

// The print-setup dialog's answer "print to this PDF file": the shared printer
// is set to write a PDF file at the path, and the printout goes on.
struct PrintToPdf {
    QString path;
};

// The print-setup dialog's answer "print on this printer", for a printer that
// cannot print within `marginMm` of the paper's edges: the shared printer
// writes what it would print, on A4, into the PDF file at the path, its page
// layout with those margins.
struct PrintOnPrinter {
    QString path;
    double marginMm = 5;
};

class ScriptedDialogs : public kova::DialogService {
public:
    // Answers, consumed in order by the boxes that ask: message boxes take an
    // Answer, input boxes a QString (std::nullopt = Cancel), print setup a bool
    // (true: print on the printer as it is set, into the file it proposes when
    // it prints into a file), a PrintToPdf or a PrintOnPrinter, file dialogs a
    // QString. A box without a scripted answer gets the default: OK, No,
    // Cancel, false (print setup cancelled), "". A print-setup call records the
    // document name as its text and the proposed file as its default text.
    using Reply = std::variant<kova::Answer, std::optional<QString>, bool, PrintToPdf, PrintOnPrinter>;
    void script(Reply reply) { m_replies.push_back(std::move(reply)); }
    // Shorthand for script(PrintToPdf{path}).
    void scriptPrintToPdf(const QString &path) { script(PrintToPdf{path}); }
    int unanswered() const { return static_cast<int>(m_replies.size()); }
    // Drops the answers that no box has asked for.
    void dropUnanswered() { m_replies.clear(); }

    QList<DialogCall> calls;
    QList<DialogCall> messages() const; // message boxes only
    int beeps() const;
    void clearCalls() { calls.clear(); }

    kova::Answer messageBox(const kova::MessageBoxRequest &request) override;
    std::optional<QString> inputBox(const kova::InputBoxRequest &request) override;
    void beep() override;
    kova::PrintDestination printSetup(const kova::PrintSetupRequest &request) override;
    QString openFile(const QString &startFolder, const QString &filter) override;

private:
    struct TextReply {
        bool given = false; // false: Cancel
        QString text;
    };
    std::optional<TextReply> nextTextReply();

    std::deque<Reply> m_replies;
};

// Installs a fresh scripted service and returns it (owned by the dialog service slot).
ScriptedDialogs *installScriptedDialogs();
