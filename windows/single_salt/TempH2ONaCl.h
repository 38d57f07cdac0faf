// Dissolution temperatures of a typed H2O-NaCl composition: the dissolving phase chosen by the
// NaCl content, one row per published model of that phase.
#pragma once

#include "framework/Window.h"

class TempH2ONaCl : public fw::Window {
public:
    TempH2ONaCl();  // builds the design, then binds the handlers
    void dataEntry1_TextChange();
    void Mass_Action();
    void Mole_Action();
    void Molality_Action();
    void calculate_Action();
    void data_Action();
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class TempH2ONaCl* TempH2ONaCl();
