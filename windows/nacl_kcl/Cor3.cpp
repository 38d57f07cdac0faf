/*
 * Shows a fixed note window on the NaCl-KCl solvus: a remark, the shared closing note beneath it,
 * and one picture placed on the canvas once at construction.
 */
#include "windows/nacl_kcl/Cor3.h"

#include "pictures/Pictures.h"
#include "windows/nacl_kcl/NaClKClNoteTexts.h"

using fw::Kind;

namespace {

// Narrower than the other note windows: every control is 300 wide at x 20, so each ends at 320 of
// the 340 width.
const fw::WindowDesign kWindow{"NaCl - KCl Solvus Corrections", 340, 500};

constexpr const char* kRemark =
    "The definition of the solvus can only be found in the FORTRAN code of the program "
    "\"SALTY\" (Bodnar et al., 1989). It is split in two discontinueous parts, with a poor fit "
    "to experimental data.";

}  // namespace

Cor3::Cor3()
    : fw::Window("Cor3.Cor3", kWindow,
                 {
                     {Kind::StaticText, "StaticText1", "", 20, 389, 300, 62, kRemark, 11,
                      fw::Multiline},
                     {Kind::StaticText, "StaticText2", "", 20, 450, 300, 29,
                      nacl_kcl_notes::kImprovedModel, 11, fw::Multiline},
                     {Kind::Canvas, "Canvas1", "", 20, 20, 300, 355},
                 }) {
    setPicture("Canvas1", Fig4LAST());
}

class Cor3* Cor3() { return fw::ImplicitInstance<class Cor3>("Cor3.Cor3"); }
