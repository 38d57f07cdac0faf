/*
 * Tests the Bodnar93 H2O-NaCl ice-melting relation in both directions: Mass_Bodnar93 gives
 * salinity from temperature and FPD_Bodnar93 gives freezing temperature from salinity. At or above
 * 273.15 K, or for NaN, salinity is 0; zero, negative or NaN salinity gives 273.15. The remaining
 * tests check the published points, round trips and continuity.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "equations/Globals.h"

using Globals::FPD_Bodnar93;
using Globals::Mass_Bodnar93;

TEST(Bodnar93, SalinityFromIceMeltingTemperature) {
    struct Case {
        double T, W, tolerance;
    } cases[] = {
        {263.15, 13.937, 5e-4}, {252.15, 23.046, 5e-4}, {0, 8540, 1},
        {273.15, 0, 0}, {280, 0, 0}, {NAN, 0, 0},
    };
    for (const auto& k : cases) EXPECT_NEAR(Mass_Bodnar93(k.T), k.W, k.tolerance) << k.T;
}

TEST(Bodnar93, FreezingPointFromSalinity) {
    struct Case {
        double W, T, tolerance;
    } cases[] = {
        {13.937, 263.15, 5e-4}, {10, 266.536, 5e-4}, {23.2, 251.916, 5e-4}, {60, 216.619, 5e-4},
        {0, 273.15, 0}, {-1, 273.15, 0}, {NAN, 273.15, 0},
    };
    for (const auto& k : cases) EXPECT_NEAR(FPD_Bodnar93(k.W), k.T, k.tolerance) << k.W;
}

TEST(Bodnar93, AgreesWithPublishedValues) {
    EXPECT_NEAR(Mass_Bodnar93(273.15 - 10.0), 13.94, 0.005);
    // The H2O-NaCl eutectic.
    EXPECT_NEAR(Mass_Bodnar93(273.15 - 21.2), 23.18, 0.005);
}

TEST(Bodnar93, FreezingPointIsContinuousWhereTheDepressedCubicHasNoConstantTerm) {
    // Find the one salinity at which the depressed cubic's q is exactly 0 (about 26.466).
    auto q = [](double W) {
        // Only c depends on W, and it falls as W rises, so q decreases in W and a sign test
        // bisects it.
        const double a = -79.35368043087972, b = 3195.6912028725314, c = (-W) / 0.000557;
        return ((((2 * a) * a) * a - (9 * a) * b) + 27 * c) / 27;
    };
    double lo = 26.0, hi = 27.0;
    // Stops after 200 passes or once lo and hi are adjacent doubles.
    for (int i = 0; i < 200 && std::nextafter(lo, hi) < hi; ++i) {
        const double mid = lo + (hi - lo) / 2;
        (q(mid) > 0 ? lo : hi) = mid;
    }
    // Takes whichever bound gives q exactly 0; the assert ends the test if neither does.
    const double w0 = q(lo) == 0 ? lo : hi;
    ASSERT_EQ(q(w0), 0.0);
    const double T = FPD_Bodnar93(w0);
    EXPECT_NEAR(T, 246.699, 5e-4);
    // Adjacent doubles on each side, towards 0 and towards 100, must stay within 1e-9, so the
    // result does not jump where q changes sign.
    EXPECT_NEAR(T, FPD_Bodnar93(std::nextafter(w0, 0.0)), 1e-9);
    EXPECT_NEAR(T, FPD_Bodnar93(std::nextafter(w0, 100.0)), 1e-9);
    EXPECT_NEAR(Mass_Bodnar93(T), w0, 1e-9);
}

TEST(Bodnar93, SalinityAndFreezingPointAreInverse) {
    for (double T : {272.5, 263.15, 252.15, 240.0})
        EXPECT_NEAR(FPD_Bodnar93(Mass_Bodnar93(T)), T, 1e-9) << T;
}
