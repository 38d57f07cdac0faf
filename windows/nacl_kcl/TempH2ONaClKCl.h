// The H2O-NaCl-KCl temperature window: a composition of NaCl and KCl typed in mass %, "as %" or
// molality, and the dissolution temperature of the chosen phase field (ice, hydrohalite, halite
// or sylvite).
#pragma once

#include "framework/Window.h"

class TempH2ONaClKCl : public fw::Window {
public:
    TempH2ONaClKCl();  // builds the design, then binds the handlers
    void calculate_Action();
    void field1_Action();
    void field2_Action();
    void field3_Action();
    void field4_Action();
    void dataEntry1_TextChange();
    void dataEntry2_TextChange();
    void Mass_Action();
    void Mole_Action();
    void Molality_Action();
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class TempH2ONaClKCl* TempH2ONaClKCl();
