#include <gtest/gtest.h>

#include <cmath>

#include "equations/Globals.h"

using namespace Globals;

TEST(Oakes90, IceLiquidusSalinity) {
    struct Case {
        double T, r, W;
    } cases[] = {
        {263.15, 1.0, 13.99}, {263.15, 0.0, 14.185},
        {273.15, 1.0, 0}, {273.15, 0.0, 0}, {273.15, 0.4, 0}, {280, 1.0, 0}, {NAN, 1.0, 0},
    };
    for (const auto& k : cases) EXPECT_NEAR(Mass_Oakes90(k.T, k.r), k.W, 5e-4) << k.T << " " << k.r;
    // A ratio outside 0 to 1 goes into the polynomial as it is.
    EXPECT_NE(Mass_Oakes90(263.15, 2.0), Mass_Oakes90(263.15, 1.0));
    EXPECT_NE(Mass_Oakes90(263.15, -1.0), 0.0);
}

TEST(Oakes90, DensityFitGuards) {
    EXPECT_NE(MassDensity_Oakes90(263.15, 1.1, 0.0), 0.0);
    EXPECT_NE(MassDensity_Oakes90(263.15, 1.1, 1.0), 0.0);
    EXPECT_EQ(MassDensity_Oakes90(263.15, 1.1, std::nextafter(1.0, 2.0)), 0.0);
    EXPECT_EQ(MassDensity_Oakes90(263.15, 1.1, -0.1), 0.0);
    EXPECT_EQ(MassDensity_Oakes90(263.15, 0.0, 0.5), 0.0);
    EXPECT_EQ(MassDensity_Oakes90(0.0, 1.1, 0.5), 0.0);
    EXPECT_EQ(MassDensity_Oakes90(NAN, 1.1, 0.5), 0.0);
    EXPECT_TRUE(std::isnan(MassDensity_Oakes90(263.15, 1.1, NAN)));
}

TEST(Oakes90, IceMeltingTemperature) {
    struct Case {
        double wNaCl, wCaCl2, T;
    } cases[] = {
        {10, 0, 266.555}, {0, 10, 267.303}, {23.2, 0, 251.892}, {0, 30.4, 222.811},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.wNaCl << " " << k.wCaCl2);
        const auto checked = FPD_Oakes90_Checked(k.wNaCl, k.wCaCl2);
        EXPECT_TRUE(checked.ok);
        EXPECT_NEAR(checked.value, k.T, 5e-4);
        EXPECT_EQ(FPD_Oakes90(k.wNaCl, k.wCaCl2), checked.value);
        const double s = k.wNaCl + k.wCaCl2;
        EXPECT_NEAR(Mass_Oakes90(checked.value, k.wNaCl / s), s, 1e-7);
    }
    for (const auto& [wNaCl, wCaCl2] : {std::pair{0.0, 0.0}, {-5.0, 2.0}}) {
        EXPECT_EQ(FPD_Oakes90(wNaCl, wCaCl2), 273.15);
        EXPECT_TRUE(FPD_Oakes90_Checked(wNaCl, wCaCl2).ok);
    }
}

TEST(Oakes90, NoMeltingTemperatureBeyondTheLiquidus) {
    // Beyond the highest salinity of the liquidus: the run fails, or a step lands above
    // 0 C where the liquidus is 0 and the run ends on the flat residual (formerly reported as
    // about 323.13 K and 36648 K for the last two). None of them is a melting temperature.
    const std::pair<double, double> cases[] = {{0, 31}, {27, 0}, {0, 37.5}, {38, 0}};
    for (const auto& [wNaCl, wCaCl2] : cases) {
        SCOPED_TRACE(testing::Message() << wNaCl << " " << wCaCl2);
        const auto checked = FPD_Oakes90_Checked(wNaCl, wCaCl2);
        EXPECT_FALSE(checked.ok);
        EXPECT_EQ(checked.value, 0.0);
        EXPECT_EQ(FPD_Oakes90(wNaCl, wCaCl2), 0.0);
    }
}

TEST(Oakes90, SolutionDensity) {
    struct Case {
        double T, r, rho;
    } cases[] = {
        {263.15, 1.0, 1.116}, {263.15, 0.0, 1.135},
        // At 0 C the liquidus holds no salt: the density of water by the fit.
        {273.15, 1.0, 1.005}, {273.15, 0.0, 1.006},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.T << " " << k.r);
        const auto checked = Density_Oakes90_Checked(k.T, k.r);
        EXPECT_TRUE(checked.ok);
        EXPECT_NEAR(checked.value, k.rho, 5e-4);
        EXPECT_EQ(Density_Oakes90(k.T, k.r), checked.value);
        EXPECT_NEAR(MassDensity_Oakes90(k.T, checked.value, k.r), Mass_Oakes90(k.T, k.r), 1e-7);
    }
}

TEST(Oakes90, NoDensityWhereTheFitsNeverAgree) {
    // (0, 0.5): the density fit is 0 for every density, the run stops on the flat residual
    // at 0.85 (formerly returned); (300, 1.5): both fits are 0, the run ends on not-a-number
    // (formerly returned); (200, 1.0): the solver fails.
    const std::pair<double, double> cases[] = {{0, 0.5}, {300, 1.5}, {200, 1.0}};
    for (const auto& [T, r] : cases) {
        SCOPED_TRACE(testing::Message() << T << " " << r);
        const auto checked = Density_Oakes90_Checked(T, r);
        EXPECT_FALSE(checked.ok);
        EXPECT_EQ(checked.value, 0.0);
        EXPECT_EQ(Density_Oakes90(T, r), 0.0);
    }
}
