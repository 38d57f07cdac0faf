// Exact cotectics (the intersection of two liquidus surfaces) and the final liquid on the
// Steele-MacInnis surfaces.
#include "equations/Globals.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Globals;

namespace {

constexpr double kRef = 6e-4;  // reference values known to three decimals
constexpr double kHydrohalite[2] = {1.0, 61.86961010499102};
constexpr double kHalite[2] = {1.0, 100.0};
constexpr double kAntarcticite[2] = {0.0, 50.668990924768856};
constexpr double kTetrahydrate[2] = {0.0, 60.64051728677007};

TEST(MassDifferencesExact, SubtractsTheSecondSurfaceFromTheFirst) {
    const struct {
        int cot;
        double difference;
    } cases[] = {{10, -9.846}, {14, -7.09}, {18, 3.206}, {4, -0.701}, {5, 9.258}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cotectic " << c.cot);
        EXPECT_NEAR(MassDifferences_Exact(c.cot, 260.0, 0.5), c.difference, kRef);
    }
    // Ice + hydrohalite is the ice salinity minus the hydrohalite one, 16.727 - 26.574.
    EXPECT_NEAR(Mass_Steele2011(1, 260.0, 0.5), 16.727, kRef);
    EXPECT_NEAR(Mass_Steele2011(2, 260.0, 0.5), 26.574, kRef);
    EXPECT_EQ(MassDifferences_Exact(10, 260.0, 0.5),
              Mass_Steele2011(1, 260.0, 0.5) - Mass_Steele2011(2, 260.0, 0.5));
}

TEST(MassDifferencesExact, UnknownCodeGivesZero) {
    for (int cot : {0, 6, 9, 19, -1})
        for (double T : {0.0, 240.0, 400.0})
            for (double r : {0.0, 0.5, 1.0}) EXPECT_EQ(MassDifferences_Exact(cot, T, r), 0.0);
}

struct CotecticCase {
    int cot;
    double T;
    double r0;
    double r;
    double tolerance;
};

TEST(MassRatioCotecticExact, FindsWhereTheSurfacesMeet) {
    const CotecticCase cases[] = {
        {10, 240.0, 0.5, 0.212, kRef},     // ice + hydrohalite
        {11, 222.0, 0.01, 0.034, kRef},    // ice + antarcticite
        {13, 240.0, 0.02, 0.042, kRef},    // hydrohalite + antarcticite
        {14, 280.0, 0.02, 0.03, kRef},     // halite + antarcticite
        {16, 310.0, 0.02, 0.011, kRef},    // halite + tetrahydrate
        {18, 400.0, 0.02, 8.83e-3, 6e-6},  // halite + sinjarite
        {11, 223.01, 0.01, 1.05e-4, 6e-7}, // ice + antarcticite just above pure CaCl2
        // The start selects the intersection.
        {10, 240.0, 0.9, 0.212, kRef},
        {14, 280.0, 0.5, 0.953, kRef},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cotectic " << c.cot << " at " << c.T << " from " << c.r0);
        const Checked r = MassRatioCotectic_Exact_Checked(c.cot, c.T, c.r0);
        EXPECT_TRUE(r.ok);
        EXPECT_NEAR(r.value, c.r, c.tolerance);
        EXPECT_EQ(MassRatioCotectic_Exact(c.cot, c.T, c.r0), r.value);
        EXPECT_NEAR(MassDifferences_Exact(c.cot, c.T, r.value), 0.0, 1e-9);
    }
    EXPECT_NEAR(Mass_Steele2011(1, 240.0, MassRatioCotectic_Exact(10, 240.0, 0.5)), 27.147, kRef);
}

// Far outside the ice + antarcticite range the run first creeps down to the lower bound, where
// the two surfaces differ only by rounding noise; one secant step through that noise throws it
// across to the intersection near 0.912. Every rounding of the surfaces, the steps and the bound
// replacements shapes that path, so this case guards their order of evaluation.
TEST(MassRatioCotecticExact, FarOutsideItsRangeFindsAnotherIntersection) {
    const Checked r = MassRatioCotectic_Exact_Checked(11, 240.0, 0.01);
    EXPECT_NEAR(r.value, 0.912, kRef);
    EXPECT_TRUE(r.ok);
}

TEST(MassRatioCotecticExact, NoIntersectionIsAFailure) {
    const CotecticCase cases[] = {
        {11, 223.02, 0.01, 0.0, 0.0},  // ice + antarcticite has reached pure CaCl2
        {11, 225.0, 0.01, 0.0, 0.0},
        {10, 240.0, 0.0, 0.0, 0.0},  // both starts 0: the step stays 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cotectic " << c.cot << " at " << c.T << " from " << c.r0);
        EXPECT_EQ(MassRatioCotectic_Exact(c.cot, c.T, c.r0), 0.0);
        EXPECT_FALSE(MassRatioCotectic_Exact_Checked(c.cot, c.T, c.r0).ok);
    }

    // Held at the upper bound until the difference stops changing: a ratio next to 1 that the
    // plain form reports as found, but the surfaces are far apart there.
    const Checked held = MassRatioCotectic_Exact_Checked(10, 260.0, 0.5);
    EXPECT_GT(held.value, 1.0 - 1e-12);
    EXPECT_LE(held.value, 1.0);
    EXPECT_FALSE(held.ok);

    // A code without surfaces: the difference is 0 everywhere and the first step is 0 / 0.
    EXPECT_TRUE(std::isnan(MassRatioCotectic_Exact(7, 240.0, 0.5)));
    EXPECT_FALSE(MassRatioCotectic_Exact_Checked(7, 240.0, 0.5).ok);
}

// Mole fractions (NaCl, water) of 100 g with mass ratio r and total salinity W.
struct Mole {
    double xN, xW;
};
Mole MoleFractions(double r, double W) {
    const double nW = (100 - W) / kMolarMassH2O;
    const double nN = r * W / kMolarMassNaCl;
    const double nS = (1 - r) * W / kMolarMassCaCl2;
    const double n = nW + nN + nS;
    return {nN / n, nW / n};
}

struct Chain {
    const char* name;
    int cot;
    double Tc;
    double r0;
    int phase;
    double Tf;
    const double* solid;
    double rF;
    double tolerance;
};

// The salinity window's path: cotectic ratio, cotectic salinity on the ice surface, then the
// final liquid on the tie line from the cotectic liquid to the remaining solid.
TEST(FinalRatioSteele, FindsTheFinalLiquidOnTheTieLine) {
    const Chain cases[] = {
        {"hydrohalite last", 10, 240.0, 0.5, 2, 250.0, kHydrohalite, 0.239, kRef},
        {"halite after hydrohalite", 10, 240.0, 0.5, 3, 400.0, kHydrohalite, 0.444, kRef},
        {"antarcticite last", 11, 222.0, 0.01, 5, 250.0, kAntarcticite, 0.025, kRef},
        {"sinjarite after tetrahydrate", 11, 222.0, 0.01, 7, 330.0, kTetrahydrate, 2.33e-3, 6e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double r1 = MassRatioCotectic_Exact(c.cot, c.Tc, c.r0);
        const double W1 = Mass_Steele2011(1, c.Tc, r1);
        const Checked rF = FinalRatio_Steele_Checked(c.phase, c.Tf, r1, W1, c.solid[0], c.solid[1]);
        EXPECT_TRUE(rF.ok);
        EXPECT_NEAR(rF.value, c.rF, c.tolerance);
        EXPECT_EQ(FinalRatio_Steele(c.phase, c.Tf, r1, W1, c.solid[0], c.solid[1]), rF.value);

        // The final liquid lies on the liquidus and on the tie line, in mole fractions.
        const Mole a = MoleFractions(r1, W1);
        const Mole b = MoleFractions(c.solid[0], c.solid[1]);
        const Mole p = MoleFractions(rF.value, Mass_Steele2011(c.phase, c.Tf, rF.value));
        const double cross = (p.xN - a.xN) * (b.xW - a.xW) - (p.xW - a.xW) * (b.xN - a.xN);
        EXPECT_NEAR(cross, 0.0, 1e-10);
        const double along = (p.xW - a.xW) / (b.xW - a.xW);
        EXPECT_GT(along, 0.0);
        EXPECT_LT(along, 1.0);
    }
}

// At the cotectic temperature the cotectic liquid is itself the final liquid; the segment meets
// the liquidus at its very start, which the solver cannot settle on by itself.
TEST(FinalRatioSteele, FinalAtTheCotecticTemperatureIsTheCotecticLiquid) {
    const struct {
        const char* name;
        int cot;
        double T;
        double r0;
        int phase;
        const double* solid;
    } cases[] = {
        {"hydrohalite", 10, 240.0, 0.5, 2, kHydrohalite},
        {"antarcticite", 11, 222.0, 0.01, 5, kAntarcticite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double r1 = MassRatioCotectic_Exact(c.cot, c.T, c.r0);
        const double W1 = Mass_Steele2011(1, c.T, r1);
        const Checked rF = FinalRatio_Steele_Checked(c.phase, c.T, r1, W1, c.solid[0], c.solid[1]);
        EXPECT_TRUE(rF.ok);
        EXPECT_NEAR(rF.value, r1, 1e-12);
    }
}

TEST(FinalRatioSteele, EdgesOfTheConstruction) {
    // Both ends the same composition: every point of the segment has its mass ratio.
    EXPECT_NEAR(FinalRatio_Steele(2, 260.0, 0.5, 20.0, 0.5, 20.0), 0.5, 1e-12);
    EXPECT_TRUE(FinalRatio_Steele_Checked(2, 260.0, 0.5, 20.0, 0.5, 20.0).ok);

    // No surface for phase 4, and no salt at the cotectic end: no final liquid.
    EXPECT_EQ(FinalRatio_Steele(4, 300.0, 0.5, 20.0, kHalite[0], kHalite[1]), 0.0);
    EXPECT_FALSE(FinalRatio_Steele_Checked(4, 300.0, 0.5, 20.0, kHalite[0], kHalite[1]).ok);
    EXPECT_EQ(FinalRatio_Steele(2, 250.0, 0.7, 0.0, kHydrohalite[0], kHydrohalite[1]), 0.0);
    EXPECT_FALSE(FinalRatio_Steele_Checked(2, 250.0, 0.7, 0.0, kHydrohalite[0], kHydrohalite[1]).ok);
}

}  // namespace
