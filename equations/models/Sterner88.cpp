// Liquidus surfaces of hydrohalite, halite and sylvite in H2O-NaCl-KCl after Sterner et al.
// (1988): total salinity as a polynomial in r = NaCl / (NaCl + KCl) and t = (T - 273.15) / 100.
#include <cmath>

#include "equations/Globals.h"
#include "equations/Solver.h"
#include "equations/SternerLiquidus.h"

namespace Globals {

namespace {

struct Term {
    double coefficient;
    int powerR;
    int powerT;
};

constexpr Term kHydrohalite[] = {
    {40.36947594, 0, 0},
    {14.80771966, 0, 1},
    {-14.08238722, 1, 0},
};

constexpr Term kHalite[] = {
    {39.19843568, 0, 0},  {13.5927107, 0, 1},   {-12.95646989, 1, 0}, {-22.39663458, 1, 1},
    {-1.52357614, 0, 2},  {9.2967245, 2, 1},    {6.55485254, 3, 2},   {-0.66512956, 3, 3},
    {-0.39464296, 1, 3},  {0.83679331, 0, 3},   {-3.61131899, 4, 2},  {0.00275314, 1, 7},
    {0.00822892, 2, 6},   {-0.00608193, 2, 7},  {0.00344002, 3, 7},   {-0.00531261, 6, 6},
    {0.04128563, 7, 4},   {0.00629464, 9, 5},   {-0.00488294, 0, 6},
};

constexpr Term kSylvite[] = {
    {21.88644809, 0, 0},  {20.27990158, 0, 1},  {3.2545117, 1, 0},    {-6.43202667, 1, 1},
    {-9.60299248, 0, 2},  {7.03770644, 2, 0},   {5.80727278, 1, 2},   {6.97961319, 3, 1},
    {-0.77994533, 1, 3},  {4.07787875, 0, 3},   {-0.87240194, 0, 4},  {0.0003704, 1, 6},
    {-0.31288876, 8, 6},  {-9.92786125, 9, 2},  {0.00215197, 9, 9},   {17.59451286, 9, 0},
    {0.09174297, 0, 5},   {-0.00377589, 0, 6},
};

// x^n applied to `value`: powers 1 and 2 by multiplying, higher ones from the pow table.
double ApplyPower(double value, detail::SternerPowers& x, int n) {
    if (n == 0) return value;
    if (n == 1) return value * x.x();
    if (n == 2) return (value * x.x()) * x.x();
    return value * x(n);
}

template <std::size_t N>
double Polynomial(const Term (&terms)[N], detail::SternerPowers& r, detail::SternerPowers& t) {
    double sum = 0.0;
    for (const Term& term : terms)
        sum = sum + ApplyPower(ApplyPower(term.coefficient, r, term.powerR), t, term.powerT);
    return sum;
}

}  // namespace

double detail::SternerSalinity(std::int32_t phase, SternerPowers& r, SternerPowers& t) {
    switch (phase) {
        case 2: return Polynomial(kHydrohalite, r, t);
        case 3: return Polynomial(kHalite, r, t);
        case 4: return Polynomial(kSylvite, r, t);
        default: return 0.0;
    }
}

double Mass_Sterner88(std::int32_t phase, double T, double r) {
    detail::SternerPowers rPowers(r);
    detail::SternerPowers tPowers(detail::SternerScaledT(T));
    return detail::SternerSalinity(phase, rPowers, tPowers);
}

Checked FPD_Sterner88_Checked(std::int32_t phase, double wNaCl, double wKCl) {
    const double W = wNaCl + wKCl;
    if (!(W > 0)) return {273.15, true};
    const double r = wNaCl / W;
    const double z0 = phase == 2 ? 263.15 : 373.15;
    // The mass ratio holds through the run: its powers are taken once.
    detail::SternerPowers rPowers(r);
    const auto run = detail::DampedSecant(
        [&](double T) {
            detail::SternerPowers tPowers(detail::SternerScaledT(T));
            return detail::SternerSalinity(phase, rPowers, tPowers) - (wNaCl + wKCl);
        },
        z0 + 1, z0 - 1, detail::LowerBound::AtOrBelowZero);
    // A run that stops on a flat stretch of the liquidus (or on a phase without one) is no
    // dissolution temperature.
    if (detail::Answered(run, W)) return {run.point, true};
    return {0.0, false};
}

double FPD_Sterner88(std::int32_t phase, double wNaCl, double wKCl) {
    return FPD_Sterner88_Checked(phase, wNaCl, wKCl).value;
}

}  // namespace Globals
