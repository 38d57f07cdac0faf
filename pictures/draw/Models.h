// What the pictures draw, computed from the equation library: cotectic curves and invariant
// points of H2O-NaCl-CaCl2 on the Steele-MacInnis surfaces, isotherms cut to the field where
// their phase is the liquidus phase, and the H2O-NaCl-KCl fits of Sterner et al. and Bodnar
// et al. Temperatures here are in degrees Celsius; the library is called in kelvin.
#pragma once

#include <functional>
#include <vector>

namespace drawing {

double Kelvin(double celsius);

// A liquid composition: temperature (˚C), mass ratio r = NaCl / (NaCl + other salt), total
// salinity W (mass %).
struct Liquid {
    double T = 0;
    double r = 0;
    double W = 0;
    double nacl() const { return r * W; }
    double other() const { return (1 - r) * W; }
};

// Every root of f between the first and last value of `grid`: each sign change between two
// grid values, closed in on by halving.
std::vector<double> Roots(const std::function<double(double)>& f, const std::vector<double>& grid);
// Mass ratios from 1e-6 to 1: fine steps on a log scale below 0.1, even steps above.
const std::vector<double>& RatioGrid();

// ---------------------------------------------------------------------------------------------
// H2O-NaCl-CaCl2 after Steele-MacInnis et al. (2011). Phases: 1 ice, 2 hydrohalite, 3 halite,
// 5 antarcticite, 6 tetrahydrate, 7 sinjarite. Cotectic codes 10 to 18 as in the library.
struct NaClCaCl2 {
    // Invariant points: the eutectic ice + hydrohalite + antarcticite and the peritectics
    // hydrohalite + halite + antarcticite, halite + antarcticite + tetrahydrate and halite +
    // tetrahydrate + sinjarite.
    Liquid eutectic, hydrohaliteHalite, antarcticiteTetrahydrate, tetrahydrateSinjarite;
    // Binary points: ice + hydrohalite and hydrohalite + halite without CaCl2; ice +
    // antarcticite, antarcticite + tetrahydrate and tetrahydrate + sinjarite without NaCl.
    Liquid naclEutectic, naclPeritectic, cacl2Eutectic, cacl2AntTetra, cacl2TetraSinj;
    // The stable stretch of each cotectic, from one invariant or binary point to the other
    // (18 runs from its peritectic until the water falls to 25 mass %, where the equations
    // end).
    std::vector<Liquid> cotectic[19];

    // Whether the liquidus of `phase` at T and r is the stable one: the liquid it gives is
    // saturated with no other phase that exists at T.
    bool stable(int phase, double T, double r) const;
    // The stable stretches of the isotherm of `phase` at T.
    std::vector<std::vector<Liquid>> isotherm(int phase, double T) const;
    // The lowest and highest temperature at which a phase can be a liquidus phase.
    double lowest(int phase) const;
    double highest(int phase) const;
};

// Computed once, on first use.
const NaClCaCl2& NaClCaCl2System();

// ---------------------------------------------------------------------------------------------
// H2O-NaCl-KCl after Sterner et al. (1988) and Bodnar et al. (1989). Cotectic codes 1 to 5.

// The Bodnar cotectic at temperature T (˚C): salinity from the temperature fit, ratio from the
// salinity fit.
Liquid BodnarCotectic(int cot, double T);
// The same cotectic at a salinity.
Liquid BodnarCotecticAt(int cot, double W);
// The salinity at which the ratio fit of a cotectic reaches a binary side (r = 0 or 1),
// searched between W0 and W1.
double BodnarBinarySalinity(int cot, double W0, double W1);
// The invariant and binary temperatures of the system, ˚C, as the program's texts give them.
inline constexpr double kNaClKClEutecticT = -22.9;
inline constexpr double kNaClKClPeritecticT = -2.3;
// The highest temperature of the NaCl-KCl solvus fit (˚C).
double SolvusTop();
// The anhydrous ratio of the halite (3) or sylvite (4) limb of the solvus at T (˚C).
double SolvusRatio(int phase, double T);
// The points where the halite and sylvite isotherms of T (˚C) cross, with their salinity.
std::vector<Liquid> IsothermCrossings(double T);

}  // namespace drawing
