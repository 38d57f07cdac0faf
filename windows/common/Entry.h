// What the calculator windows read from their entries.
#pragma once

namespace fw {
class Window;
}

namespace entry {

struct Temperature {
    double kelvin = 0.0;  // 0 when neither unit radio is on
    bool typed = false;   // whether the entry holds a number at all
};

// The temperature typed into `dataEntry1`, read in the unit of the radios `Celsius` / `Kelvin`.
// A window computes nothing when `typed` is false.
Temperature ReadTemperature(const fw::Window& window);

// An amount typed into a composition entry.
struct Amount {
    bool blank = true;    // nothing but blanks typed
    bool number = false;  // the whole text is one finite number
    double value = 0.0;   // Val of the text
};

Amount ReadAmount(const fw::Window& window, const char* entryName);

}  // namespace entry
