// Salinity of an H2O-NaCl-CaCl2 inclusion from the solids left at the eutectic, the peritectic
// changes seen on heating, the cotectic temperature and the final dissolution temperature: the
// cotectic liquid and the bulk composition after Steele-MacInnis et al. (2011).
#pragma once

#include "framework/Window.h"

class SalH2ONaClCaCl2 : public fw::Window {
public:
    SalH2ONaClCaCl2();  // builds the design, then binds the handlers
    void IHH_Action();
    void IA_Action();
    void HHA_Action();
    void calculate_Action();
    void clarification1_Action();
    void clarification2_Action();
    void clarification21_Action();
    // The four peritectic check boxes share one evaluation of the whole declaration.
    void CheckBox1_Action();
    void CheckBox2_Action();
    void CheckBox3_Action();
    void CheckBox4_Action();
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class SalH2ONaClCaCl2* SalH2ONaClCaCl2();
