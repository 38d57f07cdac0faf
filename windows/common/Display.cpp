/*
 * Turns computed values into the texts the windows show: temperatures in ˚C with two decimals, and
 * percentages and molalities. Each one falls back to the shared dash when a solve failed or the
 * value belongs to no composition.
 */
#include "windows/common/Display.h"

#include "framework/Text.h"

namespace display {

// The pattern is chosen on the sign, so -6.618 shows as "-6.62" and 0 shows as "0.00".
std::string CelsiusFromCelsius(double celsius) {
    return fw::Format(celsius, celsius < 0 ? "-#.##" : "#.##");
}

std::string Celsius(double kelvin) {
    // The pattern follows the kelvin value, so 273.15 K itself shows "0.00".
    return fw::Format(kelvin - 273.15, kelvin < 273.15 ? "-#.##" : "#.##");
}

std::string Celsius(const Globals::Checked& kelvin) {
    return kelvin.ok ? Celsius(kelvin.value) : std::string(kNoResult);
}

}  // namespace display

namespace display {

std::string Percent(double percent) {
    return IsPercent(percent) ? fw::Str(percent) : std::string(kNoResult);
}

std::string Molality(double molality, double saltPercent, double waterPercent) {
    // NaN fails every comparison here, so a NaN salt or water percentage also gives the dash.
    if (!IsPercent(saltPercent) || !(waterPercent > 0) || !(waterPercent <= 100))
        return kNoResult;
    return fw::Str(molality);
}

}  // namespace display
