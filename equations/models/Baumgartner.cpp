// Baumgartner's model of H2O-CaCl2: the ice and tetrahydrate liquidus as CaCl2 content in terms
// of temperature, the antarcticite and sinjarite liquidus as temperature in terms of content.
// Each function evaluates the forms that suit it and inverts the others with the solver.
//
// Mass_Baumgartner takes kelvin; FPD_Baumgartner answers in degrees Celsius.
#include "equations/Globals.h"
#include "equations/Solver.h"

#include <cmath>

namespace Globals {

namespace {

struct Quadratic {
    double c0, c1, c2;
};

// The three tetrahydrate variants: W = c0 + c1 tc + c2 tc^2.
bool TetrahydrateVariant(std::int32_t phase, Quadratic& q) {
    switch (phase) {
    case 6: q = {45.291, -0.01221, 0.0055249}; return true;    // (a)
    case 61: q = {47.725, 0.022852, 0.0044603}; return true;   // (b)
    case 62: q = {49.545, -0.01196, 0.0049721}; return true;   // (c)
    default: return false;
    }
}

double IceContent(double tc) {
    return -1.9676 * tc - 0.064352 * (tc * tc) - 0.0011468 * (tc * tc * tc)
           - 8.1e-06 * (tc * tc * tc * tc);
}

// Antarcticite liquidus, ˚C. Below 30.22 mass % d is negative: std::pow gives the signed power
// of a negative base with an integral exponent.
double AntarcticiteTemperature(double W) {
    const double d = W - 30.22;
    return -49.8 + 1.9995 * d + 2.1473 * (d * d) - 0.31895 * std::pow(d, 3.0)
           + 0.01986 * std::pow(d, 4.0) - 0.00058197 * std::pow(d, 5.0)
           + 6.521e-06 * std::pow(d, 6.0);
}

// Sinjarite liquidus, ˚C.
double SinjariteTemperature(double W) {
    return 8925.2 - 589.32 * W + 13.956 * (W * W) - 0.14092 * (W * W * W)
           + 0.00051823 * (W * W * W * W);
}

}  // namespace

Checked Mass_Baumgartner_Checked(std::int32_t phase, double T) {
    const double tc = T - 273.15;
    // The closed forms answer for any temperature that is a number, however far out of range.
    if (phase == 1) return {IceContent(tc), !std::isnan(tc)};
    Quadratic q{};
    if (TetrahydrateVariant(phase, q))
        return {q.c0 + q.c1 * tc + q.c2 * (tc * tc), !std::isnan(tc)};
    if (phase != 5 && phase != 7) return {0.0, false};

    const double z0 = phase == 5 ? 40.0 : 65.0;
    const auto run = detail::DampedSecant(
        [&](double W) {
            return tc - (phase == 5 ? AntarcticiteTemperature(W) : SinjariteTemperature(W));
        },
        z0 + 1, z0 - 1, detail::LowerBound::AtOrBelowZero);
    if (!run.converged) return {0.0, false};
    // The residual is the target minus the liquidus temperature: its size is what counts.
    return {run.point, detail::Answered(run, tc)};
}

double Mass_Baumgartner(std::int32_t phase, double T) {
    return Mass_Baumgartner_Checked(phase, T).value;
}

Checked FPD_Baumgartner_Checked(std::int32_t phase, double W) {
    if (phase == 5) return {AntarcticiteTemperature(W), !std::isnan(W)};
    if (phase == 7) return {SinjariteTemperature(W), !std::isnan(W)};
    Quadratic q{};
    if (TetrahydrateVariant(phase, q)) {
        // The larger root of the quadratic; none at or below the quadratic's minimum content.
        const double disc = q.c1 * q.c1 - 4 * q.c2 * (q.c0 - W);
        if (!(disc > 0)) return {0.0, false};
        return {(-q.c1 + std::sqrt(disc)) / (2 * q.c2), true};
    }
    if (phase != 1) return {0.0, false};

    // Ice without salt melts at 0 ˚C; a content that is not a number is no composition.
    if (!(W > 0)) return {0.0, W <= 0};
    const auto run = detail::DampedSecant([&](double T) { return Mass_Baumgartner(1, T) - W; },
                                          264.15, 262.15, detail::LowerBound::AtOrBelowZero);
    if (!run.converged) return {0.0, false};
    return {run.point - 273.15, detail::Answered(run, W)};
}

double FPD_Baumgartner(std::int32_t phase, double W) {
    return FPD_Baumgartner_Checked(phase, W).value;
}

}  // namespace Globals
