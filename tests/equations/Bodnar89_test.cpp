/*
 * Tests the Bodnar89 H2O-NaCl-KCl routines: cotectic salinity from temperature, cotectic mass
 * ratio from salinity, the two solvus limbs, and the final ratio where the tie line from a
 * cotectic liquid to the remaining solid meets the liquidus. CotecticAt chains the first two calls
 * to form the r1, W1 pair that the final-ratio routines take, and Mass_Sterner88 turns a final
 * ratio into a salinity. Each final-ratio case checks the Checked form's ok flag and that the
 * plain form returns the same value, or 0 when ok is false. The last test counts liquidus
 * evaluations through detail::FinalRatioConstruction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "equations/FinalRatio.h"
#include "equations/Globals.h"

using namespace Globals;

namespace {

// Paired with r2 = 1.0 as the hydrohalite end of a tie line.
constexpr double kHydrohalite = 61.86961010499102;  // mass % NaCl of NaCl.2H2O

struct Cotectic {
    double r, W;
};

// The ratio is read from the salinity just computed at T, so r and W describe the same cotectic
// point; the return order follows the struct's fields, r first.
Cotectic CotecticAt(int cot, double T) {
    const double W = MassCotectic_Bodnar89(cot, T);
    return {MassRatioCotectic_Bodnar89(cot, W), W};
}

}  // namespace

TEST(Bodnar89, CotecticSalinity) {
    struct Case {
        int cot;
        double T, W;
    } cases[] = {
        {1, 273.15, 25.6743}, {5, 273.15, 29.533}, {1, 251.96, 23.156}, {1, 250.24, 25.931},
        {2, 262.46, 19.599},  {2, 250.24, 25.969}, {3, 250.24, 25.986}, {3, 270.86, 29.377},
        {4, 263.15, 34.405},  {5, 373.15, 38.595}, {5, 762.95, 85.229}, {0, 273.15, 0},
        {6, 273.15, 0},
    };
    // Codes 0 and 6 lie outside 1..5 and give salinity 0; code 5 is pinned up to 762.95 K, where
    // it reaches 85.229.
    for (const auto& k : cases)
        EXPECT_NEAR(MassCotectic_Bodnar89(k.cot, k.T), k.W, 5e-4) << k.cot << " " << k.T;
}

TEST(Bodnar89, CotecticRatioKeptWithinZeroAndOne) {
    struct Case {
        int cot;
        double W, r, tolerance;
    } cases[] = {
        {1, 23.155912, 1.0, 0}, {2, 19.598744, 0.0, 0}, {1, 25.0, 0.857, 5e-4},
        {2, 22.0, 0.46, 5e-4},  {3, 25.988025, 0.780564, 0}, {3, 28.0, 0.765, 5e-4},
        {4, 28.0, 0.859, 5e-4}, {5, 29.533, 0.752, 5e-4},    {5, 40.0, 0.416, 5e-4},
        // Pulled into 0 to 1.
        {1, 20.0, 1.0, 0}, {1, 40.0, 0.0, 0}, {2, 30.0, 1.0, 0}, {4, 25.0, 1.0, 0},
        {5, 12.0, 0.0, 0}, {0, 28.0, 0.0, 0}, {6, 28.0, 0.0, 0}, {3, NAN, 0.0, 0},
    };
    // A tolerance of 0 marks a result pinned exactly, at a clamp bound or at a cotectic end such
    // as 23.155912 giving 1.0.
    for (const auto& k : cases)
        EXPECT_NEAR(MassRatioCotectic_Bodnar89(k.cot, k.W), k.r, k.tolerance) << k.cot << " " << k.W;
    // Zero and negative salinities give ratio 0 for every code from 0 to 6, unknown codes
    // included.
    for (int cot = 0; cot <= 6; ++cot) {
        EXPECT_EQ(MassRatioCotectic_Bodnar89(cot, 0.0), 0.0);
        EXPECT_EQ(MassRatioCotectic_Bodnar89(cot, -1.0), 0.0);
    }
}

TEST(Bodnar89, CotecticCompositions) {
    struct Case {
        int cot;
        double T, W, r;
    } cases[] = {
        {1, 251.0, 24.65, 0.884}, {2, 255.0, 23.557, 0.632}, {3, 260.0, 27.613, 0.768},
        {5, 500.0, 52.31, 0.324},
    };
    for (const auto& k : cases) {
        const Cotectic c = CotecticAt(k.cot, k.T);
        EXPECT_NEAR(c.W, k.W, 5e-4) << k.cot;
        EXPECT_NEAR(c.r, k.r, 5e-4) << k.cot;
    }
}

TEST(Bodnar89, SolvusLimbs) {
    struct Case {
        int phase;
        double T, r, tolerance;
    } cases[] = {
        {3, 273.15, 1.0, 0},     {4, 273.15, 0.0, 0},     {3, 500.0, 0.987, 5e-4},
        {4, 500.0, 0.079, 5e-4}, {3, 700.0, 0.876, 5e-4}, {4, 700.0, 0.252, 5e-4},
        {3, 762.958, 0.612, 5e-4}, {4, 762.958, 0.612, 5e-4},
        // Outside 0 < T < 762.959, or no limb: 0. Far below 0 C the limbs are pulled into 0 to 1.
        {3, 762.959, 0.0, 0}, {3, 0.0, 0.0, 0}, {3, NAN, 0.0, 0}, {3, 100.0, 0.0, 0},
        {4, 100.0, 1.0, 0},   {0, 500.0, 0.0, 0}, {2, 500.0, 0.0, 0},
    };
    // The limbs meet at 0.612 at 762.958 K; one step higher, at 762.959, both give 0, as do T = 0,
    // NaN and phases other than 3 and 4.
    for (const auto& k : cases)
        EXPECT_NEAR(MassRatioSolvus_Bodnar89(k.phase, k.T), k.r, k.tolerance) << k.phase << " " << k.T;
}

TEST(Bodnar89, FinalRatioWhereTheTieLineMeetsTheLiquidus) {
    struct Case {
        int phase;
        double T, r1, W1, r2, W2, r;
    } cases[] = {
        {2, 260.0, 0.884, 24.65, 1.0, kHydrohalite, 0.893},
        {3, 400.0, 0.884, 24.65, 1.0, kHydrohalite, 0.918},
        {4, 300.0, 0.632, 23.557, 0.0, 100.0, 0.468},
        {4, 350.0, 0.768, 27.613, 0.0, 100.0, 0.507},
        {3, 500.0, 0.768, 27.613, 1.0, kHydrohalite, 0.861},
        {4, 700.0, 0.324, 52.31, 0.0, 100.0, 0.141},
        // The ends swapped: the same meeting point.
        {2, 260.0, 1.0, kHydrohalite, 0.884, 24.65, 0.893},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.phase << " " << k.T << " " << k.r1 << " " << k.W1);
        const auto checked = FinalRatio_Bodnar89_Checked(k.phase, k.T, k.r1, k.W1, k.r2, k.W2);
        EXPECT_TRUE(checked.ok);
        EXPECT_NEAR(checked.value, k.r, 5e-4);
        // The plain form must return the Checked value bit for bit, not just within tolerance.
        EXPECT_EQ(FinalRatio_Bodnar89(k.phase, k.T, k.r1, k.W1, k.r2, k.W2), checked.value);
    }
    // Salinity of the 0.893 ratio from the first case, read on the phase 2 liquidus at the same
    // 260 K.
    EXPECT_NEAR(Mass_Sterner88(2, 260.0, 0.893), 25.847, 5e-4);
}

TEST(Bodnar89, FinalRatioFromChainedCotecticCompositions) {
    // The window's chain: cotectic composition at the cotectic temperature, then the final
    // ratio at the final temperature, then the final salinity.
    const Cotectic c1 = CotecticAt(1, 251.0);
    // c1 is the unrounded cotectic composition, so its salinity below (25.851) differs from the
    // 25.847 reached from the rounded 0.884 and 24.65 above.
    const double r = FinalRatio_Bodnar89(2, 260.0, c1.r, c1.W, 1.0, kHydrohalite);
    EXPECT_NEAR(r, 0.893, 5e-4);
    EXPECT_NEAR(Mass_Sterner88(2, 260.0, r), 25.851, 5e-4);

    const Cotectic c3 = CotecticAt(3, 260.0);
    EXPECT_NEAR(FinalRatio_Bodnar89(2, 270.0, c3.r, c3.W, 1.0, kHydrohalite), 0.785, 5e-4);
}

TEST(Bodnar89, FinalRatioOfASinglePoint) {
    // Both ends one composition: every point of the segment has its ratio.
    struct Case {
        int phase;
        double T, r, W;
    } cases[] = {{2, 260.0, 0.5, 25.0}, {3, 800.0, 0.324, 52.31}};
    for (const auto& k : cases) {
        // Both ends of the tie line are passed as the same composition.
        const auto checked = FinalRatio_Bodnar89_Checked(k.phase, k.T, k.r, k.W, k.r, k.W);
        EXPECT_TRUE(checked.ok);
        EXPECT_NEAR(checked.value, k.r, 1e-12);
    }
}

TEST(Bodnar89, FinalRatioAtTheCotecticTemperatureIsTheCotecticRatio) {
    // The fitted cotectic lies on the liquidus only to fitting accuracy, so at the cotectic
    // temperature the meeting point may sit just outside the segment, out of the solver's
    // reach. The cotectic liquid is then the final liquid.
    struct Case {
        int cot, phase;
        double Tc;
        bool solvus;  // remaining solid from the solvus (halite + sylvite)
        double r2, W2;
    } cases[] = {
        {1, 2, 251.0, false, 1.0, kHydrohalite},
        {3, 2, 260.08, false, 1.0, kHydrohalite},
        {2, 4, 254.33, false, 0.0, 100.0},
        {5, 3, 400.0, true, 0.0, 100.0},
        {5, 3, 737.24, true, 0.0, 100.0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "cotectic " << k.cot << " at " << k.Tc);
        const Cotectic c = CotecticAt(k.cot, k.Tc);
        // For halite + sylvite the remaining solid's ratio comes from the solvus limb at Tc rather
        // than a fixed end.
        const double r2 = k.solvus ? MassRatioSolvus_Bodnar89(k.phase, k.Tc) : k.r2;
        const auto checked = FinalRatio_Bodnar89_Checked(k.phase, k.Tc, c.r, c.W, r2, k.W2);
        EXPECT_TRUE(checked.ok);
        // Exact equality: the result must be the cotectic ratio itself, not a solver estimate near
        // it.
        EXPECT_EQ(checked.value, c.r);
        EXPECT_EQ(FinalRatio_Bodnar89(k.phase, k.Tc, c.r, c.W, r2, k.W2), c.r);
    }
}

TEST(Bodnar89, NoFinalRatioWithoutAMeetingPoint) {
    struct Case {
        int phase;
        double T, r1, W1, r2, W2;
    } cases[] = {
        {2, 260.0, 0.7, 0.0, 1.0, kHydrohalite},  // no salt at the cotectic end
        {2, 200.0, 0.884, 24.65, 1.0, kHydrohalite},  // liquidus below the whole segment
        {4, 250.0, 0.632, 23.557, 0.0, 100.0},  // 5 K below the cotectic
        {1, 260.0, 0.884, 24.65, 1.0, kHydrohalite},  // no liquidus for the phase
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.phase << " " << k.T << " " << k.r1 << " " << k.W1);
        const auto checked = FinalRatio_Bodnar89_Checked(k.phase, k.T, k.r1, k.W1, k.r2, k.W2);
        EXPECT_FALSE(checked.ok);
        // A failed construction gives 0 from the plain form, not a partial estimate.
        EXPECT_EQ(FinalRatio_Bodnar89(k.phase, k.T, k.r1, k.W1, k.r2, k.W2), 0.0);
    }
}

TEST(Bodnar89, FinalRatioEvaluatesTheLiquidusAFewDozenTimes) {
    int calls = 0;
    // Each returned closure captures phase and T by value but calls by reference, so every
    // evaluation from any closure adds to the one counter.
    auto liquidus = [&](int phase, double T) {
        return [&calls, phase, T](double r) {
            ++calls;
            return Mass_Sterner88(phase, T, r);
        };
    };
    const auto found = detail::FinalRatioConstruction(liquidus(2, 260.0), kMolarMassKCl, 0.884,
                                                      24.65, 1.0, kHydrohalite);
    EXPECT_TRUE(found.ok);
    // The solver's own evaluation count must agree with the counter, so it counts every liquidus
    // call it makes.
    EXPECT_EQ(calls, found.solve.evaluations);
    EXPECT_LE(calls, 50);

    calls = 0;
    const auto none = detail::FinalRatioConstruction(liquidus(2, 200.0), kMolarMassKCl, 0.884,
                                                     24.65, 1.0, kHydrohalite);
    EXPECT_FALSE(none.ok);
    // Two starts, at most 101 passes, and one look at the cotectic end.
    EXPECT_LE(calls, 104);
}
