// Dissolution temperature of a typed H2O-KCl composition: ice or sylvite, chosen by the KCl
// content, with the model's citation.
#pragma once

#include "framework/Window.h"

class TempH2OKCl : public fw::Window {
public:
    TempH2OKCl();  // builds the design, then binds the handlers
    void dataEntry1_TextChange();
    void Mass_Action();
    void Mole_Action();
    void Molality_Action();
    void calculate_Action();
    void data_Action();
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class TempH2OKCl* TempH2OKCl();
