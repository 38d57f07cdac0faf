// Ice liquidus and solution density of H2O-NaCl-CaCl2 after Oakes et al. (1990), with
// r = NaCl / (NaCl + CaCl2) by mass and t = (T - 273.15) / 10.
#include <cmath>

#include "equations/Globals.h"
#include "equations/Solver.h"

namespace Globals {

namespace {

// Liquidus coefficients by the power of t; row B is weighted by r, row C by r squared.
constexpr double kA[7] = {0.000793,    -23.60559803, -14.28248382, -6.28485097,
                          -1.63493939, -0.22344814,  -0.0123308};
constexpr double kB[7] = {0, 5.93722121, 8.52707977, 3.58341351, 0.50474224, 0, 0};
constexpr double kC[7] = {0, 0, 1.46447853, 1.42997903, 0, -0.34061248, -0.08075286};

}  // namespace

double Mass_Oakes90(double T, double r) {
    double W = 0;
    if (T < 273.15) {
        const double t = (T - 273.15) / 10;
        // Each power of t is taken once and used by every row: pow(t, 0) is exactly 1 and
        // pow(t, 1) exactly t, the others come from std::pow. The exponent stays a loop
        // variable so that t^2 is a call of pow too; a constant 2.0 would let the compiler
        // rewrite it as t * t, which differs from pow in the last bit for some t.
        double p[7];
        p[0] = 1.0;
        p[1] = t;
        for (int i = 2; i <= 6; ++i) p[i] = std::pow(t, static_cast<double>(i));
        for (int i = 0; i <= 6; ++i) W = W + kA[i] * p[i];
        for (int i = 1; i <= 4; ++i) W = W + (kB[i] * p[i]) * r;
        for (int i = 2; i <= 6; ++i) W = W + ((kC[i] * p[i]) * r) * r;
    }
    return W;
}

double MassDensity_Oakes90(double T, double rho, double r) {
    // A ratio that is not a number passes both of its tests.
    if (!(T > 0) || !(rho > 0) || r < 0 || r > 1) return 0.0;
    const double t = (T - 273.15) / 10;
    double W = -252.80766161;
    W = W - 4.46838599 * r;
    W = W - ((3.11224433 * r) * r) * r;
    W = W + 433.1827019 * rho;
    W = W - (232.8637478 * rho) * rho;
    W = W + ((51.80774407 * rho) * rho) * rho;
    W = W + (0.39937513 * t) * rho;
    W = W + (37.89983342 * t) * r;
    W = W + (((4.51383486 * rho) * rho) * rho) * r;
    W = W + (((3.00567613 * rho) * r) * r) * r;
    W = W - ((111.52366055 * t) * rho) * r;
    W = W + (((108.45638078 * t) * rho) * rho) * r;
    W = W - ((((34.82557222 * t) * rho) * rho) * rho) * r;
    W = W + (((((0.05251418 * t) * rho) * rho) * rho) * r) * r;
    return W;
}

Checked FPD_Oakes90_Checked(double wNaCl, double wCaCl2) {
    const double s = wNaCl + wCaCl2;
    if (!(s > 0)) return {273.15, true};
    const double r = wNaCl / s;
    const auto run = detail::DampedSecant([&](double T) { return Mass_Oakes90(T, r) - s; },
                                          264.15, 262.15, detail::LowerBound::AtOrBelowZero);
    // Above 273.15 K the liquidus is 0 and the residual flat: a run that ends there found
    // no ice dissolution temperature.
    if (detail::Answered(run, s)) return {run.point, true};
    return {0.0, false};
}

double FPD_Oakes90(double wNaCl, double wCaCl2) { return FPD_Oakes90_Checked(wNaCl, wCaCl2).value; }

Checked Density_Oakes90_Checked(double T, double r) {
    // The liquidus salinity does not depend on the density: evaluate it once, not per step.
    const double target = Mass_Oakes90(T, r);
    const auto run = detail::DampedSecant(
        [&](double rho) { return MassDensity_Oakes90(T, rho, r) - target; }, 1.05, 0.95,
        detail::LowerBound::AtOrBelowZero);
    // Where the density fit is 0 for every density the residual is flat and the run ends on
    // no density at all.
    if (detail::Answered(run, target)) return {run.point, true};
    return {0.0, false};
}

double Density_Oakes90(double T, double r) { return Density_Oakes90_Checked(T, r).value; }

}  // namespace Globals
