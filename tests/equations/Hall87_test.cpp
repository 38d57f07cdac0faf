#include <gtest/gtest.h>

#include <cmath>

#include "equations/Globals.h"

using Globals::FPD_Hall87;
using Globals::Mass_Hall87;

TEST(Hall87, FreezingPointFromComposition) {
    struct Case {
        double wNaCl, wKCl, T, tolerance;
    } cases[] = {
        {10, 0, 266.532, 5e-4}, {0, 10, 268.33, 5e-4}, {23.2, 0, 251.886, 5e-4},
        {13.951, 0, 263.15, 5e-4},
        // No salt: the melting point of ice, exactly.
        {0, 0, 273.15, 0}, {5, -5, 273.15, 0}, {NAN, 0, 273.15, 0},
    };
    for (const auto& k : cases)
        EXPECT_NEAR(FPD_Hall87(k.wNaCl, k.wKCl), k.T, k.tolerance) << k.wNaCl << " " << k.wKCl;
}

TEST(Hall87, SalinityFromIceMeltingTemperature) {
    struct Case {
        double T, r, W;
    } cases[] = {
        {263.15, 1.0, 13.951}, {263.15, 0.0, 18.624}, {253.15, 1.0, 22.362},
        {253.15, 0.5, 26.044},
        // Above 0 C the fit gives a negative salinity.
        {283.15, 1.0, -13.951},
        // Outside the guard.
        {0, 1.0, 0}, {-5, 1.0, 0}, {263.15, 1.5, 0}, {263.15, -0.1, 0}, {NAN, 1.0, 0},
    };
    for (const auto& k : cases) EXPECT_NEAR(Mass_Hall87(k.T, k.r), k.W, 5e-4) << k.T << " " << k.r;
}

TEST(Hall87, NoDepressionMeansNoSalt) {
    // The constant term of the cubic vanishes at 0 C: its one real root is 0 for every ratio.
    for (double r : {0.0, 0.3, 1.0}) EXPECT_EQ(Mass_Hall87(273.15, r), 0.0) << r;
    EXPECT_TRUE(std::isnan(Mass_Hall87(263.15, NAN)));
}

TEST(Hall87, SalinityAndFreezingPointAreInverse) {
    for (double r : {0.0, 0.25, 0.5, 1.0}) {
        for (double T : {272.0, 263.15, 253.15, 250.0}) {
            const double W = Mass_Hall87(T, r);
            EXPECT_NEAR(FPD_Hall87(r * W, (1 - r) * W), T, 1e-9) << T << " " << r;
        }
    }
    const double W = Mass_Hall87(253.15, 0.5);
    // One rounding per operation, in the stated order, lands exactly one step above 253.15.
    EXPECT_EQ(FPD_Hall87(W / 2, W / 2), 253.15000000000003);
}

TEST(Hall87, AgreesWithMeasuredKClFreezingPoint) {
    // 10 mass % KCl melts at -4.81 C +- 0.03 in the published data.
    EXPECT_NEAR(FPD_Hall87(0, 10) - 273.15, -4.81, 0.03);
    EXPECT_NEAR(Mass_Hall87(273.15 - 4.81, 0.0), 10.0, 0.1);
}
