// Declaring an assemblage in the H2O-NaCl-CaCl2 salinity window the way a user does.
#pragma once

#include "tests/support/Driver.h"
#include "windows/nacl_cacl2_salinity/SalH2ONaClCaCl2.h"

#include <string>

namespace nacl_cacl2_test {

inline constexpr const char* kBoxes[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};
inline constexpr const char* kEntries[] = {"dataEntry1", "dataEntry2", "dataEntry3"};
inline constexpr const char* kResults[] = {"Result1c", "Result2c", "Result1", "Result2",
                                           "Result1a", "Result2a", "Result1b", "Result2b"};

// Clicks the radio (nullptr: none), then ticks the boxes of `boxes` ("23": CheckBox2 and 3).
inline void declare(fw::Window* w, const char* radio, const std::string& boxes) {
    if (radio) testsupport::click(w, radio);
    for (char b : boxes) testsupport::click(w, std::string("CheckBox") + b);
}

}  // namespace nacl_cacl2_test
