// Dissolution temperature of ice, hydrohalite, halite, antarcticite, tetrahydrate or sinjarite
// for a typed NaCl and CaCl2 content of an H2O-NaCl-CaCl2 solution, with live conversion
// between mass %, "as %" and molality, and in the ice field the density of the solution.
#pragma once

#include "framework/Window.h"

class TempH2ONaClCaCl2 : public fw::Window {
public:
    TempH2ONaClCaCl2();  // builds the design, then binds the handlers
    void dataEntry1_TextChange();
    void calculate_Action();
    void dataEntry2_TextChange();
    void clarification_Action();
    void Mass_Action();
    void Mole_Action();
    void Molality_Action();
    void field1_Action();
    void field2_Action();
    void field3_Action();
    void field5_Action();
    void field6_Action();
    void field7_Action();
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class TempH2ONaClCaCl2* TempH2ONaClCaCl2();
