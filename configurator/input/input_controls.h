#pragma once
// The value controls of a window, found from the window itself: every text
// box, list, check box and option button it holds (any control that holds a
// value the user can change), split into the inputs and those that feed no
// computation.
#include <QList>
#include <QStringView>
#include <span>

class QWidget;
namespace kova {
class ValueControl;
}

struct NoInput {
    QStringView control; // objectName
    QStringView reason;
};

// The controls of the main window whose value no computation reads, each with
// the reason. A control added to the window is an input unless it is named here.
std::span<const NoInput> controlsThatFeedNoResult();

// The value controls below `window` (its own widgets, not those of other
// top-level windows): the inputs, and those named in `controlsThatFeedNoResult`.
struct ValueControls {
    QList<kova::ValueControl *> inputs;
    QList<kova::ValueControl *> noInputs;
};
ValueControls valueControls(QWidget *window);
