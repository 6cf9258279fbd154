#pragma once
// Faults of a window's visible layout, for the layout tests.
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
// controls outside the form, and captions, lists and text boxes narrower or
// lower than their text (a wrapped caption as high as its lines).
QStringList layoutFaults(QMainWindow &window);

// The same for any window or form: its controls, and plain captions and
// buttons that belong to no control.
QStringList layoutFaults(QWidget *form);
