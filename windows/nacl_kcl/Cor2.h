// Note window "Cotectic Lines Corrections": a remark on the best-fit cotectic lines, with a picture.
#pragma once

#include "framework/Window.h"

class Cor2 : public fw::Window {
public:
    Cor2();  // builds the design; the window has no handlers
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Cor2* Cor2();
