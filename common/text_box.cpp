#include "common/text_box.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>

#include "common/dialogs.h"

namespace kova {

namespace {
// The character code a key gives to KeyPress, 0 when it types no character
// (navigation and editing keys, shortcuts with Ctrl).
int keyAsciiOf(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return 13;
    if (event->key() == Qt::Key_Backspace)
        return 8;
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return 0;
    // Ctrl and Ctrl+Shift are shortcuts; AltGr (Ctrl+Alt on some systems) types.
    const auto mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))
        return 0;
    return text.at(0).unicode();
}

// Ctrl with a letter types the control character of that letter (Ctrl+C 3,
// Ctrl+V 22, Ctrl+X 24), which a key filter sees like any typed character.
// 0 for every other key.
int controlCharacterOf(const QKeyEvent *event)
{
    const auto mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (mods != Qt::ControlModifier || event->key() < Qt::Key_A || event->key() > Qt::Key_Z)
        return 0;
    return event->key() - Qt::Key_A + 1;
}
} // namespace

TextBox::TextBox(const QString &name, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    // Dropped text would bypass the key filter and the typing limit.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, [this] {
        // Pending before anything runs, so that what the change starts sees it.
        m_pending = m_commitOn != Never && (m_pending || !m_waitsOnlyWhile || m_waitsOnlyWhile());
        raiseChange(ChangeBy::User, onChange);
        // The Change handler may have left the box, which committed the value.
        if (m_pending && onPending)
            dispatchUserEvent(onPending);
    });
}

void TextBox::setText(const QString &text)
{
    // Every write of the program ends a pending value, also one that writes
    // the text already there; a write nested in the user's own change (a
    // value capped while it is typed) keeps it.
    if (!changeIsTheUsers()) {
        m_pending = false;
        m_inForce = text;
    }
    if (text == QLineEdit::text())
        return;
    {
        const QSignalBlocker block(this);
        QLineEdit::setText(text);
        // A program write shows the start of its text (a long result in a
        // narrow box shows its leading digits); the box the user types in
        // keeps the cursor where the typing goes on.
        if (!QWidget::hasFocus())
            setCursorPosition(0);
    }
    raiseChange(ChangeBy::Program, onChange);
}

void TextBox::setTypingLimit(int limit) { m_limit = limit > 0 ? limit : 0; }

void TextBox::setBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

QColor TextBox::backColor() const { return palette().color(QPalette::Base); }

QString TextBox::filteredCharacters(const QString &text)
{
    if (!onKeyPress)
        return text;
    QString kept;
    for (const QChar c : text) {
        int keyAscii = c.unicode();
        dispatchUserEvent([&] { onKeyPress(keyAscii); });
        // A swallowed character is dropped; Enter and Backspace type nothing here.
        if (keyAscii <= 0 || keyAscii == 8 || keyAscii == 13 || keyAscii > 0xFFFF)
            continue;
        kept += QChar(char16_t(keyAscii));
    }
    return kept;
}

QString TextBox::fittingPart(const QString &text) const
{
    if (m_limit <= 0)
        return text;
    // A text that the program made longer than the limit can still be shortened,
    // but nothing more is typed into it.
    const qsizetype remaining = QLineEdit::text().size() - selectedText().size();
    const qsizetype room = m_limit - remaining;
    return room > 0 ? text.left(room) : QString();
}

void TextBox::insertTyped(const QString &text)
{
    if (isReadOnly() || text.isEmpty())
        return;
    const QString part = fittingPart(text);
    if (part.isEmpty())
        return; // at the limit: the key is refused, the selection stays
    QLineEdit::insert(part); // raises Change through textEdited
}

void TextBox::paste() { pasteFrom(QClipboard::Clipboard); }

void TextBox::pasteFrom(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    QString clip = QGuiApplication::clipboard()->text(mode);
    // A single-line box takes the first line of the clipboard.
    const qsizetype lineEnd = clip.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineEnd >= 0)
        clip.truncate(lineEnd);
    insertTyped(filteredCharacters(clip));
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (const int control = controlCharacterOf(event)) {
        controlKeyPress(event, control);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    const int typed = keyAsciiOf(event);
    if (typed == 0) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (typed == 13)
        commitOnEnter();
    int keyAscii = typed;
    if (onKeyPress)
        dispatchUserEvent([&] { onKeyPress(keyAscii); });
    if (keyAscii == 13) {
        // Enter types nothing; without a KeyPress handler it reaches the window
        // (a dialog's default button) as usual.
        if (!onKeyPress && typed == 13)
            QLineEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    event->accept();
    if (keyAscii <= 0 || keyAscii > 0xFFFF)
        return; // swallowed
    if (keyAscii == 8) {
        if (typed == 8)
            QLineEdit::keyPressEvent(event);
        else if (!isReadOnly())
            backspace();
        return;
    }
    insertTyped(QString(QChar(char16_t(keyAscii))));
}

void TextBox::controlKeyPress(QKeyEvent *event, int control)
{
    if (control == 13)
        commitOnEnter(); // Ctrl+M is Enter
    int keyAscii = control;
    if (onKeyPress)
        dispatchUserEvent([&] { onKeyPress(keyAscii); });
    event->accept();
    if (keyAscii <= 0 || keyAscii > 0xFFFF)
        return; // swallowed: no copy, cut, paste or other command
    if (keyAscii == 13)
        return; // Enter types nothing; the handler did what Enter does
    if (keyAscii == 8) {
        if (!isReadOnly())
            backspace();
        return;
    }
    if (keyAscii != control) {
        insertTyped(QString(QChar(char16_t(keyAscii)))); // replaced by the handler
        return;
    }
    // Passed unchanged: the key does what it does in every text box; a paste
    // still goes through the filter and the typing limit.
    if (event->matches(QKeySequence::Paste))
        paste();
    else
        QLineEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    // Text committed by an input method is typed text: filtered and limited alike.
    if (event->commitString().isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const QString committed = fittingPart(filteredCharacters(event->commitString()));
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->accept();
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    // The menu's Paste goes through the same filter and limit as Ctrl+V.
    for (QAction *action : menu->actions()) {
        const bool toQLineEdit = QObject::disconnect(action, &QAction::triggered, this, &QLineEdit::paste)
            || QObject::disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
        if (toQLineEdit)
            connect(action, &QAction::triggered, this, &TextBox::paste);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the platform has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly()) {
            deselect();
            pasteFrom(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

bool TextBox::takePendingValue(CommitOn on)
{
    if (!m_pending || !(m_commitOn & on))
        return false;
    m_pending = false;
    return true;
}

void TextBox::commit(bool byUser)
{
    if (onCommit) {
        // Nested in a command that commits, what fails here ends the command too.
        if (byUser)
            dispatchUserEvent(onCommit);
        else
            dispatch(onCommit);
    }
    m_inForce = QLineEdit::text();
}

bool TextBox::commitAsEnter()
{
    if (!m_pending)
        return true;
    const QString typed = QLineEdit::text();
    if (takePendingValue(OnEnter))
        commit(false);
    m_boxesWhenLeft.reset();
    int keyAscii = 13;
    if (onKeyPress)
        dispatch([&] { onKeyPress(keyAscii); });
    const bool checkShowedABox = m_boxesWhenLeft && boxesShown() > *m_boxesWhenLeft;
    return !m_pending && QLineEdit::text() == typed && !checkShowedABox;
}

void TextBox::commitOnEnter()
{
    if (takePendingValue(OnEnter))
        commit(true);
}

void TextBox::leavingFocus(bool byUser)
{
    m_boxesWhenLeft = boxesShown();
    if (takePendingValue(OnLeaving))
        commit(byUser);
}

bool TextBox::event(QEvent *e)
{
    notifyMouseEvent(this, e);
    return QLineEdit::event(e);
}

} // namespace kova
