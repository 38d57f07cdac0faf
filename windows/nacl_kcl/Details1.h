// Note window "Phase Diagram": the H2O-NaCl-KCl phase diagram with a note and a worked example.
#pragma once

#include "framework/Window.h"

class Details1 : public fw::Window {
public:
    Details1();  // builds the design; the window has no handlers
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Details1* Details1();
