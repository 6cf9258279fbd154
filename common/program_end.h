#pragma once
#include <functional>

namespace kova {
// Ends the program at once: every window closes and no further event runs.
void endProgram();
// Tests replace the ending (the default closes all windows and leaves the event loop).
void setProgramEnd(std::function<void()> end);
}
