/*
 * Checks the numeric helpers in Globals: the closed-form solver for x^3 + a x^2 + b x + c = 0, the
 * picking of one real root from its result, and the Molality and Amount conversions. CubicEquation
 * returns a RootsArray whose row 0 holds real parts and row 1 imaginary parts, one root per
 * column. The tests pin both the values and the column each root lands in. PickLargestRealRoot
 * takes that array and may change it, so its tests pass it by non-const reference.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "equations/Globals.h"

using Globals::Amount;
using Globals::CubicEquation;
using Globals::Molality;
using Globals::PickLargestRealRoot;
using Globals::RootsArray;

namespace {

// Coefficients of the monic cubic, the expected real and imaginary part for each column, and the
// tolerance; 0 means each double must match bit for bit.
struct CubicCase {
    double a, b, c;
    std::array<double, 3> re, im;
    double tolerance;  // 0: exact doubles
};

void ExpectRoots(const CubicCase& k) {
    // Roots are compared column by column, so the right roots in the wrong columns still fail.
    const RootsArray roots = CubicEquation(k.a, k.b, k.c);
    for (int i = 0; i < 3; ++i) {
        if (k.tolerance == 0) {
            EXPECT_EQ(roots[0][i], k.re[i]) << "re " << i;
            EXPECT_EQ(roots[1][i], k.im[i]) << "im " << i;
        } else {
            EXPECT_NEAR(roots[0][i], k.re[i], k.tolerance) << "re " << i;
            EXPECT_NEAR(roots[1][i], k.im[i], k.tolerance) << "im " << i;
        }
    }
}

}  // namespace

TEST(CubicEquation, ClosedFormRootsInTheirColumns) {
    // The trailing-bit values such as 1.0000000000000002 are the solver's own rounding; tolerance
    // 0 pins those exact doubles.
    const CubicCase cases[] = {
        // Three real roots, k = -1 and k = 1 exactly: the largest in column 2.
        {0, -3, 2, {1.0000000000000002, -2.0, 1.0000000000000002}, {0, 0, 0}, 0},
        {0, -3, -2, {-1.0000000000000009, -0.9999999999999996, 2.0}, {0, 0, 0}, 0},
        // One real root in column 0, the conjugate pair after it.
        {1, 2, 3, {-1.276, 0.138, 0.138}, {0, -1.527, 1.527}, 5e-4},
        {0, 1, -1, {0.682, -0.341, -0.341}, {0, -1.162, 1.162}, 5e-4},
    };
    for (const auto& k : cases) {
        // Tags any failure inside ExpectRoots with the coefficients of the case.
        SCOPED_TRACE(testing::Message() << k.a << ", " << k.b << ", " << k.c);
        ExpectRoots(k);
    }
}

// Where the depressed cubic has p = 0 or q = 0 the general forms divide by zero; these cubics
// still have their roots.
TEST(CubicEquation, DegenerateDepressedCubicsHaveTheirRoots) {
    // For x^3 = 8 the complex roots are -1 ± i·sqrt(3), that is -1 ± 2h i.
    const double h = std::sqrt(3.0) / 2;
    const CubicCase cases[] = {
        {3, 3, 1, {-1, -1, -1}, {0, 0, 0}, 0},                 // (x + 1)^3: p = q = 0
        {-6, 11, -6, {2, 1, 3}, {0, 0, 0}, 1e-15},             // q = 0, roots 1, 2, 3
        {0, 0, -8, {2, -1, -1}, {0, -2 * h, 2 * h}, 1e-15},    // p = 0: x^3 = 8
        {0, 0, 8, {-2, 1, 1}, {0, -2 * h, 2 * h}, 1e-15},      // p = 0: x^3 = -8
        {0, 4, 0, {0, 0, 0}, {0, -2, 2}, 0},                   // q = 0, p > 0: 0 and +-2i
        {0, 0, 0, {0, 0, 0}, {0, 0, 0}, 0},                    // x^3 = 0
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.a << ", " << k.b << ", " << k.c);
        ExpectRoots(k);
    }
}

TEST(CubicEquation, RootsSatisfyTheCubic) {
    const double coefficients[][3] = {{1, 2, 3}, {-79.35368043087972, 3195.6912028725314, -40000},
                                      {0, -7, 6}, {2, -5, -6}, {-3, 3, -1}};
    for (const auto& c : coefficients) {
        const RootsArray roots = CubicEquation(c[0], c[1], c[2]);
        for (int i = 0; i < 3; ++i) {
            // Evaluate x^3 + a x^2 + b x + c at the complex root.
            const double x = roots[0][i], y = roots[1][i];
            // (x + iy)^2 has real part x^2 - y^2 and imaginary part 2xy; the cube multiplies that
            // square by x + iy once more.
            const double re2 = x * x - y * y, im2 = 2 * x * y;
            const double re3 = re2 * x - im2 * y, im3 = re2 * y + im2 * x;
            const double re = re3 + c[0] * re2 + c[1] * x + c[2];
            // The constant c is real, so it adds only to the real part.
            const double im = im3 + c[0] * im2 + c[1] * y;
            // The tolerance grows with the coefficients. For the second case, scale ≈ 1 + 40000 +
            // 3195.7 + 79.4 ≈ 43276, which allows a residual near 4.3e-5.
            const double scale = 1 + std::abs(c[2]) + std::abs(c[1]) + std::abs(c[0]);
            EXPECT_NEAR(re, 0, 1e-9 * scale) << c[0] << " " << c[1] << " " << c[2] << " root " << i;
            EXPECT_NEAR(im, 0, 1e-9 * scale) << c[0] << " " << c[1] << " " << c[2] << " root " << i;
        }
    }
}

// With one real root, column 0 is taken even when its value (-1.276) is below the pair's real
// parts (0.138). Three real roots give the largest in any column, and no real root at all gives 0.
TEST(PickLargestRealRoot, TakesTheOneRealRootOrTheLargest) {
    struct Case {
        RootsArray roots;
        double picked;
    } cases[] = {
        {{{{-1.276, 0.138, 0.138}, {0, -1.527, 1.527}}}, -1.276},  // one real root
        {{{{0, 0, 0}, {0, 0, 0}}}, 0},
        {{{{5, 3, 1}, {0, 0, 0}}}, 5},
        {{{{1, 5, 3}, {0, 0, 0}}}, 5},
        {{{{1, 3, 5}, {0, 0, 0}}}, 5},
        {{{{-4, -3, -1}, {0, 0, 0}}}, -1},
        {{{{7, 7, 7}, {1, -1, 2}}}, 0},  // no real root
    };
    // Non-const because PickLargestRealRoot may rewrite the array, as the next test shows.
    for (auto& k : cases) EXPECT_EQ(PickLargestRealRoot(k.roots), k.picked);
}

TEST(PickLargestRealRoot, ZeroesTheRealPartOfComplexRoots) {
    RootsArray roots{{{-1.276, 0.138, 0.138}, {0, -1.527, 1.527}}};
    PickLargestRealRoot(roots);
    EXPECT_EQ(roots[0][0], -1.276);
    EXPECT_EQ(roots[0][1], 0.0);
    EXPECT_EQ(roots[0][2], 0.0);
}

// Components 1 to 3 are accepted. Other codes, and water that is zero, negative or NaN, give 0. A
// negative salt mass passes through: -3 g gives about -0.57. Example: (1000/90)·10/58.462468 ≈
// 1.9005, matching 1.901.
TEST(Molality, MolesPerKilogramOfWater) {
    struct Case {
        int comp;
        double wSalt, wWater, expected;
    } cases[] = {
        {1, 10, 90, 1.901}, {2, 10, 90, 1.49},  {3, 10, 90, 1.001}, {1, 10, 0, 0},
        {1, 10, -5, 0},     {0, 10, 90, 0},     {4, 10, 90, 0},     {1, -3, 90, -0.57},
        {1, 10, NAN, 0},
    };
    for (const auto& k : cases)
        EXPECT_NEAR(Molality(k.comp, k.wSalt, k.wWater), k.expected, 5e-4)
            << k.comp << " " << k.wSalt << " " << k.wWater;
    // Exactly the formula: 1000 g of water hold 1000/wWater times the salt.
    EXPECT_EQ(Molality(1, 10, 90), ((1000 / 90.0) * 10) / 58.462468);
}

// Codes outside 0 to 3 give 0. A component at 100 leaves 0 for component 0, and 150 gives 0 for
// component 1 itself.
TEST(Amount, FractionOfEachComponent) {
    struct Case {
        int comp;
        double wNaCl, wKCl, wCaCl2, expected;
    } cases[] = {
        {1, 10, 0, 0, 0.033}, {0, 10, 0, 0, 0.967}, {2, 0, 10, 0, 0.026}, {3, 0, 0, 10, 0.018},
        {1, 100, 0, 0, 1.0},  {0, 100, 0, 0, 0},    {1, 150, 0, 0, 0},    {1, 0, 0, 0, 0},
        {4, 10, 5, 0, 0},     {-1, 10, 5, 0, 0},
    };
    for (const auto& k : cases)
        EXPECT_NEAR(Amount(k.comp, k.wNaCl, k.wKCl, k.wCaCl2), k.expected, 5e-4)
            << k.comp << " " << k.wNaCl << " " << k.wKCl << " " << k.wCaCl2;
    double sum = 0;
    // The four components together come to 1 within 1e-15.
    for (int comp = 0; comp <= 3; ++comp) sum += Amount(comp, 10, 5, 3);
    EXPECT_NEAR(sum, 1.0, 1e-15);
}
