#include <gtest/gtest.h>

#include <cmath>

#include "equations/Globals.h"

using Globals::FPD_Sterner88;
using Globals::FPD_Sterner88_Checked;
using Globals::Mass_Sterner88;

TEST(Sterner88, LiquidusSalinity) {
    struct Case {
        int phase;
        double T, r, W, tolerance;
    } cases[] = {
        // At 0 C only the constant and the pure-ratio terms remain.
        {2, 273.15, 1.0, 26.287, 5e-4},
        {3, 273.15, 1.0, 26.242, 5e-4},
        {4, 273.15, 0.0, 21.88644809, 1e-12},
        // Below 0 C the odd powers of t are negative.
        {4, 250.0, 0.0, 16.624, 5e-4},
        {2, 250.0, 0.5, 29.9, 5e-4},
        {3, 250.0, 0.5, 31.571, 5e-4},
        {3, 673.15, 1.0, 47.444, 5e-4},
        {4, 373.15, 0.0, 35.857, 5e-4},
        {3, 573.15, 0.5, 52.062, 5e-4},
        {4, 573.15, 0.5, 66.424, 5e-4},
        // The fit is evaluated outside its range.
        {3, 1073.15, 1.0, 99.991, 5e-4},
        {4, 1073.15, 0.0, 100.456, 5e-4},
        {3, 473.15, 1.2, 29.728, 5e-4},
    };
    for (const auto& k : cases)
        EXPECT_NEAR(Mass_Sterner88(k.phase, k.T, k.r), k.W, k.tolerance)
            << k.phase << " " << k.T << " " << k.r;
    for (int phase : {0, 1, 5, 6})
        for (double T : {250.0, 400.0})
            for (double r : {0.0, 0.7}) EXPECT_EQ(Mass_Sterner88(phase, T, r), 0.0);
}

TEST(Sterner88, DissolutionTemperature) {
    struct Case {
        int phase;
        double wNaCl, wKCl, T, tolerance;
    } cases[] = {
        {2, 20.0, 0.0, 230.692, 5e-4},
        {2, 26.0, 0.0, 271.211, 5e-4},
        {3, 30.0, 0.0, 431.71, 5e-4},
        {3, 61.86961010499102, 0.0, 788.468, 5e-4},
        {3, 100.0, 0.0, 1073.23, 5e-3},
        {4, 0.0, 30.0, 322.524, 5e-4},
        {4, 0.0, 100.0, 1045.48, 5e-3},
        {4, 10.0, 20.0, 312.374, 5e-4},
        {3, 20.0, 10.0, 253.58, 5e-4},
        // Sylvite surface of a KCl-free solution, far outside the fit: so steep at its root that
        // the last step leaves a residual of some 2e-8 mass %, still a root of the model.
        {4, 0.1, 0.0, 801.881, 5e-4},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.phase << " " << k.wNaCl << " " << k.wKCl);
        const auto checked = FPD_Sterner88_Checked(k.phase, k.wNaCl, k.wKCl);
        EXPECT_TRUE(checked.ok);
        EXPECT_NEAR(checked.value, k.T, k.tolerance);
        EXPECT_EQ(FPD_Sterner88(k.phase, k.wNaCl, k.wKCl), checked.value);
        // The temperature reproduces the salinity on the liquidus.
        EXPECT_NEAR(Mass_Sterner88(k.phase, checked.value, k.wNaCl / (k.wNaCl + k.wKCl)),
                    k.wNaCl + k.wKCl, 1e-7);
    }
}

TEST(Sterner88, NoSaltIsTheMeltingPointOfIce) {
    for (const auto& [wNaCl, wKCl] : {std::pair{0.0, 0.0}, {-5.0, 2.0}, {NAN, 1.0}}) {
        EXPECT_EQ(FPD_Sterner88(3, wNaCl, wKCl), 273.15);
        const auto checked = FPD_Sterner88_Checked(2, wNaCl, wKCl);
        EXPECT_EQ(checked.value, 273.15);
        EXPECT_TRUE(checked.ok);
    }
}

TEST(Sterner88, NoTemperatureWhereTheLiquidusNeverReachesTheSalinity) {
    struct Case {
        int phase;
        double wNaCl, wKCl;
    } cases[] = {
        {3, 20.0, 0.0},   // below the lowest salinity of the halite liquidus
        {4, 0.0, 110.0},  // above the highest of the sylvite liquidus
        // A phase without a liquidus here: the residual is flat and the run stops at 370.15 K
        // with the whole salinity left over. That is no dissolution temperature.
        {1, 10.0, 0.0},
        {5, 5.0, 5.0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.phase << " " << k.wNaCl << " " << k.wKCl);
        const auto checked = FPD_Sterner88_Checked(k.phase, k.wNaCl, k.wKCl);
        EXPECT_FALSE(checked.ok);
        EXPECT_EQ(checked.value, 0.0);
        EXPECT_EQ(FPD_Sterner88(k.phase, k.wNaCl, k.wKCl), 0.0);
    }
}
