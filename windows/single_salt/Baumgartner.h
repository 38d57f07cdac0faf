// Comparison window "Comparison Salinity H2O-CaCl2": the last H2O-CaCl2 salinity calculation
// recomputed with the Baumgartner model, one column per tetrahydrate variant.
#pragma once

#include "framework/Window.h"

class Baumgartner : public fw::Window {
public:
    Baumgartner();  // builds the design, then binds the handlers
    void PushButton1_Action();
    void Event_Activate();
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class Baumgartner* Baumgartner();
