// Text <-> number conversions used by every window. Independent of the system locale.
#pragma once

#include <string>
#include <string_view>

namespace fw {

// The longest number at the start of the trimmed text ("." or "," as decimal mark, optional
// sign and exponent); 0 when there is none. Never fails. Blanks are spaces, tabs and line
// breaks. No thousands separators, no "nan"/"inf"/hex forms ("nan" gives 0). A number beyond
// the range of a double gives +-infinity, one too small gives 0. "12.5abc" gives 12.5.
double Val(std::string_view text);
// Whether the whole trimmed text is one number as Val reads it.
bool IsNumber(std::string_view text);
// Up to 7 significant digits, shortest form, "." as decimal mark; never "-0"; " - " for NaN
// and infinities. The form is printf's "%.7g": trailing zeros dropped, exponent form when the
// exponent is below -4 or at least 7, written "e" sign and at least two digits:
// 13.93722 -> "13.93722", 0.1 -> "0.1", 100 -> "100", 1e-5 -> "1e-05",
// 12345678 -> "1.234568e+07".
std::string Str(double x);
// Exactly two decimals for the patterns "#.##" and "-#.##" (the pattern changes nothing else):
// a leading zero below 1, "." as decimal mark, "-" only for a negative value that does not
// round to zero (-0.001 -> "0.00"); rounded to nearest from the double's exact value;
// " - " for NaN and infinities.
std::string Format(double x, std::string_view pattern);

}  // namespace fw
