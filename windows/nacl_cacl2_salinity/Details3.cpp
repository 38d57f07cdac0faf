/*
 * Builds a note window with a heading, two canvases holding pictures, and two red text blocks: one
 * on where the equations apply, one listing data points. There are no handlers. Details3() returns
 * the open instance or one built from this design.
 */
#include "windows/nacl_cacl2_salinity/Details3.h"

#include "pictures/Pictures.h"

using fw::Kind;

namespace {

// A little taller than drawn, with the data list starting higher, so its thirteen lines fit in
// the fonts here without running off the window.
const fw::WindowDesign kWindow{"H2O - NaCl - CaCl2", 770, 615};

// Each text ends with "\r", the line break these multiline texts use.
constexpr const char* kHeading = "Phase diagram according to Steele-MacInnis et al. (2011)\r";
constexpr const char* kApplies =
    "Note: Equations cannot be applied at w(H2O) < 25 mass%. Peritectic and Eutectic points are "
    "calculated at intersection of fields.\r\r";
constexpr const char* kData =
    "Experimental data (Linke, 1958):\r\r"
    "-49.8 ˚C, w(NaCl) = 0, w(CaCl2) = 30.22%\r"
    "+30.1 ˚C, w(NaCl) = 0, w(CaCl2) = 50%\r"
    "+45.1 ˚C, w(NaCl) = 0, w(CaCl2) = 56.6%\r"
    "+175.5 ˚C, w(NaCl) = 0, w(CaCl2) = 74.8%\r"
    "+772 ˚C, w(NaCl) = 0, w(CaCl2) = 100.0%\r\r"
    "-21.2 ˚C, w(NaCl) = 23.3%, w(CaCl2) = 0\r"
    "+0.1 ˚C, w(NaCl) = 26.3%, w(CaCl2) = 0\r\r"
    "-52 ˚C, w(NaCl) = 1.8%, w(CaCl2) = 29.4%\r";

}  // namespace

Details3::Details3()
    : fw::Window("Details3.Details3", kWindow,
                 {
                     {Kind::StaticText, "StaticText2", "", 20, 545, 367, 32, kApplies, 11, fw::Multiline, fw::Red},
                     {Kind::StaticText, "StaticText3", "", 20, 20, 406, 20, kHeading, 14, fw::Multiline},
                     {Kind::Canvas, "Canvas1", "", 399, 40, 350, 396},
                     {Kind::Canvas, "Canvas2", "", 20, 50, 350, 468},
                     {Kind::StaticText, "StaticText4", "", 450, 445, 253, 165, kData, 11, fw::Multiline, fw::Red},
                 }) {
    // Both pictures are set after the base constructor has created the canvases.
    setPicture("Canvas1", Ste1y());
    setPicture("Canvas2", Ste2y());
}

// Details3() hides the class of the same name, so `class Details3` is needed to name the type.
class Details3* Details3() {
    return fw::ImplicitInstance<class Details3>("Details3.Details3");
}
