// Salinity of an H2O-NaCl inclusion from the dissolution temperature of ice, hydrohalite or
// halite, one row per published model, with the solution density in the ice field.
#pragma once

#include "framework/Window.h"

class SalH2ONaCl : public fw::Window {
public:
    SalH2ONaCl();  // builds the design, then binds the handlers
    void Ice_Action();
    void Hydrohalite_Action();
    void Halite_Action();
    void calculate_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void clearALL_Action();
    void data_Action();
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class SalH2ONaCl* SalH2ONaCl();
