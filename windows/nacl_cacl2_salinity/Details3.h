// Note window: the H2O-NaCl-CaCl2 phase diagram after Steele-MacInnis et al. (2011) in two
// pictures, where its equations apply, and experimental data points.
#pragma once

#include "framework/Window.h"

class Details3 : public fw::Window {
public:
    Details3();  // builds the design; the window has no handlers
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Details3* Details3();
