#include "windows/common/Entry.h"

#include "framework/Text.h"
#include "framework/Window.h"

#include <cmath>
#include <string>

namespace entry {

Temperature ReadTemperature(const fw::Window& window) {
    const std::string text = window.text("dataEntry1");
    Temperature t;
    t.typed = fw::IsNumber(text);
    if (window.value("Celsius")) t.kelvin = fw::Val(text) + 273.15;
    if (window.value("Kelvin")) t.kelvin = fw::Val(text);
    return t;
}

Amount ReadAmount(const fw::Window& window, const char* entryName) {
    const std::string text = window.text(entryName);
    Amount a;
    a.blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
    a.value = fw::Val(text);
    a.number = fw::IsNumber(text) && std::isfinite(a.value);
    return a;
}

}  // namespace entry
