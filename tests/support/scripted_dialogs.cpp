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

bool ScriptedDialogs::printSetup()
{
    calls << DialogCall{DialogCall::PrintSetup, {}, {}, kova::Buttons::OkCancel, kova::Icon::None, {}};
    if (!m_replies.empty() && std::holds_alternative<bool>(m_replies.front())) {
        const bool a = std::get<bool>(m_replies.front());
        m_replies.pop_front();
        return a;
    }
    if (!m_replies.empty() && std::holds_alternative<PrintToPdf>(m_replies.front())) {
        const QString path = std::get<PrintToPdf>(m_replies.front()).path;
        m_replies.pop_front();
        QPrinter &printer = kova::sharedPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    }
    return false;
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
