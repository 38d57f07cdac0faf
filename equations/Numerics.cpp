#include <cmath>

#include "equations/Globals.h"

namespace Globals {

namespace {

// Roots of the depressed cubic y^3 + p y + q = 0 when p or q is exactly zero, where the
// trigonometric and hyperbolic forms below divide by zero. Laid out as those forms lay out
// theirs: one real root in column 0 with the conjugate pair in columns 1 (negative imaginary
// part) and 2; three real roots with the smallest in column 1 and the largest in column 2.
void DegenerateRoots(double p, double q, RootsArray& roots) {
    auto& re = roots[0];
    auto& im = roots[1];
    if (p == 0 && q == 0) {
        return;  // triple root 0
    }
    if (p == 0) {
        // y^3 = -q: one real cube root and its two rotations by 120 degrees.
        const double y = std::cbrt(-q);
        const double g = (std::abs(y) * std::sqrt(3.0)) / 2;
        re = {y, (-y) / 2, (-y) / 2};
        im = {0.0, -g, g};
        return;
    }
    // q == 0: y (y^2 + p) = 0.
    if (p < 0) {
        const double s = std::sqrt(-p);
        re = {0.0, -s, s};
        im = {0.0, 0.0, 0.0};
    } else {
        const double s = std::sqrt(p);
        re = {0.0, 0.0, 0.0};
        im = {0.0, -s, s};
    }
}

}  // namespace

RootsArray CubicEquation(double a, double b, double c) {
    RootsArray roots{};
    auto& re = roots[0];
    auto& im = roots[1];

    const double p = ((3 * b) - (a * a)) / 3;
    const double q = ((((2 * a) * a) * a - (9 * a) * b) + 27 * c) / 27;

    if (p == 0 || q == 0) {
        DegenerateRoots(p, q, roots);
    } else if (p > 0) {
        // One real root (hyperbolic form).
        const double m = 2 * std::sqrt(p / 3);
        const double k = (3 * q) / (p * m);
        const double v = k + std::sqrt(k * k + 1);
        const double u = std::pow(v, 0.3333333333333333);
        const double w = std::pow(v, -0.3333333333333333);
        const double g = ((u + w) * std::sqrt(3.0)) / 4;
        const double h = (-(u - w)) / 4;
        im = {0.0, (-g) * m, g * m};
        re = {(2 * h) * m, (-h) * m, (-h) * m};
    } else {
        const double m = 2 * std::sqrt((-p) / 3);
        const double k = (3 * q) / ((2 * p) * std::sqrt((-p) / 3));
        if (k > 1 || k < -1) {
            double re2, im2;
            if (k < -1) {
                const double v = (-k) + std::sqrt(k * k - 1);
                const double u = std::pow(v, 0.3333333333333333);
                const double w = std::pow(v, -0.3333333333333333);
                re2 = ((u + w) / 4) * m;
                im2 = (-(((u - w) * std::sqrt(3.0)) / 4)) * m;
            } else {
                const double v = k + std::sqrt(k * k - 1);
                const double u = std::pow(v, 0.3333333333333333);
                const double w = std::pow(v, -0.3333333333333333);
                re2 = (-((u + w) / 4)) * m;
                im2 = (((u - w) * std::sqrt(3.0)) / 4) * m;
            }
            re = {-2 * re2, re2, re2};
            im = {0.0, -im2, im2};
        } else {
            // Three real roots (trigonometric form); also taken when k is not a number.
            double t = 0.0;
            if (k == -1)
                t = 3.141592653589793;
            else if (k > -1 && k < 1)
                t = 1.5707963267948966 - std::atan(k / std::sqrt(1 - k * k));
            if (t < 0) t = -t;
            if (t > 3.141592653589793) t = 6.283185307179586 - t;
            re = {m * std::cos((t + 12.566370614359172) / 3), m * std::cos((t + 6.283185307179586) / 3),
                  m * std::cos(t / 3)};
            im = {0.0, 0.0, 0.0};
        }
    }

    for (double& x : re) x = x - (a / 3);
    return roots;
}

double PickLargestRealRoot(RootsArray& roots) {
    auto& re = roots[0];
    const auto& im = roots[1];
    double res = 0.0;
    int n = 0;
    for (int k = 0; k < 3; ++k) {
        if (im[k] == 0) {
            res = re[k];
            ++n;
        } else {
            re[k] = 0.0;
        }
    }
    if (n > 1) {
        if (re[0] >= re[1] && re[0] >= re[2]) res = re[0];
        if (re[1] >= re[0] && re[1] >= re[2]) res = re[1];
        if (re[2] >= re[0] && re[2] >= re[1]) res = re[2];
    }
    return res;
}

double Molality(std::int32_t comp, double wSalt, double wWater) {
    if (!(wWater > 0)) return 0.0;
    const double f = 1000 / wWater;
    switch (comp) {
        case 1: return (f * wSalt) / kMolarMassNaCl;
        case 2: return (f * wSalt) / kMolarMassKCl;
        case 3: return (f * wSalt) / kMolarMassCaCl2;
        default: return 0.0;
    }
}

double Amount(std::int32_t comp, double wNaCl, double wKCl, double wCaCl2) {
    const double wWater = ((100 - wNaCl) - wKCl) - wCaCl2;
    const double nWater = wWater / kMolarMassH2O;
    const double nNaCl = wNaCl / kMolarMassNaCl;
    const double nKCl = wKCl / kMolarMassKCl;
    const double nCaCl2 = wCaCl2 / kMolarMassCaCl2;
    const double n = ((nWater + nNaCl) + nKCl) + nCaCl2;
    if (!(n > 0)) return 0.0;
    switch (comp) {
        case 0: return nWater / n;
        case 1: return nNaCl / n;
        case 2: return nKCl / n;
        case 3: return nCaCl2 / n;
        default: return 0.0;
    }
}

}  // namespace Globals
