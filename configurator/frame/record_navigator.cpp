#include "configurator/frame/record_navigator.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "common/commands.h"

RecordNavigator::RecordNavigator(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // The buttons carry the usual media symbols of a record bar; their names
    // extend the navigator's name so that each can be found on the window.
    m_first = addMove(QStringLiteral("_first"), QStringLiteral("|\u25C0"), &RecordNavigator::onFirst);
    m_previous = addMove(QStringLiteral("_previous"), QStringLiteral("\u25C0"), &RecordNavigator::onPrevious);
    m_next = addMove(QStringLiteral("_next"), QStringLiteral("\u25B6"), &RecordNavigator::onNext);
    m_last = addMove(QStringLiteral("_last"), QStringLiteral("\u25B6|"), &RecordNavigator::onLast);
    row->addStretch(1);
}

QPushButton *RecordNavigator::addMove(const QString &suffix, const QString &symbol,
                                      kova::Handler RecordNavigator::*handler)
{
    auto *button = new QPushButton(symbol, this);
    button->setObjectName(objectName() + suffix);
    button->setAutoDefault(false);
    button->setFixedWidth(40);
    button->setFocusPolicy(Qt::NoFocus); // moving through records keeps the logical focus where it is
    layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, handler] { kova::raiseCommand(this->*handler); });
    return button;
}
