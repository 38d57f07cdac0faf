#include "windows/nacl_cacl2_temperature/Details5.h"

#include "pictures/Pictures.h"

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"H2O - NaCl - CaCl2", 815, 530};

}  // namespace

Details5::Details5()
    : fw::Window("Details5.Details5", kWindow, {
          {Kind::StaticText, "StaticText3", "", 20, 20, 60, 20, "Fields\r", 14, fw::Multiline},
          {Kind::Canvas, "Canvas1", "", 20, 40, 379, 468},
          {Kind::Canvas, "Canvas2", "", 401, 40, 394, 400},
      }) {
    // The liquidus projection with every field on the left, the ice field enlarged on the right.
    setPicture("Canvas1", Ste4y());
    setPicture("Canvas2", Ste3y());
}

class Details5* Details5() {
    return fw::ImplicitInstance<class Details5>("Details5.Details5");
}
