// Ice liquidus of H2O-NaCl after Bodnar (1993): the mass % NaCl as a cubic in the
// freezing-point depression theta = 273.15 - T.
#include "equations/Globals.h"

namespace Globals {

double Mass_Bodnar93(double T) {
    if (!(T < 273.15)) return 0.0;
    const double theta = 273.15 - T;
    return (1.78 * theta - (0.0442 * theta) * theta) + ((0.000557 * theta) * theta) * theta;
}

double FPD_Bodnar93(double W) {
    if (!(W > 0)) return 273.15;
    // The cubic of Mass_Bodnar93 divided by its leading coefficient 0.000557:
    // theta^3 - (0.0442/0.000557) theta^2 + (1.78/0.000557) theta - W/0.000557 = 0.
    // It increases everywhere, so it has one real root.
    RootsArray roots = CubicEquation(-79.35368043087972, 3195.6912028725314, (-W) / 0.000557);
    const double theta = PickLargestRealRoot(roots);
    return 273.15 - theta;
}

}  // namespace Globals
