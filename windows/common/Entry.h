// What the calculator windows read from their entries.
#pragma once

#include <string_view>

namespace fw {
class Window;
}

namespace entry {

// Said where a typed number is no temperature or no composition at all.
inline constexpr const char* kOutOfRange = "entry out of range";

struct Temperature {
    double kelvin = 0.0;   // 0 when neither unit radio is on
    bool typed = false;    // whether the entry holds a number at all
    bool inRange = false;  // a number that is a temperature: finite and above absolute zero
    // Whether there is a temperature to compute with. A window computes nothing otherwise and
    // writes no module state: it says what is missing when !typed, kOutOfRange when !inRange.
    bool ok() const { return typed && inRange; }
};

// A temperature typed as `text`, in ˚C when `celsius` is true, else in kelvin.
Temperature ParseTemperature(std::string_view text, bool celsius);

// The temperature typed into `dataEntry1`, read in the unit of the radios `Celsius` / `Kelvin`.
Temperature ReadTemperature(const fw::Window& window);

// An amount typed into a composition entry.
struct Amount {
    bool blank = true;    // nothing but blanks typed
    bool number = false;  // the whole text is one finite number
    double value = 0.0;   // Val of the text
};

Amount ReadAmount(const fw::Window& window, const char* entryName);

// Whether salt amounts in mass % (after conversion) are a composition: none negative, none NaN,
// and together at most 100 (exactly 100 of one salt is pure salt).
bool IsComposition(double massPercent1, double massPercent2 = 0.0);

}  // namespace entry
