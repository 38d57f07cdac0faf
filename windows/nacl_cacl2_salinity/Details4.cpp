/*
 * Builds a note window with a credit line at the top, a 400 by 289 canvas showing the Fig9x
 * picture, and a multiline paragraph describing an inclusion followed on heating. The accessor at
 * the end returns the window through fw::ImplicitInstance, keyed by the same name the constructor
 * passes to fw::Window.
 */
#include "windows/nacl_cacl2_salinity/Details4.h"

#include "pictures/Pictures.h"

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"H2O - NaCl - CaCl2", 510, 490};

constexpr const char* kExample =
    "This example illustrates a fluid inclusion that nucleate ice and hydrohalite at low "
    "temperatures, in the presence of a brine and vapour. The brine composition changes during "
    "heating according to the metastable extension of the ice-hydrohalite cotectic. At -52 ˚C, the "
    "system moves into a stable phase assemblage. The final ice melting temperature is -42.2 ˚C. "
    "Hydrohalite transforms to halite in a temperature interval between -15.4 and -13.4 ˚C (= the "
    "peritectic phase change). Finally, halite dissolves completely at 160 ˚C\r";
// The article the example is drawn after.
constexpr const char* kCredit =
    "After a worked example of an H2O-NaCl-CaCl2 fluid inclusion published in the literature "
    "on the microthermometry of such inclusions.\r";

}  // namespace

Details4::Details4()
    : fw::Window("Details4.Details4", kWindow,
                 {
                     {Kind::StaticText, "StaticText2", "", 20, 370, 470, 100, kExample, 11, fw::Multiline},
                     {Kind::StaticText, "StaticText3", "", 20, 20, 470, 34, kCredit, 12, fw::Multiline},
                     {Kind::Canvas, "Canvas1", "", 20, 65, 400, 289},
                 }) {
    // The picture is attached by the canvas's design name, so this string has to stay equal to the
    // "Canvas1" entry above.
    setPicture("Canvas1", Fig9x());
}

class Details4* Details4() {
    // Uses the same key string as the constructor's fw::Window name.
    return fw::ImplicitInstance<class Details4>("Details4.Details4");
}
