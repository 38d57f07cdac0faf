// Texts shared by the H2O-CaCl2 calculators and their Baumgartner comparison windows.
#pragma once

#include "framework/Window.h"
#include "windows/common/Display.h"

#include <cstdint>
#include <string>

namespace baumgartner {

// The two-line note beside each "comparison" button and at the top of each comparison window.
inline constexpr const char* kNote = "Comparison with the H2O-CaCl2\rmodel of Baumgartner";

// The temperature unit of the comparison windows.
inline constexpr const char* kCelsius = " ˚ C";

// A temperature text with its unit; " - " (no temperature) stays alone.
inline std::string WithCelsius(const std::string& text) {
    return text == display::kNoResult ? text : text + kCelsius;
}

// Row 1 of a comparison grid: the phase, or the three tetrahydrate variants side by side.
inline void WritePhaseNames(fw::Window& w, std::int32_t phase) {
    switch (phase) {
        case 1: w.setText("Result1", "Ice"); break;
        case 5: w.setText("Result1", "Antarcticite"); break;
        case 6:
            w.setText("Result1", "Tetrahydrate (a)");
            w.setText("Result1a", "Tetrahydrate (b)");
            w.setText("Result1b", "Tetrahydrate (c)");
            break;
        case 7: w.setText("Result1", "Sinjarite"); break;
        default: break;
    }
}

}  // namespace baumgartner
