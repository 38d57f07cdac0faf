/*
 * Reads the calculator windows' entries into plain values with flags. The flags record whether a
 * number was typed at all and whether it is usable, so a window can tell a missing entry from one
 * out of range.
 */
#include "windows/common/Entry.h"

#include "framework/Text.h"
#include "framework/Window.h"

#include <cmath>
#include <string>

namespace entry {

Temperature ParseTemperature(std::string_view text, bool celsius) {
    Temperature t;
    t.typed = fw::IsNumber(text);
    const double v = fw::Val(text);
    // A ˚C entry is shifted by 273.15, so "-10" becomes 263.15 K.
    t.kelvin = celsius ? v + 273.15 : v;
    // At or below absolute zero, or not finite ("1e400"), is no temperature.
    t.inRange = t.typed && std::isfinite(t.kelvin) && t.kelvin > 0;
    return t;
}

Temperature ReadTemperature(const fw::Window& window) {
    const std::string text = window.text("dataEntry1");
    if (window.value("Celsius")) return ParseTemperature(text, true);
    if (window.value("Kelvin")) return ParseTemperature(text, false);
    // With neither radio on, only typed is set; kelvin stays 0 and inRange false, so ok() is
    // false.
    Temperature t;
    t.typed = fw::IsNumber(text);
    return t;
}

Amount ReadAmount(const fw::Window& window, const char* entryName) {
    const std::string text = window.text(entryName);
    Amount a;
    // Only spaces, tabs and line breaks count as empty.
    a.blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
    a.value = fw::Val(text);
    a.number = fw::IsNumber(text) && std::isfinite(a.value);
    return a;
}

bool IsComposition(double massPercent1, double massPercent2) {
    return massPercent1 >= 0 && massPercent2 >= 0 && massPercent1 + massPercent2 <= 100;
}

}  // namespace entry
