// Text <-> number conversions used by every window. Independent of the system locale.
#pragma once

#include <string>
#include <string_view>

namespace fw {

// The longest number at the start of the trimmed text ("." or "," as decimal mark, optional
// sign and exponent); 0 when there is none. Never fails.
double Val(std::string_view text);
// Whether the whole trimmed text is one number as Val reads it.
bool IsNumber(std::string_view text);
// Up to 7 significant digits, shortest form, "." as decimal mark; never "-0"; " - " for NaN
// and infinities.
std::string Str(double x);
// Exactly two decimals for the patterns "#.##" and "-#.##"; " - " for NaN and infinities.
std::string Format(double x, std::string_view pattern);

}  // namespace fw
