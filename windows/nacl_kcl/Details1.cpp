/*
 * Shows a fixed note window for the H2O-NaCl-KCl phase diagram: one tall canvas with its picture
 * and, beneath it, a long note with a worked example. Both are set once in the constructor and
 * never change.
 */
#include "windows/nacl_kcl/Details1.h"

#include "pictures/Pictures.h"

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Phase Diagram", 517, 735};

// Paragraphs are separated by carriage returns ("\r") alone. The text is long enough that its box
// needs 265 units of height.
constexpr const char* kNote =
    "Note: yellow dots indicate temperatures on the NaCl-KCl solvus (maximum at 490 ˚C). White "
    "dots are specific temperatures on cotectic lines. Temperatures are given in ˚C.\r"
    "\r"
    "Note (the authors of this program): the numbers in red are based on the polynomes given in "
    "Sterner et al. (1988) and Bodnar et al. (1989). The azeotropic point in the NaCl-KCl binary "
    "(minimum melting point at 658 ˚C and 43.9 mass% NaCl) cannot be obtained according to "
    "these polynomes. The \"exact intersection\" calculation results in a maximum temperature of "
    "the cotectic at 655.68 ˚C for 43.09 mass% NaCl and 56.44 mass% KCl.\r"
    "\r"
    "Example:\r"
    "\r"
    "Fluid inclusion with two daughter crystals (halite and sylvite) at room temperature and a "
    "vapour bubble. At T1 the \"halite\" crystal (with 5% KCl) is completely dissolved, whereas "
    "the remaining \"sylvite\" crystal contains about 15 % NaCl (anhydrous solvus-ratio at T1, "
    "this point is revealed in the calculation-window). During further heating both liquid and "
    "remaining crystal change their compositions. The intersection of the T2 isotherm and the "
    "line between the T1-cotectic and T1-anhydrous solvus-ratio defines the bulk salinity of "
    "this inclusion.\r"
    "(see Sterner et al., 1988; and Bodnar et al., 1989).";

}  // namespace

// The note box starts at 450, below the canvas that ends at 20 + 416 = 436, and ends at 450 + 265
// = 715 of the 735 height.
Details1::Details1()
    : fw::Window("Details1.Details1", kWindow,
                 {
                     {Kind::StaticText, "StaticText1", "", 20, 450, 475, 265, kNote, 11,
                      fw::Multiline},
                     {Kind::Canvas, "Canvas1", "", 25, 20, 472, 416},
                 }) {
    setPicture("Canvas1", anhydrous0());
}

// The key matches the window name the constructor passes.
class Details1* Details1() { return fw::ImplicitInstance<class Details1>("Details1.Details1"); }
