#include "common/text_box.h"

#include <QKeyEvent>
#include <QValidator>

namespace kova {

namespace {
// Refuses typed text beyond the limit; QLineEdit does not validate setText().
class LimitValidator : public QValidator {
public:
    LimitValidator(const int *limit, QObject *parent) : QValidator(parent), m_limit(limit) {}
    State validate(QString &input, int &) const override
    {
        return (*m_limit > 0 && input.size() > *m_limit) ? Invalid : Acceptable;
    }

private:
    const int *m_limit;
};
} // namespace

TextBox::TextBox(const QString &name, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(name);
    setValidator(new LimitValidator(&m_limit, this));
    setMouseTracking(true);
    connect(this, &QLineEdit::textEdited, this, [this] { dispatch(onChange); });
}

void TextBox::setText(const QString &text)
{
    if (text == QLineEdit::text())
        return;
    {
        const QSignalBlocker block(this);
        QLineEdit::setText(text);
    }
    dispatch(onChange);
}

void TextBox::setTypingLimit(int limit) { m_limit = limit; }

void TextBox::setBackColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

QColor TextBox::backColor() const { return palette().color(QPalette::Base); }

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (!onKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int keyAscii = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        keyAscii = 13;
    else if (event->key() == Qt::Key_Backspace)
        keyAscii = 8;
    else if (event->text().size() == 1 && event->text().at(0).unicode() >= 32)
        keyAscii = event->text().at(0).unicode();
    if (keyAscii == 0) { // navigation and editing keys carry no character
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int typed = keyAscii;
    dispatch([&] { onKeyPress(keyAscii); });
    if (keyAscii == 0)
        return;
    if (keyAscii == typed) {
        if (keyAscii != 13)
            QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent replaced(event->type(), 0, event->modifiers(), QString(QChar(keyAscii)));
    QLineEdit::keyPressEvent(&replaced);
}

bool TextBox::event(QEvent *e)
{
    notifyMouseEvent(this, e);
    return QLineEdit::event(e);
}

} // namespace kova
