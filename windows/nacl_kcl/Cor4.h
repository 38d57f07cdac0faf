// Note window "Tieline Corrections": a remark on the brine-salt tielines, with a picture.
#pragma once

#include "framework/Window.h"

class Cor4 : public fw::Window {
public:
    Cor4();  // builds the design; the window has no handlers
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Cor4* Cor4();
