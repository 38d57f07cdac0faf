// Salinity of an H2O-NaCl-KCl inclusion: from the solids left at the eutectic, the peritectic
// change of hydrohalite and the measured dissolution temperatures, the composition of the
// liquid at the cotectic, the bulk composition of the fluid and the remaining solid.
#pragma once

#include "framework/Window.h"

class SalH2ONaClKCl : public fw::Window {
public:
    SalH2ONaClKCl();  // builds the design, then binds the handlers
    void IHH_Action();
    void SI_Action();
    void HHS_Action();
    void calculate_Action();
    void clarification1_Action();
    void HHH_Action();
    void none_Action();
    void correction1_Action();
    void correction2_Action();
    void correction3_Action();
    void correction4_Action();
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class SalH2ONaClKCl* SalH2ONaClKCl();
