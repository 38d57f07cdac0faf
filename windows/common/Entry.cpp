#include "windows/common/Entry.h"

#include "framework/Text.h"
#include "framework/Window.h"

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

}  // namespace entry
