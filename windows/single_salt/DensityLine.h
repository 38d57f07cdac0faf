// The density line of the H2O-NaCl and H2O-CaCl2 salinity windows: "* extra: density of aqueous
// solution (25 ˚C) =" in `Density1`, the value in `ResultDens` and its unit in `Density2`.
#pragma once

#include "equations/Globals.h"

namespace fw {
class Window;
}

// Shows the density of the liquid of the Oakes ice row. A density that cannot be given is " - "
// alone, without its unit.
void ShowDensity(fw::Window& window, const Globals::Checked& rho);
