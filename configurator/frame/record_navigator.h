#pragma once
// The record navigator of the project database: a bar with the four moves
// first, previous, next and last. The window shows and hides it; each button
// raises its handler as a command of the control layer (the values waiting in
// boxes are committed first).
#include <QWidget>

#include "common/events.h"

class QPushButton;

class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    explicit RecordNavigator(const QString &name, QWidget *parent = nullptr);

    kova::Handler onFirst;
    kova::Handler onPrevious;
    kova::Handler onNext;
    kova::Handler onLast;

    QPushButton *firstButton() const { return m_first; }
    QPushButton *previousButton() const { return m_previous; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *lastButton() const { return m_last; }

private:
    QPushButton *addMove(const QString &suffix, const QString &symbol, kova::Handler RecordNavigator::*handler);

    QPushButton *m_first = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_last = nullptr;
};
