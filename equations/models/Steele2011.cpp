// Steele-MacInnis et al. (2011): liquidus surfaces of ice, hydrohalite, halite, antarcticite,
// tetrahydrate and sinjarite in H2O-NaCl-CaCl2, and their inversion for the dissolution
// temperature.
//
// Every term is evaluated as written: coefficient first, then each factor from left to right,
// powers by repeated multiplication, terms summed from left to right.
#include "equations/Globals.h"
#include "equations/Solver.h"

#include <cmath>

namespace Globals {

namespace {

// Salt mole fraction S of the five salt surfaces at u = tc + 52, mole ratio y and mass ratio r.
// Returns false for a code without a salt surface.
bool SaltMoleFraction(std::int32_t phase, double u, double y, double r, double& S) {
    switch (phase) {
    case 2:  // hydrohalite; divides by y, so no NaCl means no hydrohalite
        if (!(y > 0)) {
            S = 0.0;
            return true;
        }
        S = 0.06039097042 - 2.9678e-05 * u + 7.0463278e-06 * u * u + 0.001237133 / y
            - 0.001290978 * y * y - 0.005219129 * y * y * y - 3.178747e-06 * y * u * u
            - 1.408898e-07 * y * u * u * u + 0.0010353807 * y * y * u;
        return true;
    case 3:  // halite; divides by y as well
        if (!(y > 0)) {
            S = 0.0;
            return true;
        }
        S = 0.0586472647 + 0.00022759389 * u + 0.0 * u * u + 8.8841217e-09 * u * u * u
            + 0.0012272697 / y - 3.9989511e-06 * y * u * u - 6.680437e-09 * y * u * u * u
            + 0.0284636532 * y * y + 0.0 * y * y * u + 3.1094576e-06 * y * y * u * u
            + std::exp(-u);
        return true;
    case 5:  // antarcticite (u^4 with the corrected coefficient)
        S = 0.06467408472 + 0.00069903747 * u - 2.607825e-05 * u * u
            + 1.0162876e-06 * u * u * u - 1.774e-08 * u * u * u * u
            + 1.1648119e-10 * u * u * u * u * u + 0.06779525838 * y - 0.0010833486 * y * y * u;
        return true;
    case 6:  // tetrahydrate; its last term takes the mass ratio, not the mole ratio
        S = 1.041627135 - 0.02232533 * u + 0.0001379292 * u * u - 2.95841861 * y
            + 0.032785047 * y * u + std::exp(100 * r - 10);
        return true;
    case 7:  // sinjarite
        S = 0.096475342 + 0.001677838 * u - 1.3572629e-05 * u * u + 4.5571671e-08 * u * u * u
            - 0.11534086 * y;
        return true;
    default:
        return false;
    }
}

// Where the solver starts for each phase (kelvin); 0 for a code without a surface.
double StartTemperature(std::int32_t phase) {
    switch (phase) {
    case 1: return 263.15;
    case 2: return 263.15;
    case 3: return 373.15;
    case 4: return 373.15;
    case 5: return 273.15;
    case 6: return 308.15;
    case 7: return 373.15;
    default: return 0.0;
    }
}

}  // namespace

double Mass_Steele2011(std::int32_t phase, double T, double r) {
    const double tc = T - 273.15;
    const double u = tc + 52;
    const double y = (r / 58.462468) / ((r / 58.462468) + (1 - r) / 111.0234);

    if (phase == 1) {
        return 0.46685 - 2.0508125 * tc - 0.08997493 * tc * tc - 0.0025468641 * tc * tc * tc
               - 3.7319837e-05 * tc * tc * tc * tc - 2.1478861e-07 * tc * tc * tc * tc * tc
               - 1.138304 * r + 0.269882 * r * r + 0.0068878422 * r * tc * tc
               + 1.37774273e-08 * r * tc * tc * tc * tc * tc - 0.185 * std::exp(-u);
    }

    double S = 0.0;
    if (!SaltMoleFraction(phase, u, y, r, S)) return 0.0;

    const double xNaCl = S * y;
    const double xCaCl2 = S * (1 - y);
    const double xH2O = (1 - xNaCl) - xCaCl2;
    const double M = xNaCl * 58.462468 + xCaCl2 * 111.0234;
    return (100 * M) / (M + xH2O * 18.01528);
}

Checked FPD_Steele2011_Checked(std::int32_t phase, double wNaCl, double wCaCl2) {
    const double s = wNaCl + wCaCl2;
    // No salt: pure water melts at 0 ˚C. A content that is not a number is no composition.
    if (!(s > 0)) return {273.15, s <= 0};
    const double r = wNaCl / s;
    const double z0 = StartTemperature(phase);

    const auto run = detail::DampedSecant(
        [&](double T) { return Mass_Steele2011(phase, T, r) - s; }, z0 + 1, z0 - 1,
        detail::LowerBound::AtOrBelowZero);
    // A run that stopped on a flat residual (no surface, no NaCl for hydrohalite or halite, the
    // tetrahydrate exponential swamping T) reports success far from any root: no temperature.
    if (!detail::Answered(run, s)) return {0.0, false};
    return {run.point, true};
}

double FPD_Steele2011(std::int32_t phase, double wNaCl, double wCaCl2) {
    return FPD_Steele2011_Checked(phase, wNaCl, wCaCl2).value;
}

}  // namespace Globals
