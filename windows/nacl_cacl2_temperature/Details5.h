// Note window "Fields": the phase fields of H2O-NaCl-CaCl2 in two pictures.
#pragma once

#include "framework/Window.h"

class Details5 : public fw::Window {
public:
    Details5();  // builds the design; the window has no handlers
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Details5* Details5();
