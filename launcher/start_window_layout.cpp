#include "launcher/start_window_layout.h"

#include <array>

namespace start_window {

namespace {
constexpr std::array<ProgramEntry, 7> buttons{{
    {u"Picture1", 180, true, u"Kova1/Kova1", u"Pultdach", 275, 700, true, true},
    {u"Picture2", 1500, false, u"Kova2/Kova2", u"Kova 2", 400, 500, true, false},
    {u"Picture3", 2820, false, u"Kova3/Kova3", u"Kova 3", 400, 500, true, false},
    {u"Picture4", 4140, false, u"Kova4/Kova4", u"Kova 4", 400, 500, true, false},
    {u"Picture5", 5460, false, u"Kova6/Kova6", u"Kova 6", 400, 500, true, false},
    {u"Picture6", 6780, false, u"Kova9/Kova9", u"Kova 9", 400, 500, true, false},
    {u"Picture7", 8100, false, u"Vordach/Vordach", u"Haustür-Vordach", 0, 1300, false, false},
}};
} // namespace

std::span<const ProgramEntry> programButtons() { return buttons; }

} // namespace start_window
