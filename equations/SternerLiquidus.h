// The liquidus surfaces of Sterner et al. (1988) for the solvers that hold one of their two
// variables fixed: FPD_Sterner88 keeps the mass ratio through a run on the temperature, and the
// final-ratio construction of FinalRatio_Bodnar89 keeps the temperature through a run on the
// mass ratio. The powers of the fixed variable are taken once per run, not once per evaluation;
// each power is still the same std::pow call, and the terms are summed as in Mass_Sterner88,
// so every result is the same to the bit.
#pragma once

#include <cmath>
#include <cstdint>

namespace Globals::detail {

// The powers x^3 .. x^9 that the surfaces use, each taken by std::pow (which gives the signed
// power of a negative base for an integral exponent) when first asked for, and kept.
class SternerPowers {
public:
    explicit SternerPowers(double x) : x_(x) {}
    double x() const { return x_; }
    double operator()(int n) {
        if (!known_[n]) {
            p_[n] = std::pow(x_, static_cast<double>(n));
            known_[n] = true;
        }
        return p_[n];
    }

private:
    double x_;
    double p_[10] = {};
    bool known_[10] = {};
};

// The scaled temperature of the surfaces: degrees Celsius over 100.
inline double SternerScaledT(double T) { return (T - 273.15) / 100; }

// Total salinity, mass %, on the liquidus of `phase` (2 hydrohalite, 3 halite, 4 sylvite; 0.0
// for any other code) at the mass ratio r.x() and the scaled temperature t.x().
double SternerSalinity(std::int32_t phase, SternerPowers& r, SternerPowers& t);

}  // namespace Globals::detail
