// Exact cotectics: the intersection of two liquidus surfaces at one temperature, and the final
// liquid on the Steele-MacInnis surfaces.
#include "equations/FinalRatio.h"
#include "equations/Globals.h"
#include "equations/Solver.h"

#include <cmath>

namespace Globals {

namespace {

// The two liquidus salinities whose difference vanishes on cotectic `cot`, the first one
// evaluated first. False for a code without a pair.
bool CotecticPair(std::int32_t cot, double T, double r, double& first, double& second) {
    int a = 0, b = 0;  // Steele-MacInnis phases for the H2O-NaCl-CaCl2 codes
    switch (cot) {
    case 1: first = Mass_Sterner88(2, T, r); second = Mass_Hall87(T, r); return true;
    case 2: first = Mass_Sterner88(4, T, r); second = Mass_Hall87(T, r); return true;
    case 3: first = Mass_Sterner88(2, T, r); second = Mass_Sterner88(4, T, r); return true;
    case 4: first = Mass_Sterner88(2, T, r); second = Mass_Sterner88(3, T, r); return true;
    case 5: first = Mass_Sterner88(3, T, r); second = Mass_Sterner88(4, T, r); return true;
    case 10: a = 1; b = 2; break;  // ice + hydrohalite
    case 11: a = 1; b = 5; break;  // ice + antarcticite
    case 12: a = 2; b = 3; break;  // hydrohalite + halite
    case 13: a = 2; b = 5; break;  // hydrohalite + antarcticite
    case 14: a = 3; b = 5; break;  // halite + antarcticite
    case 15: a = 5; b = 6; break;  // antarcticite + tetrahydrate
    case 16: a = 3; b = 6; break;  // halite + tetrahydrate
    case 17: a = 6; b = 7; break;  // tetrahydrate + sinjarite
    case 18: a = 3; b = 7; break;  // halite + sinjarite
    default: return false;
    }
    first = Mass_Steele2011(a, T, r);
    second = Mass_Steele2011(b, T, r);
    return true;
}

}  // namespace

double MassDifferences_Exact(std::int32_t cot, double T, double r) {
    double first = 0.0, second = 0.0;
    if (!CotecticPair(cot, T, r, first, second)) return 0.0;
    return first - second;
}

Checked MassRatioCotectic_Exact_Checked(std::int32_t cot, double T, double r0) {
    // At or above 1 the point goes halfway from the previous point to 1, the previous point
    // recovered as (cur - dz): that can differ from the solver's own previous point by a
    // rounding, and runs that end near 1 depend on which one is used.
    const auto upper = [](double cur, double dz) {
        return cur >= 1 ? (cur - dz) + (1 - (cur - dz)) / 2 : cur;
    };
    const auto run = detail::DampedSecant(
        [&](double r) { return MassDifferences_Exact(cot, T, r); }, r0 * 1.01, r0 * 0.99,
        detail::LowerBound::AtOrBelowZero, upper);
    if (!run.converged) return {0.0, false};
    // A code without surfaces makes the difference 0 everywhere and the point not a number.
    double first = 0.0, second = 0.0;
    if (!std::isfinite(run.point) || !CotecticPair(cot, T, run.point, first, second))
        return {run.point, false};
    // A ratio counts only where the second surface gives back the first one's salinity; a run
    // held at a bound or stopped on a flat difference leaves the surfaces far apart.
    return {run.point, detail::Reproduces(second - first, first)};
}

double MassRatioCotectic_Exact(std::int32_t cot, double T, double r0) {
    return MassRatioCotectic_Exact_Checked(cot, T, r0).value;
}

Checked FinalRatio_Steele_Checked(std::int32_t phase, double T, double r1, double W1, double r2,
                                  double W2) {
    const auto run = detail::FinalRatioConstruction(
        [&](double r) { return Mass_Steele2011(phase, T, r); }, kMolarMassCaCl2, r1, W1, r2, W2);
    return {run.ratio, run.ok};
}

double FinalRatio_Steele(std::int32_t phase, double T, double r1, double W1, double r2,
                         double W2) {
    return FinalRatio_Steele_Checked(phase, T, r1, W1, r2, W2).value;
}

}  // namespace Globals
