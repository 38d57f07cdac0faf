// Salinity of an H2O-CaCl2 inclusion from the dissolution temperature of ice, antarcticite,
// tetrahydrate or sinjarite, one row per published model, with the solution density for ice.
#pragma once

#include "framework/Window.h"

class SalH2OCaCl2 : public fw::Window {
public:
    SalH2OCaCl2();  // builds the design, then binds the handlers
    void Kelvin_Action();
    void Celsius_Action();
    void calculate_Action();
    void Ice_Action();
    void Antarcticite_Action();
    void Tetrahydrate_Action();
    void Sinjarite_Action();
    void PushButton1_Action();
    void data_Action();
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class SalH2OCaCl2* SalH2OCaCl2();
