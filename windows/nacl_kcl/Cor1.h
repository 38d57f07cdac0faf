// Note window "Isotherm Corrections": a remark on the halite and sylvite isotherms, with a picture.
#pragma once

#include "framework/Window.h"

class Cor1 : public fw::Window {
public:
    Cor1();  // builds the design; the window has no handlers
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Cor1* Cor1();
