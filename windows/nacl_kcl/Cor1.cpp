/*
 * Shows a fixed note window: a remark text above the shared closing note, and one picture placed
 * on the canvas once in the constructor. The window keeps no state and reacts to nothing.
 */
#include "windows/nacl_kcl/Cor1.h"

#include "pictures/Pictures.h"
#include "windows/nacl_kcl/NaClKClNoteTexts.h"

using fw::Kind;

namespace {

// Title and size: the closing text ends at 470 + 30 = 500, leaving 20 of the 520 height below it.
const fw::WindowDesign kWindow{"Isotherm Corrections", 435, 520};

constexpr const char* kRemark =
    "Isotherms in the halite and sylvite field, calculated according to Sterner et al. (1988). "
    "This figure is significant different from the image presented in the paper (Fig. 3, page "
    "992). Isotherms of adjacent fields do not intersect at temperatures above 500 ˚C. Individual "
    "isotherms are overfitted as illustrated by multiple inflexion points.";

}  // namespace

Cor1::Cor1()
    : fw::Window("Cor1.Cor1", kWindow,
                 {
                     {Kind::StaticText, "StaticText1", "", 20, 390, 390, 70, kRemark, 11,
                      fw::Multiline},
                     {Kind::Canvas, "Canvas1", "", 20, 20, 400, 355},
                     // A little wider than drawn: the closing line keeps the size of the remark.
                     {Kind::StaticText, "StaticText2", "", 20, 470, 405, 30,
                      nacl_kcl_notes::kImprovedModel, 11, fw::Multiline},
                 }) {
    setPicture("Canvas1", Fig2LAST());
}

// The key matches the window name the constructor passes.
class Cor1* Cor1() { return fw::ImplicitInstance<class Cor1>("Cor1.Cor1"); }
