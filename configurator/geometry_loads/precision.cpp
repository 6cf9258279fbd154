#include "configurator/geometry_loads/precision.h"

#include <charconv>
#include <string>

namespace kova::geo {
namespace {

double throughDigits(double x, int digits)
{
    if (!std::isfinite(x))
        return x;
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
    double back = x;
    std::from_chars(buf, written.ptr, back);
    return back;
}

} // namespace

double throughText15(double x) { return throughDigits(x, 15); }

double throughText7(float x) { return throughDigits(static_cast<double>(x), 7); }

double throughFixed(double x)
{
    if (!std::isfinite(x))
        return x;
    // The decimal digits of the 15-digit form, rounded at the second decimal
    // with halves away from zero, as the format "Fixed" rounds them.
    const double x15 = throughText15(x);
    char buf[400];
    const auto written = std::to_chars(buf, buf + sizeof buf, x15, std::chars_format::fixed);
    std::string text(buf, written.ptr);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.erase(0, 1);
    std::string::size_type point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text += '.';
    }
    text.append(3, '0');
    const bool up = text[point + 3] >= '5';
    std::string kept = text.substr(0, point) + text.substr(point + 1, 2);
    if (up) {
        int k = static_cast<int>(kept.size()) - 1;
        for (; k >= 0; --k) {
            if (kept[k] == '9') {
                kept[k] = '0';
            } else {
                ++kept[k];
                break;
            }
        }
        if (k < 0)
            kept.insert(kept.begin(), '1');
    }
    kept.insert(kept.size() - 2, 1, '.');
    double back = 0;
    std::from_chars(kept.data(), kept.data() + kept.size(), back);
    return negative ? -back : back;
}

} // namespace kova::geo
