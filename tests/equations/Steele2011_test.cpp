// Steele-MacInnis et al. (2011) liquidus surfaces in H2O-NaCl-CaCl2 and their inversion.
#include "equations/Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Globals;

namespace {

// Reference values are known to three decimals.
constexpr double kRef = 6e-4;

struct SurfacePoint {
    int phase;
    double T;
    double r;
    double W;
};

TEST(MassSteele2011, GivesTheSurfaceOfEachPhase) {
    const SurfacePoint cases[] = {
        {1, 263.15, 1.0, 13.992},  // ice, pure NaCl
        {1, 263.15, 0.0, 14.173},  // ice, pure CaCl2
        {2, 253.15, 1.0, 23.538},  // hydrohalite
        {3, 293.15, 1.0, 26.704},  // halite
        {5, 273.15, 0.0, 37.286},  // antarcticite
        {6, 313.15, 0.0, 53.095},  // tetrahydrate
        {7, 373.15, 0.0, 60.335},  // sinjarite
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " at " << c.T << " K, r " << c.r);
        EXPECT_NEAR(Mass_Steele2011(c.phase, c.T, c.r), c.W, kRef);
    }
}

TEST(MassSteele2011, NoSurfaceGivesZero) {
    for (double T : {0.0, 220.0, 263.15, 300.0, 800.0}) {
        SCOPED_TRACE(testing::Message() << "T " << T);
        // Hydrohalite and halite hold NaCl: without it there is no such liquid.
        EXPECT_EQ(Mass_Steele2011(2, T, 0.0), 0.0);
        EXPECT_EQ(Mass_Steele2011(3, T, 0.0), 0.0);
        // The model has no sylvite surface, and codes outside the list name none.
        for (int phase : {4, 0, -1, 8, 61}) EXPECT_EQ(Mass_Steele2011(phase, T, 0.5), 0.0);
    }
}

struct Dissolution {
    int phase;
    double wNaCl;
    double wCaCl2;
    double T;
};

TEST(FPDSteele2011, FindsTheDissolutionTemperature) {
    const Dissolution cases[] = {
        {1, 10, 0, 266.693},
        {2, 24, 0, 255.713},
        {3, 30, 0, 426.571},
        {1, 0, 20, 254.324},
        {6, 0, 52, 311.105},
        {7, 0, 60, 369.935},
        // The highest dissolution temperatures of the solids a freezing run can leave behind.
        {3, 61.86961010499102, 0.0, 788.31},
        {5, 0.0, 50.668990924768856, 304.55},
        {6, 0.0, 50.668990924768856, 307.845},
        {7, 0.0, 60.64051728677007, 375.936},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " (" << c.wNaCl << ", "
                                        << c.wCaCl2 << ")");
        EXPECT_NEAR(FPD_Steele2011(c.phase, c.wNaCl, c.wCaCl2), c.T, kRef);
        const Checked checked = FPD_Steele2011_Checked(c.phase, c.wNaCl, c.wCaCl2);
        EXPECT_TRUE(checked.ok);
        EXPECT_EQ(checked.value, FPD_Steele2011(c.phase, c.wNaCl, c.wCaCl2));
    }
}

TEST(FPDSteele2011, NoSaltMeltsAtZeroCelsius) {
    EXPECT_EQ(FPD_Steele2011(1, 0, 0), 273.15);
    EXPECT_EQ(FPD_Steele2011(5, -1, 0), 273.15);
    EXPECT_TRUE(FPD_Steele2011_Checked(1, 0, 0).ok);

    // A content that is not a number is not "no salt", whatever the plain value says.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FPD_Steele2011(1, nan, 0), 273.15);
    EXPECT_FALSE(FPD_Steele2011_Checked(1, nan, 0).ok);
}

// Where the surface does not depend on T the solver stops, reporting success, a few kelvin from
// its start (370.15 K for sylvite, 260.15 K for hydrohalite without NaCl, ...). That is no
// dissolution temperature: the model never reaches the salinity asked for.
TEST(FPDSteele2011, FlatResidualIsAFailure) {
    const Dissolution cases[] = {
        {4, 10, 0, 0.0},   // no sylvite surface
        {2, 0, 30, 0.0},   // hydrohalite without NaCl
        {3, 0, 30, 0.0},   // halite without NaCl
        {6, 20, 20, 0.0},  // tetrahydrate at a NaCl-rich ratio: the exponential term swamps T
        {0, 5, 5, 0.0},    // unknown codes: the run never converges
        {8, 5, 5, 0.0},
        {2, 26.3, 0, 0.0},  // beyond the reach of the hydrohalite surface
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " (" << c.wNaCl << ", "
                                        << c.wCaCl2 << ")");
        EXPECT_EQ(FPD_Steele2011(c.phase, c.wNaCl, c.wCaCl2), 0.0);
        const Checked checked = FPD_Steele2011_Checked(c.phase, c.wNaCl, c.wCaCl2);
        EXPECT_FALSE(checked.ok);
        EXPECT_EQ(checked.value, 0.0);
    }
}

// Inside each phase field the inversion gives back the temperature the surface was read at.
TEST(FPDSteele2011, InvertsTheSurfaceInsideEachField) {
    const struct {
        int phase;
        double T;
        double r;
    } cases[] = {
        {1, 263.15, 1.0}, {1, 250.0, 0.5}, {1, 230.0, 0.0},   // ice
        {2, 250.0, 1.0},  {2, 245.0, 0.6},                    // hydrohalite
        {3, 300.0, 1.0},  {3, 400.0, 0.8}, {3, 600.0, 1.0},   // halite
        {5, 250.0, 0.0},  {5, 280.0, 0.05},                   // antarcticite
        {6, 305.0, 0.0},  {6, 310.0, 0.02},                   // tetrahydrate
        {7, 330.0, 0.0},  {7, 370.0, 0.01},                   // sinjarite
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " at " << c.T << " K, r " << c.r);
        const double W = Mass_Steele2011(c.phase, c.T, c.r);
        const Checked back = FPD_Steele2011_Checked(c.phase, W * c.r, W * (1 - c.r));
        EXPECT_TRUE(back.ok);
        EXPECT_NEAR(back.value, c.T, 1e-6);
    }
}

// The H2O-CaCl2 eutectic, about -49.95 ˚C at 30.33 mass % CaCl2. The ice liquidus is nearly
// flat there (several kelvin per mass %), so the check is where ice and antarcticite meet.
TEST(MassSteele2011, MeetsThePublishedCaCl2Eutectic) {
    const double low = 273.15 - 49.95 - 0.3;
    const double high = 273.15 - 49.95 + 0.3;
    const double below = Mass_Steele2011(1, low, 0.0) - Mass_Steele2011(5, low, 0.0);
    const double above = Mass_Steele2011(1, high, 0.0) - Mass_Steele2011(5, high, 0.0);
    EXPECT_LT(below * above, 0.0) << "ice and antarcticite do not meet within 0.3 ˚C";
    EXPECT_NEAR(Mass_Steele2011(1, 273.15 - 49.95, 0.0), 30.33, 0.1);
    EXPECT_NEAR(Mass_Steele2011(5, 273.15 - 49.95, 0.0), 30.33, 0.1);
}

}  // namespace
