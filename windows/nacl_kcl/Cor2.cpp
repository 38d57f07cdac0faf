#include "windows/nacl_kcl/Cor2.h"

#include "pictures/Pictures.h"
#include "windows/nacl_kcl/NaClKClNoteTexts.h"

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Cotectic Lines Corrections", 435, 490};

// The quotation mark before SALTY has no partner: the remark is written that way.
constexpr const char* kRemark =
    "The use of \"best-fit\" cotectic line calculations (polynomial fits) can result in a "
    "significant deviation from the true cotectic line, which is based on the intersection of "
    "isotherms in a triangular compositional diagram.\r"
    "\r"
    "The definitions of the \"best-fit\" lines are only given in the FORTRAN code of the "
    "software \"SALTY (Bodnar et al., 1989).";

}  // namespace

Cor2::Cor2()
    : fw::Window("Cor2.Cor2", kWindow,
                 {
                     {Kind::StaticText, "StaticText1", "", 22, 350, 390, 85, kRemark, 11,
                      fw::Multiline},
                     {Kind::Canvas, "Canvas1", "", 20, 20, 394, 315},
                     // A little wider than drawn: the closing line keeps the size of the remark.
                     {Kind::StaticText, "StaticText2", "", 20, 440, 405, 30,
                      nacl_kcl_notes::kImprovedModel, 11, fw::Multiline},
                 }) {
    setPicture("Canvas1", bestfit1());
}

class Cor2* Cor2() { return fw::ImplicitInstance<class Cor2>("Cor2.Cor2"); }
