#include "framework/Text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace fw {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The longest number at the start of `s`: [sign] digits [mark digits] [e|E [sign] digits], with
// at least one mantissa digit; the mark is "." or ",". Returns its length (0: none) and writes
// the number with "." as the mark into `out`, ready for from_chars.
std::size_t ScanNumber(std::string_view s, std::string& out) {
    std::size_t i = 0;
    out.clear();
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    std::size_t digits = 0;
    std::string mantissa;
    while (i < s.size() && IsDigit(s[i])) mantissa += s[i++], ++digits;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        std::size_t j = i + 1;
        std::string fraction;
        while (j < s.size() && IsDigit(s[j])) fraction += s[j++];
        if (digits > 0 || !fraction.empty()) {
            mantissa += '.';
            mantissa += fraction;
            digits += fraction.size();
            i = j;
        }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        std::size_t start = j;
        while (j < s.size() && IsDigit(s[j])) exponent += s[j++];
        if (j > start) {
            mantissa += exponent;
            i = j;
        }
    }
    out = (negative ? "-" : "") + mantissa;
    return i;
}

// Whether a number that from_chars found out of range is too large (else too small).
bool Overflows(const std::string& number) {
    long long exponent = 0;
    auto e = number.find('e');
    if (e != std::string::npos) {
        std::string_view text(number);
        text.remove_prefix(e + 1);
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        long long value = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        (void)p;
        // An exponent beyond long long is far out of range either way.
        if (ec == std::errc::result_out_of_range) return text.front() != '-';
        exponent = value;
    }
    // Position of the first significant digit relative to the decimal mark.
    std::string_view m(number.data(), e == std::string::npos ? number.size() : e);
    if (!m.empty() && m.front() == '-') m.remove_prefix(1);
    auto dot = m.find('.');
    std::string_view whole = m.substr(0, dot);
    std::size_t lead = whole.find_first_not_of('0');
    if (lead != std::string_view::npos) return exponent + static_cast<long long>(whole.size() - lead) > 0;
    return false;  // 0.000ddd: only small numbers go out of range this way
}

}  // namespace

double Val(std::string_view text) {
    std::string number;
    if (ScanNumber(Trim(text), number) == 0) return 0.0;
    double value = 0.0;
    auto [p, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)p;
    if (ec == std::errc::result_out_of_range) {
        bool negative = number.front() == '-';
        value = Overflows(number) ? HUGE_VAL : 0.0;
        return negative ? -value : value;
    }
    return value;
}

bool IsNumber(std::string_view text) {
    std::string number;
    std::string_view trimmed = Trim(text);
    std::size_t n = ScanNumber(trimmed, number);
    return n > 0 && n == trimmed.size();
}

std::string Str(double x) {
    if (!std::isfinite(x)) return " - ";
    if (x == 0.0) return "0";  // also -0
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 7);
    (void)ec;
    return std::string(buf, end);
}

std::string Format(double x, std::string_view /*pattern*/) {
    if (!std::isfinite(x)) return " - ";
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
    (void)ec;
    std::string s(buf, end);
    if (s == "-0.00") s = "0.00";
    return s;
}

}  // namespace fw
