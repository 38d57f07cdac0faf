// Cotectics and NaCl-KCl solvus of H2O-NaCl-KCl after Bodnar et al. (1989), and the mass ratio
// of the final liquid on the Sterner et al. (1988) liquidus.
#include <initializer_list>

#include "equations/FinalRatio.h"
#include "equations/Globals.h"
#include "equations/SternerLiquidus.h"

namespace Globals {

namespace {

// c0 + c1 x + c2 x^2 + ..., summed from the lowest power; each term is its coefficient
// multiplied by x once per power.
double Polynomial(std::initializer_list<double> coefficients, double x) {
    double sum = 0.0;
    int power = 0;
    for (double c : coefficients) {
        double term = c;
        for (int i = 0; i < power; ++i) term = term * x;
        sum = sum + term;
        ++power;
    }
    return sum;
}

double ClampRatio(double r) {
    if (r > 1) r = 1.0;
    if (r < 0) r = 0.0;
    return r;
}

}  // namespace

double MassCotectic_Bodnar89(std::int32_t cot, double T) {
    const double t = (T - 273.15) / 10;
    switch (cot) {
        case 1:  // ice + hydrohalite
            return Polynomial({25.6743, 17.2124, 7.56202}, t);
        case 2:  // ice + sylvite
            return Polynomial({85.6477, 247.446, 363.399, 273.419, 113.808, 24.9004, 2.24041}, t);
        case 3:  // hydrohalite + sylvite
            return Polynomial({29.7431, 1.5925, -0.0206421}, t);
        case 4:  // hydrohalite + halite, in degrees Celsius
            return Polynomial({25.7374, -1.62877, -0.0761984}, t * 10);
        case 5:  // halite + sylvite, in hundreds of degrees Celsius
            return Polynomial({29.533, 6.7067, 5.3719, -5.1417, 2.8524, -0.8603, 0.14529,
                               -0.013132, 0.00049413},
                              t / 10);
        default:
            return 0.0;
    }
}

double MassRatioCotectic_Bodnar89(std::int32_t cot, double W) {
    double r = 0.0;
    if (W > 0) {
        switch (cot) {
            case 1:
                r = Polynomial({1, -0.0791167, 0.00125604, -0.000271644}, W - 23.155912);
                break;
            case 2:
                r = Polynomial({0, 0.344132, -0.151218, 0.0683974, -0.0193577, 0.00311905,
                                -0.000266682, 9.44611e-06},
                               W - 19.598744);
                break;
            case 3:
                r = Polynomial({0.780564, -0.00876766, 0.000486941}, W - 25.988025);
                break;
            case 4:
                r = Polynomial({1, -0.0767182, -0.00235108, 0.0005388}, W - 26.219173);
                break;
            case 5:
                r = Polynomial({5.6588, -1602.7, 210060, -15421000, 676840000, -17633000000,
                                252620000000, -1536500000000},
                               1 / W);
                break;
            default:
                break;
        }
    }
    return ClampRatio(r);
}

double MassRatioSolvus_Bodnar89(std::int32_t phase, double T) {
    double r = 0.0;
    if (T > 0 && T < 762.959) {
        const double t = (T - 273.15) / 100;
        if (phase == 3)
            r = Polynomial({1, 0.020264, -0.097448, 0.17525, -0.15457, 0.073088, -0.019135,
                            0.0026234, -0.00014801},
                           t);
        else if (phase == 4)
            r = Polynomial({0, 0.0326538, -0.00651483, -0.0420708, 0.0818615, -0.0556207,
                            0.0180515, -0.00284966, 0.000177227},
                           t);
    }
    return ClampRatio(r);
}

Checked FinalRatio_Bodnar89_Checked(std::int32_t phase, double T, double r1, double W1,
                                    double r2, double W2) {
    // The temperature holds through the construction: its powers are taken once.
    detail::SternerPowers tPowers(detail::SternerScaledT(T));
    const auto run = detail::FinalRatioConstruction(
        [&](double r) {
            detail::SternerPowers rPowers(r);
            return detail::SternerSalinity(phase, rPowers, tPowers);
        },
        kMolarMassKCl, r1, W1, r2, W2);
    return {run.ratio, run.ok};
}

double FinalRatio_Bodnar89(std::int32_t phase, double T, double r1, double W1, double r2,
                           double W2) {
    return FinalRatio_Bodnar89_Checked(phase, T, r1, W1, r2, W2).value;
}

}  // namespace Globals
