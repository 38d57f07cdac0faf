/*
 * Shows a fixed note window on brine-salt tielines: a wide picture over a remark and the shared
 * closing note, none of which changes after construction.
 */
#include "windows/nacl_kcl/Cor4.h"

#include "pictures/Pictures.h"
#include "windows/nacl_kcl/NaClKClNoteTexts.h"

using fw::Kind;

namespace {

// Wide and short: the 650-wide canvas and remark end at 20 + 650 = 670 of 690, and the closing
// note at 265 + 18 = 283 of 300.
const fw::WindowDesign kWindow{"Tieline Corrections", 690, 300};

constexpr const char* kRemark =
    "Tielines between a brine and a NaCl-rich salt or KCl-rich salt cannot be calculated above "
    "the maximum temperature of the halite-sylvite cotectic line (490 ˚C). The tielines in this "
    "image (Bodnar et al., 1989) are significant different from Figure 11 in Sterner et al. "
    "(1988). Note the occurence of a peritectic point around 490 ˚C, in addition to the minimum "
    "point.";

}  // namespace

Cor4::Cor4()
    : fw::Window("Cor4.Cor4", kWindow,
                 {
                     {Kind::StaticText, "StaticText1", "", 20, 220, 650, 44, kRemark, 11,
                      fw::Multiline},
                     {Kind::StaticText, "StaticText2", "", 20, 265, 560, 18,
                      nacl_kcl_notes::kImprovedModel, 11, fw::Multiline},
                     {Kind::Canvas, "Canvas1", "", 20, 20, 650, 187},
                 }) {
    setPicture("Canvas1", Fig10LAST());
}

class Cor4* Cor4() { return fw::ImplicitInstance<class Cor4>("Cor4.Cor4"); }
