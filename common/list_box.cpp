#include "common/list_box.h"

namespace kova {

ListBox::ListBox(const QString &name, QWidget *parent) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(false);
    setMouseTracking(true);
    setCurrentIndex(-1);
    // Only a choice of the user raises Click; Qt's index signals also follow
    // the program's changes and the filling of the list.
    connect(this, &QComboBox::activated, this, [this](int) { followChoice(ChangeBy::User, onClick); });
}

void ListBox::setIndexQuietly(int index)
{
    const QSignalBlocker block(this);
    setCurrentIndex(index);
}

void ListBox::followChoice(ChangeBy by, const Handler &own)
{
    const bool changed = text() != m_chosen;
    m_chosen = text();
    raiseChange(by, own, changed);
}

void ListBox::clear()
{
    {
        const QSignalBlocker block(this);
        QComboBox::clear();
    }
    setIndexQuietly(-1);
    followChoice(ChangeBy::Program, {});
}

void ListBox::addItem(const QString &item) { insertItem(count(), item); }

void ListBox::addItems(const QStringList &list)
{
    const int index = currentIndex();
    {
        // Qt chooses the first item when it fills an empty list.
        const QSignalBlocker block(this);
        QComboBox::addItems(list);
    }
    setIndexQuietly(index);
}

void ListBox::insertItem(int index, const QString &item)
{
    const int chosen = currentIndex();
    const int at = index < 0 ? 0 : (index > count() ? count() : index);
    {
        const QSignalBlocker block(this);
        QComboBox::insertItem(at, item);
    }
    setIndexQuietly(chosen >= at ? chosen + 1 : chosen);
}

void ListBox::removeItem(int index)
{
    if (index < 0 || index >= count())
        throw RuntimeError(QStringLiteral("invalid list index %1 in %2").arg(index).arg(objectName()));
    const int chosen = currentIndex();
    {
        const QSignalBlocker block(this);
        QComboBox::removeItem(index);
    }
    setIndexQuietly(chosen == index ? -1 : (chosen > index ? chosen - 1 : chosen));
    followChoice(ChangeBy::Program, {});
}

void ListBox::fill(const QStringList &list)
{
    clear();
    addItems(list);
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
    setIndexQuietly(index);
    followChoice(ChangeBy::Program, index >= 0 ? onClick : Handler{});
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
