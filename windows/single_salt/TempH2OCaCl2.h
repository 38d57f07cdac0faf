// Dissolution temperature of ice, antarcticite, tetrahydrate or sinjarite for a typed CaCl2
// content of an H2O-CaCl2 solution, with live conversion between mass %, "as %" and molality.
#pragma once

#include "framework/Window.h"

class TempH2OCaCl2 : public fw::Window {
public:
    TempH2OCaCl2();  // builds the design, then binds the handlers
    void dataEntry1_TextChange();
    void Mass_Action();
    void Mole_Action();
    void Molality_Action();
    void calculate_Action();
    void PushButton1_Action();
    void data_Action();
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class TempH2OCaCl2* TempH2OCaCl2();
