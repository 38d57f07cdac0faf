// Note window: a worked example of an H2O-NaCl-CaCl2 fluid inclusion followed on heating.
#pragma once

#include "framework/Window.h"

class Details4 : public fw::Window {
public:
    Details4();  // builds the design; the window has no handlers
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Details4* Details4();
