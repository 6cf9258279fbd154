#include "common/list_box.h"

namespace kova {

ListBox::ListBox(const QString &name, QWidget *parent) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(false);
    setMouseTracking(true);
    setCurrentIndex(-1);
    connect(this, &QComboBox::activated, this, [this](int) { dispatch(onClick); });
}

void ListBox::clear()
{
    const QSignalBlocker block(this);
    QComboBox::clear();
    setCurrentIndex(-1);
}

void ListBox::addItem(const QString &item)
{
    const QSignalBlocker block(this);
    const int index = currentIndex();
    QComboBox::addItem(item);
    setCurrentIndex(index);
}

void ListBox::fill(const QStringList &list)
{
    clear();
    const QSignalBlocker block(this);
    QComboBox::addItems(list);
    setCurrentIndex(-1);
}

QStringList ListBox::items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

QString ListBox::text() const { return currentIndex() < 0 ? QString() : currentText(); }

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        throw RuntimeError(QStringLiteral("invalid list index %1 in %2").arg(index).arg(objectName()));
    if (index == currentIndex())
        return;
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    if (index >= 0)
        dispatch(onClick);
}

bool ListBox::select(const QString &item)
{
    const int index = findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    setListIndex(index);
    return true;
}

bool ListBox::event(QEvent *e)
{
    notifyMouseEvent(this, e);
    return QComboBox::event(e);
}

} // namespace kova
