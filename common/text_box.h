#pragma once
// Text box: Change on every change of its text (typed or written by the
// program), KeyPress with the key's character code, a typing limit that
// restricts typing only, and a locked state that refuses typing. A box whose
// value takes effect on Enter or on leaving it tells when a typed value is
// pending and when it is committed.
#include <QClipboard>
#include <QLineEdit>
#include <cstdint>
#include <functional>
#include <optional>

#include "common/value_control.h"

namespace kova {

class TextBox : public QLineEdit, public ValueControl {
    Q_OBJECT
public:
    explicit TextBox(const QString &name, QWidget *parent = nullptr);
    QWidget *widget() override { return this; }
    using Control::hasFocus;
    using Control::setFocus;

    // Writing a different text raises Change, nested; the same text raises nothing.
    void setText(const QString &text);
    // The same as setText(""); raises Change when the box held text.
    void clear() { setText(QString()); }

    // 0 = no limit. Typing and pasting stop at the limit; program writes are never cut.
    void setTypingLimit(int limit);
    int typingLimit() const { return m_limit; }

    // Locked: the user cannot type or paste; KeyPress is still raised, and the
    // program still writes.
    void setLocked(bool locked) { setReadOnly(locked); }
    bool isLocked() const { return isReadOnly(); }

    void setBackColor(const QColor &color);
    QColor backColor() const;

    // When a typed value takes effect: on Enter, on leaving the box, or both.
    // A box that is checked on leaving it may wait only while a condition
    // holds at the first key (the depth, while a total depth is set).
    enum CommitOn { Never = 0, OnEnter = 1, OnLeaving = 2 };
    void setCommittedOn(int commitOn, std::function<bool()> onlyWhile = {})
    {
        m_commitOn = commitOn;
        m_waitsOnlyWhile = std::move(onlyWhile);
    }
    // True from the user's first change of the text until it is committed;
    // a write of the program ends it (one nested in the user's own change,
    // as a value capped while it is typed, does not).
    bool isPending() const { return m_pending; }
    // The value in force: the text of the last program write or commit; while
    // a typed value is pending, the one it would replace, also while its
    // commit runs.
    QString valueInForce() const { return m_inForce; }
    // A command commits a waiting value as Enter in the box does, nested in
    // the command: a box that commits on Enter runs onCommit, then KeyPress
    // with Enter; one that commits only on leaving gets KeyPress with Enter,
    // whose handler moves the focus on and so commits it. A box with nothing
    // pending is left alone. True when the box took the value typed; false
    // when its handlers wrote another text in its place (a refusal), when
    // the handlers that leaving the box ran (its check) showed a box, or
    // when the value still waits because Enter moved the focus nowhere.
    bool commitAsEnter();

    Handler onChange;
    // The character code of the typed key (13 Enter, 8 Backspace, 1 to 26 for
    // Ctrl with a letter, as 22 for Ctrl+V); setting it to 0 swallows the key,
    // another code replaces it. Also raised for each character of a paste.
    std::function<void(int &keyAscii)> onKeyPress;
    // Raised after Change at each change by the user of a box that commits
    // on Enter or on leaving.
    Handler onPending;
    // Raised once for a pending value: on Enter before KeyPress, on leaving
    // the box before LostFocus. The value is no longer pending when it runs.
    Handler onCommit;

public Q_SLOTS:
    // The user's paste: the clipboard's first line, each character passed
    // through onKeyPress as if typed (swallowed ones are dropped, replaced ones
    // replaced), cut at the typing limit. Change is raised once. A slot of the
    // same name as QLineEdit's, so that connections made by name reach it.
    void paste();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void leavingFocus(bool byUser) override;

private:
    // Ends a pending value that commits `on` this way; false when there is none.
    bool takePendingValue(CommitOn on);
    // Runs onCommit for the value just taken; then it is the value in force.
    void commit(bool byUser);
    // Enter commits a pending value, before KeyPress sees the key.
    void commitOnEnter();
    void pasteFrom(QClipboard::Mode mode);
    // Runs onKeyPress for each character; the characters that remain.
    QString filteredCharacters(const QString &text);
    // The part of `text` that fits into the typing limit in place of the selection.
    QString fittingPart(const QString &text) const;
    // Inserts typed or pasted text in place of the selection as far as the limit allows.
    void insertTyped(const QString &text);
    // Ctrl with a letter: its control character passes onKeyPress first; the
    // key's command (copy, cut, paste, select all, undo) runs only when the
    // handler lets the character pass unchanged.
    void controlKeyPress(QKeyEvent *event, int control);

    int m_limit = 0;
    int m_commitOn = Never;
    std::function<bool()> m_waitsOnlyWhile;
    bool m_pending = false;
    // How many boxes had been shown when the focus last left the box;
    // commitAsEnter clears it first, so that it tells whether Enter left it.
    std::optional<std::uint64_t> m_boxesWhenLeft;
    QString m_inForce;
};

} // namespace kova
