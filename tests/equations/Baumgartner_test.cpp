// Baumgartner's H2O-CaCl2 model: CaCl2 content on each liquidus (kelvin in) and the
// dissolution temperature (degrees Celsius out).
#include "equations/Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Globals;

namespace {

constexpr double kRef = 6e-4;  // reference values known to three decimals

struct Point {
    int phase;
    double x;      // T in kelvin for Mass_Baumgartner, W in mass % for FPD_Baumgartner
    double value;  // W in mass %, or the temperature in ˚C
};

TEST(MassBaumgartner, GivesTheContentOnEachLiquidus) {
    const Point cases[] = {
        {1, 263.15, 14.307}, {1, 273.15, 0.0}, {1, 283.15, -27.339},  // ice, also above 0 ˚C
        {6, 273.15, 45.291}, {61, 273.15, 47.725}, {62, 273.15, 49.545},
        {6, 300.0, 48.946},  {61, 300.0, 51.554},  {62, 300.0, 52.808},
        {5, 250.0, 34.243},  {5, 273.15, 37.44},   {5, 300.0, 46.68},  // antarcticite, solved
        {7, 350.0, 59.27},   {7, 400.0, 64.14},                        // sinjarite, solved
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " at " << c.x << " K");
        EXPECT_NEAR(Mass_Baumgartner(c.phase, c.x), c.value, kRef);
        const Checked checked = Mass_Baumgartner_Checked(c.phase, c.x);
        EXPECT_TRUE(checked.ok);
        EXPECT_EQ(checked.value, Mass_Baumgartner(c.phase, c.x));
    }
}

TEST(MassBaumgartner, NoContentGivesZero) {
    // The solver finds no antarcticite or sinjarite liquid near its starts.
    EXPECT_EQ(Mass_Baumgartner(5, 220.0), 0.0);
    EXPECT_FALSE(Mass_Baumgartner_Checked(5, 220.0).ok);
    EXPECT_EQ(Mass_Baumgartner(7, 223.0), 0.0);
    EXPECT_FALSE(Mass_Baumgartner_Checked(7, 223.0).ok);

    // Codes the model does not list give 0.0 (a comparison window may pass the phase 0).
    for (int phase : {0, 2, 3, 4, 8, 63})
        for (double T : {0.0, 250.0, 300.0}) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << " at " << T);
            EXPECT_EQ(Mass_Baumgartner(phase, T), 0.0);
            EXPECT_FALSE(Mass_Baumgartner_Checked(phase, T).ok);
        }
}

TEST(FPDBaumgartner, GivesTheDissolutionTemperatureInCelsius) {
    const Point cases[] = {
        {5, 30.22, -49.8}, {5, 30.0, -50.133}, {5, 40.0, 12.109},  // below 30.22 d is negative
        {7, 55.0, 26.063}, {7, 60.0, 85.141},
        {6, 50.0, 30.32},  {6, 45.29, 2.125},  {61, 50.0, 20.168}, {62, 50.0, 10.844},
        {1, 10.0, -6.21},  {1, 20.0, -17.314}, {1, 30.0, -47.951},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " at " << c.x << " mass %");
        EXPECT_NEAR(FPD_Baumgartner(c.phase, c.x), c.value, kRef);
        const Checked checked = FPD_Baumgartner_Checked(c.phase, c.x);
        EXPECT_TRUE(checked.ok);
        EXPECT_EQ(checked.value, FPD_Baumgartner(c.phase, c.x));
    }
}

TEST(FPDBaumgartner, NoTemperatureGivesZero) {
    const Point cases[] = {
        {6, 45.0, 0.0},   // at or below the minimum content of the tetrahydrate quadratic
        {61, 47.6, 0.0},
        {62, 49.5, 0.0},
        {1, 30.5, 0.0},   // above the highest content of the ice form: the solver fails
        {0, 20.0, 0.0},   // unknown codes
        {4, 20.0, 0.0},
        {2, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " at " << c.x << " mass %");
        EXPECT_EQ(FPD_Baumgartner(c.phase, c.x), 0.0);
        EXPECT_FALSE(FPD_Baumgartner_Checked(c.phase, c.x).ok);
    }
}

TEST(FPDBaumgartner, IceWithoutSaltMeltsAtZero) {
    for (double W : {0.0, -5.0}) {
        EXPECT_EQ(FPD_Baumgartner(1, W), 0.0);
        EXPECT_TRUE(FPD_Baumgartner_Checked(1, W).ok);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FPD_Baumgartner(1, nan), 0.0);
    EXPECT_FALSE(FPD_Baumgartner_Checked(1, nan).ok);
}

TEST(Baumgartner, TheTwoFunctionsInvertEachOther) {
    const struct {
        int phase;
        double T;
    } cases[] = {
        {5, 240.0}, {5, 260.0}, {5, 300.0}, {7, 330.0}, {7, 400.0},
        {6, 280.0}, {6, 300.0}, {61, 280.0}, {61, 300.0}, {62, 280.0}, {62, 300.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "phase " << c.phase << " at " << c.T << " K");
        EXPECT_NEAR(FPD_Baumgartner(c.phase, Mass_Baumgartner(c.phase, c.T)), c.T - 273.15, 1e-8);
    }
    for (double W : {5.0, 20.0})
        EXPECT_NEAR(Mass_Baumgartner(1, FPD_Baumgartner(1, W) + 273.15), W, 1e-8);
}

// The H2O-CaCl2 eutectic, about -49.95 ˚C at 30.33 mass % CaCl2: the model's ice and
// antarcticite liquidus meet within 0.3 ˚C of it. (The ice form alone is nearly flat there, so
// its temperature at exactly 30.33 mass % lies further off.)
TEST(Baumgartner, MeetsThePublishedEutectic) {
    const double low = 273.15 - 49.95 - 0.3;
    const double high = 273.15 - 49.95 + 0.3;
    const double below = Mass_Baumgartner(1, low) - Mass_Baumgartner(5, low);
    const double above = Mass_Baumgartner(1, high) - Mass_Baumgartner(5, high);
    EXPECT_LT(below * above, 0.0) << "ice and antarcticite do not meet within 0.3 ˚C";
    EXPECT_NEAR(Mass_Baumgartner(1, 273.15 - 49.95), 30.33, 0.15);
    EXPECT_NEAR(FPD_Baumgartner(5, 30.33), -49.95, 0.5);
}

}  // namespace
