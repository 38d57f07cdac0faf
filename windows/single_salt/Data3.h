// Note window "Experimental Data": published solubility data of H2O-KCl as fixed text tables.
#pragma once

#include "framework/Window.h"

class Data3 : public fw::Window {
public:
    Data3();  // builds the design; the window has no handlers
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Data3* Data3();
