// The equation library: every model of the calculator as a pure function of doubles, the
// conversions between composition units, and the module state that windows share.
//
// Temperatures are in kelvin (except the result of FPD_Baumgartner, in degrees Celsius),
// compositions in mass %, mass ratios NaCl / (NaCl + second salt) from 0 to 1.
// Phase codes: 1 ice, 2 hydrohalite, 3 halite, 4 sylvite, 5 antarcticite, 6 tetrahydrate,
// 61 / 62 tetrahydrate (b) / (c), 7 sinjarite.
// Component index: 0 H2O, 1 NaCl, 2 KCl, 3 CaCl2.
#pragma once

#include <array>
#include <cstdint>

namespace Globals {

// ---------------------------------------------------------------------------------------------
// Checked results.
//
// The plain model functions keep their documented return values (0.0 when a solve fails,
// 273.15 K for no salt, ...). Each solving function also has a `_Checked` form that says
// whether the value is a real answer: `ok` is true only when the solve converged and the model
// reproduces its target at the returned value (or the value is a documented closed-form answer
// such as 273.15 K for no salt). Windows show " - " when `ok` is false.
struct Checked {
    double value = 0.0;
    bool ok = false;
};

// ---------------------------------------------------------------------------------------------
// Numerics and conversions

// Roots of x^3 + a x^2 + b x + c = 0: row 0 real parts, row 1 imaginary parts, column k root k.
using RootsArray = std::array<std::array<double, 3>, 2>;
RootsArray CubicEquation(double a, double b, double c);
// The largest real root (0 when none); writes 0 into the real part of every complex root.
double PickLargestRealRoot(RootsArray& roots);

// Moles of salt `comp` (1 NaCl, 2 KCl, 3 CaCl2) per kg of water.
double Molality(std::int32_t comp, double wSalt, double wWater);
// Amount-of-substance fraction (0..1) of component `comp` (0..3).
double Amount(std::int32_t comp, double wNaCl, double wKCl, double wCaCl2);

// Molar masses, g/mol, and the moles of water in one kilogram.
inline constexpr double kMolarMassH2O = 18.01528;
inline constexpr double kMolarMassNaCl = 58.462468;
inline constexpr double kMolarMassKCl = 74.57143;
inline constexpr double kMolarMassCaCl2 = 111.0234;
inline constexpr double kMolesWaterPerKg = 55.508435061791985;

// ---------------------------------------------------------------------------------------------
// Hall et al. (1988) and Bodnar (1993): ice
double FPD_Hall87(double wNaCl, double wKCl);
double Mass_Hall87(double T, double r);
double Mass_Bodnar93(double T);
double FPD_Bodnar93(double W);

// Sterner et al. (1988): hydrohalite (2), halite (3), sylvite (4) liquidus in H2O-NaCl-KCl
double Mass_Sterner88(std::int32_t phase, double T, double r);
double FPD_Sterner88(std::int32_t phase, double wNaCl, double wKCl);
Checked FPD_Sterner88_Checked(std::int32_t phase, double wNaCl, double wKCl);

// Bodnar et al. (1989): cotectics (codes 1..5), solvus and final ratio in H2O-NaCl-KCl
double MassCotectic_Bodnar89(std::int32_t cot, double T);
double MassRatioCotectic_Bodnar89(std::int32_t cot, double W);
double MassRatioSolvus_Bodnar89(std::int32_t phase, double T);
double FinalRatio_Bodnar89(std::int32_t phase, double T, double r1, double W1, double r2, double W2);
Checked FinalRatio_Bodnar89_Checked(std::int32_t phase, double T, double r1, double W1, double r2,
                                    double W2);

// Oakes et al. (1990): ice liquidus and solution density in H2O-NaCl-CaCl2
double Mass_Oakes90(double T, double r);
double MassDensity_Oakes90(double T, double rho, double r);
double FPD_Oakes90(double wNaCl, double wCaCl2);
Checked FPD_Oakes90_Checked(double wNaCl, double wCaCl2);
double Density_Oakes90(double T, double r);
Checked Density_Oakes90_Checked(double T, double r);

// ---------------------------------------------------------------------------------------------
// Steele-MacInnis et al. (2011): liquidus surfaces in H2O-NaCl-CaCl2 (phases 1, 2, 3, 5, 6, 7)
double Mass_Steele2011(std::int32_t phase, double T, double r);
double FPD_Steele2011(std::int32_t phase, double wNaCl, double wCaCl2);
Checked FPD_Steele2011_Checked(std::int32_t phase, double wNaCl, double wCaCl2);

// Exact cotectics (codes 10..18) and final ratio on the Steele-MacInnis surfaces
double MassDifferences_Exact(std::int32_t cot, double T, double r);
double MassRatioCotectic_Exact(std::int32_t cot, double T, double r0);
Checked MassRatioCotectic_Exact_Checked(std::int32_t cot, double T, double r0);
double FinalRatio_Steele(std::int32_t phase, double T, double r1, double W1, double r2, double W2);
Checked FinalRatio_Steele_Checked(std::int32_t phase, double T, double r1, double W1, double r2,
                                  double W2);

// Baumgartner: H2O-CaCl2 (phases 1, 5, 6, 61, 62, 7). FPD_Baumgartner answers in degrees Celsius.
double Mass_Baumgartner(std::int32_t phase, double T);
Checked Mass_Baumgartner_Checked(std::int32_t phase, double T);
double FPD_Baumgartner(std::int32_t phase, double W);
Checked FPD_Baumgartner_Checked(std::int32_t phase, double W);

// ---------------------------------------------------------------------------------------------
// Module state shared by the windows. The library functions above never touch it.

// Four doubles by component index. Exists between CreateArrays() and ReleaseArrays(); using it
// outside that time throws std::logic_error.
class CompositionArray {
public:
    double& operator()(std::int32_t index);
    double operator()(std::int32_t index) const;
    bool exists() const { return exists_; }
    void create();   // four zeros
    void release();

private:
    std::array<double, 4> values_{};
    bool exists_ = false;
};

extern CompositionArray MASSnumber;  // mass % of the composition last typed into a temperature window
extern CompositionArray ASnumber;    // amount-of-substance percentage of that composition
extern CompositionArray Mnumber;     // molality of each salt of that composition

extern double Tbb;           // kelvin: temperature of the last H2O-CaCl2 salinity calculation
extern std::int32_t Pbb;     // phase code of the last H2O-CaCl2 calculation (1, 5, 6 or 7)
extern std::int32_t Systeem; // assemblage case of the H2O-NaCl-CaCl2 salinity window (0..10)

// The last successful calculation of each H2O-CaCl2 calculator, as its comparison window
// recomputes it (phase 0: that calculator has not calculated yet). Pbb is shared by both
// calculators, so each comparison keeps its own pair here.
extern std::int32_t SalCaCl2Phase;   // phase code (1, 5, 6, 7) of the last salinity calculation
extern double SalCaCl2T;             // kelvin: its temperature
extern std::int32_t TempCaCl2Phase;  // phase code (1, 5, 6, 7) of the last temperature calculation
extern double TempCaCl2Mass;         // mass % CaCl2 it calculated from

// Start-up creates the arrays (ASnumber, Mnumber, MASSnumber), shut-down releases them in the
// same order.
void CreateArrays();
void ReleaseArrays();
// Everything back to its start-up value: arrays created and zero, every property 0.
void ResetState();

}  // namespace Globals
