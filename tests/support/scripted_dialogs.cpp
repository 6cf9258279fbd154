#include "scripted_dialogs.h"

#include <QPrinter>

#include "common/printer.h"

QString DialogCall::shownTitle() const { return title ? *title : kova::applicationTitle(); }

QList<DialogCall> ScriptedDialogs::messages() const
{
    QList<DialogCall> out;
    for (const DialogCall &c : calls) {
        if (c.kind == DialogCall::Message)
            out << c;
    }
    return out;
}

int ScriptedDialogs::beeps() const
{
    int n = 0;
    for (const DialogCall &c : calls)
        n += c.kind == DialogCall::Beep;
    return n;
}

kova::Answer ScriptedDialogs::messageBox(const kova::MessageBoxRequest &r)
{
    calls << DialogCall{DialogCall::Message, r.text, r.title, r.buttons, r.icon, {}};
    if (!m_replies.empty() && std::holds_alternative<kova::Answer>(m_replies.front())) {
        const kova::Answer a = std::get<kova::Answer>(m_replies.front());
        m_replies.pop_front();
        return a;
    }
    return r.buttons == kova::Buttons::YesNo || r.buttons == kova::Buttons::YesNoCancel ? kova::Answer::No
                                                                                          : kova::Answer::Ok;
}

std::optional<QString> ScriptedDialogs::inputBox(const kova::InputBoxRequest &r)
{
    calls << DialogCall{DialogCall::Input, r.prompt, r.title, kova::Buttons::OkCancel, kova::Icon::None, r.defaultText};
    if (const auto answer = nextTextReply())
        return answer->given ? std::optional<QString>(answer->text) : std::nullopt;
    return std::nullopt;
}

void ScriptedDialogs::beep() { calls << DialogCall{DialogCall::Beep, {}, {}, kova::Buttons::Ok, kova::Icon::None, {}}; }

namespace {

void printIntoPdf(const QString &path, const QMarginsF &margins)
{
    QPrinter &printer = kova::sharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter));
}

} // namespace

kova::PrintDestination ScriptedDialogs::printSetup(const kova::PrintSetupRequest &r)
{
    calls << DialogCall{DialogCall::PrintSetup, r.documentName, {}, kova::Buttons::OkCancel, kova::Icon::None,
                        r.proposedFile};
    if (m_replies.empty())
        return kova::PrintDestination::Cancelled;
    const Reply reply = m_replies.front();
    if (const bool *asSet = std::get_if<bool>(&reply)) {
        m_replies.pop_front();
        if (!*asSet)
            return kova::PrintDestination::Cancelled;
        return kova::sharedPrinter().outputFileName().isEmpty() ? kova::PrintDestination::Printer
                                                                 : kova::PrintDestination::File;
    }
    if (const auto *file = std::get_if<PrintToPdf>(&reply)) {
        m_replies.pop_front();
        printIntoPdf(file->path, QMarginsF());
        return kova::PrintDestination::File;
    }
    if (const auto *printer = std::get_if<PrintOnPrinter>(&reply)) {
        m_replies.pop_front();
        const double m = printer->marginMm;
        printIntoPdf(printer->path, QMarginsF(m, m, m, m));
        return kova::PrintDestination::Printer;
    }
    return kova::PrintDestination::Cancelled;
}

QString ScriptedDialogs::openFile(const QString &startFolder, const QString &)
{
    calls << DialogCall{DialogCall::OpenFile, startFolder, {}, kova::Buttons::OkCancel, kova::Icon::None, {}};
    if (const auto answer = nextTextReply())
        return answer->text;
    return {};
}

// The next reply when it is a text (or Cancel), taken from the script.
std::optional<ScriptedDialogs::TextReply> ScriptedDialogs::nextTextReply()
{
    if (m_replies.empty())
        return std::nullopt;
    const auto *reply = std::get_if<std::optional<QString>>(&m_replies.front());
    if (!reply)
        return std::nullopt;
    TextReply answer{reply->has_value(), reply->has_value() ? **reply : QString()};
    m_replies.pop_front();
    return answer;
}

ScriptedDialogs *installScriptedDialogs()
{
    auto service = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs *raw = service.get();
    kova::installDialogService(std::move(service));
    kova::setApplicationTitle(QStringLiteral("Kova1"));
    return raw;
}
