// How the calculator windows show temperatures and compositions.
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

// Whether a computed percentage (mass % or "as %") can be part of a composition: 0 to 100.
inline bool IsPercent(double percent) { return percent >= 0 && percent <= 100; }
// A computed mass % or "as %" as Str shows it, or " - " outside 0 to 100 (no solution has it).
std::string Percent(double percent);
// A computed molality, or " - " where the composition it belongs to has no water left (or is no
// composition at all): `saltPercent` is the salt's own mass %, `waterPercent` the mass % of water.
std::string Molality(double molality, double saltPercent, double waterPercent);

}  // namespace display
