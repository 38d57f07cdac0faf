// Ice liquidus of H2O-NaCl-KCl after Hall et al. (1988): the freezing-point depression
// theta = A(r) W + B(r) W^3, W the total salinity and r = NaCl / (NaCl + KCl) by mass.
#include "equations/Globals.h"

namespace Globals {

namespace {

double CoefficientA(double r) { return (0.144 * r) + 0.4597; }

double CoefficientB(double r) {
    return ((0.0002227 + 0.0001999 * r) + (4.633e-05 * r) * r) + ((0.0001123 * r) * r) * r;
}

}  // namespace

double FPD_Hall87(double wNaCl, double wKCl) {
    const double s = wNaCl + wKCl;
    if (!(s > 0)) return 273.15;
    const double r = wNaCl / s;
    const double A = CoefficientA(r);
    const double B = CoefficientB(r);
    const double theta = (A * s) + ((B * s) * s) * s;
    return 273.15 - theta;
}

double Mass_Hall87(double T, double r) {
    const double theta = 273.15 - T;
    // A ratio that is not a number passes: it makes the result not a number.
    if (!(T > 0) || r < 0 || r > 1) return 0.0;
    const double A = CoefficientA(r);
    const double B = CoefficientB(r);
    // W^3 + (A/B) W - theta/B = 0 has one real root for 0 <= r <= 1 (A, B > 0).
    RootsArray roots = CubicEquation(0, A / B, (-theta) / B);
    return PickLargestRealRoot(roots);
}

}  // namespace Globals
