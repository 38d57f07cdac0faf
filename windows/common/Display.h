// How the calculator windows show temperatures.
#pragma once

#include "equations/Globals.h"

#include <string>

namespace display {

// A temperature in kelvin shown in ˚C with two decimals, without unit: "-6.62", "0.00", "25.30".
std::string Celsius(double kelvin);
// The same for a temperature already in ˚C.
std::string CelsiusFromCelsius(double celsius);
// A checked temperature in kelvin: Celsius(value), or " - " when the solve failed.
std::string Celsius(const Globals::Checked& kelvin);

// The text shown where a result cannot be given.
inline constexpr const char* kNoResult = " - ";

}  // namespace display
