// Note window: remarks on the published H2O-NaCl-CaCl2 models, with the ice field after Oakes
// et al. (1990).
#pragma once

#include "framework/Window.h"

class Corrections : public fw::Window {
public:
    Corrections();  // builds the design; the window has no handlers
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Corrections* Corrections();
