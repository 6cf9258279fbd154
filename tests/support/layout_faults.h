#pragma once
// Faults of the main window's visible layout, for the layout tests.
#include <QList>
#include <QStringList>

class QMainWindow;
class QWidget;

// The controls that the user sees: every control-layer widget, gauge and the navigator.
QList<QWidget *> controlWidgets(QWidget *root);

// The widget that holds the controls: the scrolled form inside the window's
// scroll area, or the central widget itself.
QWidget *formOf(QMainWindow &window);

// Overlapping controls (the options that lie over their frames excepted),
// controls outside the form, and captions or lists narrower than their text.
QStringList layoutFaults(QMainWindow &window);
