// Note window "NaCl - KCl Solvus Corrections": a remark on the NaCl-KCl solvus fit, with a picture.
#pragma once

#include "framework/Window.h"

class Cor3 : public fw::Window {
public:
    Cor3();  // builds the design; the window has no handlers
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Cor3* Cor3();
