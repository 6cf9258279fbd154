#pragma once
// Text box: Change on every change of its text (typed or written by the
// program), KeyPress with the key's character code, a typing limit that
// restricts typing only, and a locked state that refuses typing.
#include <QLineEdit>

#include "common/control.h"

namespace kova {

class TextBox : public QLineEdit, public Control {
    Q_OBJECT
public:
    explicit TextBox(const QString &name, QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    // Writing a different text raises Change, nested; the same text raises nothing.
    void setText(const QString &text);

    // 0 = no limit. Typing and pasting stop at the limit; program writes are never cut.
    void setTypingLimit(int limit);
    int typingLimit() const { return m_limit; }

    // Locked: the user cannot type; the program still writes.
    void setLocked(bool locked) { setReadOnly(locked); }
    bool isLocked() const { return isReadOnly(); }

    void setBackColor(const QColor &color);
    QColor backColor() const;

    Handler onChange;
    // The character code of the typed key (13 Enter, 8 Backspace); setting it to
    // 0 swallows the key.
    std::function<void(int &keyAscii)> onKeyPress;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    int m_limit = 0;
};

} // namespace kova
