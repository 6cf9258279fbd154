#include "common/program_end.h"

#include <QApplication>

namespace kova {

namespace {
std::function<void()> &endFunction()
{
    static std::function<void()> end = [] {
        QApplication::exit(0);
        // exit() ends the event loop; nothing further must run meanwhile.
        QApplication::setQuitOnLastWindowClosed(true);
    };
    return end;
}
} // namespace

void endProgram() { endFunction()(); }
void setProgramEnd(std::function<void()> end) { endFunction() = std::move(end); }

} // namespace kova
