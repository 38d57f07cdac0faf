// Note window "Experimental Data": published solubility data of H2O-NaCl as fixed text tables.
#pragma once

#include "framework/Window.h"

class Data1 : public fw::Window {
public:
    Data1();  // builds the design; the window has no handlers
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Data1* Data1();
