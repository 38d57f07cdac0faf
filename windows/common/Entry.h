// What a salinity window reads from its temperature entry.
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

}  // namespace entry
