// Text <-> number conversions: what every window relies on for any text and any double.
#include "framework/Text.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A text, the number Val reads from its start, and whether IsNumber accepts the whole text.
struct ValCase {
    const char* text;
    double value;
    bool isNumber;
};

// Val reads the longest leading number and gives 0 when there is none. IsNumber holds only when
// the whole trimmed text is one number: "12.5abc" reads 12.5 but is not a number. A comma counts
// as the decimal point, an exponent without digits is dropped ("1e" reads 1), and "1e999"
// overflows to infinity yet still counts as a number.
const ValCase kValCases[] = {
    {"", 0.0, false},
    {"   ", 0.0, false},
    {"abc", 0.0, false},
    {" - ", 0.0, false},
    {" ---- ", 0.0, false},
    {" error", 0.0, false},
    {"-10", -10.0, true},
    {" 12,5 ", 12.5, true},
    {"12.5", 12.5, true},
    {"1e3", 1000.0, true},
    {"1E3", 1000.0, true},
    {"-0.001", -0.001, true},
    {"+7", 7.0, true},
    {".5", 0.5, true},
    {",5", 0.5, true},
    {"5.", 5.0, true},
    {"-3.25e-2", -0.0325, true},
    {"1,5e2", 150.0, true},
    {"\t42\t", 42.0, true},
    {"12.5abc", 12.5, false},
    {"1.2.3", 1.2, false},
    {"1e", 1.0, false},
    {"1e+", 1.0, false},
    {"2 3", 2.0, false},
    {"--1", 0.0, false},
    {"-", 0.0, false},
    {".", 0.0, false},
    {"nan", 0.0, false},
    {"inf", 0.0, false},
    {"0x10", 0.0, false},
    {"1e-999", 0.0, true},
    {"1e999", kInf, true},
    {"-1e999", -kInf, true},
    {"-21.2 ˚C", -21.2, false},
};

TEST(Val, ReadsTheLeadingNumberOfAnyText) {
    for (const auto& c : kValCases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        // Exact comparison; infinity equals infinity, and no expected value here is NaN.
        EXPECT_EQ(fw::Val(c.text), c.value);
        EXPECT_EQ(fw::IsNumber(c.text), c.isNumber);
    }
}

TEST(Val, IsExactForTypedDecimals) {
    // The same double the compiler reads from the literal: no digit-by-digit accumulation error.
    EXPECT_EQ(fw::Val("0.1"), 0.1);
    EXPECT_EQ(fw::Val("-21.2"), -21.2);
    EXPECT_EQ(fw::Val("273.15"), 273.15);
    // A trailing comma is read like a trailing point, as in "5.".
    EXPECT_EQ(fw::Val("26.3,"), 26.3);
    EXPECT_EQ(fw::Val("123456789.123456789"), 123456789.123456789);
}

struct StrCase {
    double value;
    const char* text;
};

// The cases follow printf's %.7g: at most seven significant digits, trailing zeros dropped, and an
// exponent for large or tiny values. Negative zero prints as "0", and any non-finite value prints
// as " - ".
TEST(Str, SevenSignificantDigitsInTheShortestForm) {
    const StrCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {13.93722, "13.93722"},
        {13.937224999, "13.93722"},
        {0.1, "0.1"},
        {100.0, "100"},
        {26.3, "26.3"},
        {-6.62, "-6.62"},
        {2.0 / 3.0, "0.6666667"},
        {1234567.0, "1234567"},
        {12345678.0, "1.234568e+07"},
        {0.0001, "0.0001"},
        {0.00001, "1e-05"},
        {-1.5e-300, "-1.5e-300"},
        {0.30000000000000004, "0.3"},
        {kNaN, " - "},
        {kInf, " - "},
        {-kInf, " - "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fw::Str(c.value), c.text);
    }
}

TEST(Format, TwoDecimalsAndASignOnlyForAVisibleNegative) {
    const StrCase cases[] = {
        {0.0, "0.00"},
        {-0.0, "0.00"},
        {273.15 - 273.15, "0.00"},
        {-0.001, "0.00"},
        {-0.004, "0.00"},
        {0.5, "0.50"},
        {25.3, "25.30"},
        {-6.62, "-6.62"},
        {-21.2, "-21.20"},
        {-0.01, "-0.01"},
        {1234.567, "1234.57"},
        {99.999, "100.00"},
        {kNaN, " - "},
        {kInf, " - "},
        {-kInf, " - "},
    };
    // Both patterns must give the same text. A minus appears only if the rounded value is
    // non-zero: -0.004 gives "0.00", while -0.01 gives "-0.01".
    for (const char* pattern : {"#.##", "-#.##"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(pattern) + " -> " + c.text);
            EXPECT_EQ(fw::Format(c.value, pattern), c.text);
        }
    }
}

TEST(TextConversions, IgnoreTheSystemLocale) {
    // A comma-decimal locale where one is installed, and Qt's default locale in any case.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // Takes the first comma-decimal C locale that is installed; if none is, the C locale stays as
    // it was.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, name)) break;
    const QLocale savedQt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    EXPECT_EQ(fw::Val("1.5"), 1.5);
    EXPECT_EQ(fw::Val("1,5"), 1.5);
    // The point is always the decimal separator, so reading stops at the comma, just as "1.2.3"
    // stops at its second point.
    EXPECT_EQ(fw::Val("1.234,5"), 1.234);  // no thousands separators
    EXPECT_EQ(fw::Str(1.5), "1.5");
    EXPECT_EQ(fw::Str(-1234.5), "-1234.5");
    EXPECT_EQ(fw::Format(-6.625001, "-#.##"), "-6.63");

    // Restores both locales; EXPECT failures do not abort the test, so these lines are always
    // reached.
    QLocale::setDefault(savedQt);
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
