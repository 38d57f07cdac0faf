// Salinity of an H2O-KCl inclusion from the dissolution temperature of ice or sylvite.
#pragma once

#include "framework/Window.h"

class SalH2OKCl : public fw::Window {
public:
    SalH2OKCl();  // builds the design, then binds the handlers
    void Ice_Action();
    void Sylvite_Action();
    void Kelvin_Action();
    void Celsius_Action();
    void calculate_Action();
    void data_Action();
};

// The implicit-instance accessor: the open window, or a fresh one from its design.
class SalH2OKCl* SalH2OKCl();
