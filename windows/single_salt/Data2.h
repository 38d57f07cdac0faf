// Note window "Experimental Data": published solubility data of H2O-CaCl2 as fixed text tables.
#pragma once

#include "framework/Window.h"

class Data2 : public fw::Window {
public:
    Data2();  // builds the design; the window has no handlers
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Data2* Data2();
