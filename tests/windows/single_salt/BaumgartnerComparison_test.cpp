// The two H2O-CaCl2 comparison windows, opened and filled from their calculators.
#include "windows/single_salt/Baumgartner.h"
#include "windows/single_salt/Baumgartner1.h"
#include "windows/single_salt/SalH2OCaCl2.h"
#include "windows/single_salt/TempH2OCaCl2.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"
#include "windows/common/Display.h"

#include <QTest>

#include <cstdint>
#include <string>

using namespace testsupport;

namespace {

class BaumgartnerTest : public WindowTest {};

// The salinity comparison's grid: rows 1 to 5 (phase name, temperature, mass %, amount %,
// molality) in three columns with the suffixes "", "a" and "b".
const char* const kSalGrid[] = {
    "Result1",  "Result2",  "Result3",  "Result4",  "Result5",
    "Result1a", "Result2a", "Result3a", "Result4a", "Result5a",
    "Result1b", "Result2b", "Result3b", "Result4b", "Result5b",
};
// The temperature comparison's grid: rows 1 to 3 (phase name, temperature, mass %) in the same
// three columns.
const char* const kTempGrid[] = {"Result1",  "Result2",  "Result3",  "Result1a", "Result2a",
                                 "Result3a", "Result1b", "Result2b", "Result3b"};

// The note both comparison windows show in Tm1. It must survive the grid being emptied on
// activation.
const char* const kNote = "Comparison with the H2O-CaCl2\rmodel of Baumgartner";

// A salinity calculation made through the salinity window's controls.
void salinityCalculation(fw::Window* sal, const char* phaseRadio, const char* celsius) {
    // The phase radio is set before the temperature is typed, and "calculate" comes last, so the
    // salinity calculator's last calculation is for this phase at this temperature.
    click(sal, phaseRadio);
    type(sal, "dataEntry1", celsius);
    click(sal, "calculate");
}

// No phase is chosen here. The temperature calculator takes the band from the mass % itself, as
// the TempCase table relies on.
void temperatureCalculation(fw::Window* temp, const char* massPercent) {
    type(temp, "dataEntry1", massPercent);
    click(temp, "calculate");
}

// Rows 3 to 5 of a column of the salinity comparison for a model mass %.
void expectComposition(fw::Window* b, const std::string& letter, double w) {
    // Row 3 is the model's mass % as fw::Str formats it. Row 4 is compared within a tolerance
    // proportional to w, so at w = 0 it must match exactly. Row 5 is the molality of w grams of
    // salt in 100 - w of water.
    EXPECT_EQ(read(b, "Result3" + letter), fw::Str(w));
    EXPECT_NEAR(fw::Val(read(b, "Result4" + letter)), 100 * Globals::Amount(3, 0, 0, w),
                1e-5 * w);
    EXPECT_EQ(read(b, "Result5" + letter),
              fw::Str(Globals::Molality(3, w, 100 - w)) + " mol/kg");
}

TEST_F(BaumgartnerTest, DesignsShowTheirRowLabelsAndAnEmptyGrid) {
    // Each comparison window is opened through its calculator's PushButton1.
    click(SalH2OCaCl2(), "PushButton1");
    auto* b = Baumgartner();
    EXPECT_EQ(b->windowTitle().toStdString(), "Comparison Salinity H2O-CaCl2");
    EXPECT_EQ(read(b, "Tm1"), kNote);
    EXPECT_EQ(read(b, "Temperature11111"), "as% (= \"mole%\")");
    EXPECT_EQ(read(b, "PushButton1"), "calculate");
    for (const char* name : kSalGrid) EXPECT_EQ(read(b, name), "") << name;

    click(TempH2OCaCl2(), "PushButton1");
    auto* b1 = Baumgartner1();
    EXPECT_EQ(b1->windowTitle().toStdString(), "Comparison Temperature H2O-CaCl2");
    EXPECT_EQ(read(b1, "Tm1"), kNote);
    for (const char* name : kTempGrid) EXPECT_EQ(read(b1, name), "") << name;
}

TEST_F(BaumgartnerTest, BeforeItsCalculatorCalculatedTheGridStaysEmpty) {
    auto* sal = SalH2OCaCl2();
    auto* temp = TempH2OCaCl2();
    click(sal, "PushButton1");
    click(temp, "PushButton1");
    auto* b = Baumgartner();
    auto* b1 = Baumgartner1();

    // With no calculation in its own calculator, "calculate" leaves every box empty, and Message
    // names what is missing.
    click(b, "PushButton1");
    for (const char* name : kSalGrid) EXPECT_EQ(read(b, name), "") << name;
    EXPECT_EQ(read(b, "Message"), "no salinity calculation yet");
    click(b1, "PushButton1");
    for (const char* name : kTempGrid) EXPECT_EQ(read(b1, name), "") << name;
    EXPECT_EQ(read(b1, "Message"), "no temperature calculation yet");

    // A calculation in the other calculator is not this window's to compare.
    temperatureCalculation(temp, "40");
    click(b, "PushButton1");
    // The temperature calculation just made does not count for the salinity comparison.
    EXPECT_EQ(read(b, "Result1"), "");
    EXPECT_EQ(read(b, "Message"), "no salinity calculation yet");

    salinityCalculation(sal, "Ice", "-30");
    click(b, "PushButton1");
    EXPECT_EQ(read(b, "Result1"), "Ice");
    EXPECT_EQ(read(b, "Message"), "");
}

// One salinity case: the radio clicked, the model's phase number, the name expected in Result1,
// and the temperature typed in ˚C.
struct SalCase {
    const char* radio;
    std::int32_t phase;
    const char* name;
    const char* celsius;
};

TEST_F(BaumgartnerTest, SalinityComparisonAfterEachPhase) {
    const SalCase cases[] = {
        {"Ice", 1, "Ice", "-30"},
        {"Antarcticite", 5, "Antarcticite", "-20"},
        {"Tetrahydrate", 6, "Tetrahydrate (a)", "35"},
        {"Sinjarite", 7, "Sinjarite", "100"},
    };
    auto* sal = SalH2OCaCl2();
    click(sal, "PushButton1");
    auto* b = Baumgartner();
    for (const SalCase& c : cases) {
        SCOPED_TRACE(c.radio);
        salinityCalculation(sal, c.radio, c.celsius);
        activate(b);
        click(b, "PushButton1");
        // The typed ˚C is turned into kelvin for the model, then back for the shown text. For
        // example, "-30" becomes 243.15 K and shows "-30 ˚ C".
        const double T = fw::Val(c.celsius) + 273.15;
        EXPECT_EQ(read(b, "Result1"), c.name);
        EXPECT_EQ(read(b, "Result2"), fw::Str(T - 273.15) + " ˚ C");
        expectComposition(b, "", Globals::Mass_Baumgartner(c.phase, T));
        // The temperature appears only in the first column, even when the other columns are
        // filled.
        EXPECT_EQ(read(b, "Result2a"), "");
        EXPECT_EQ(read(b, "Result2b"), "");
        // Only the tetrahydrate fills columns a and b. They hold the model's phases 61 and 62 at
        // the same temperature and are named (b) and (c).
        if (c.phase == 6) {
            EXPECT_EQ(read(b, "Result1a"), "Tetrahydrate (b)");
            EXPECT_EQ(read(b, "Result1b"), "Tetrahydrate (c)");
            expectComposition(b, "a", Globals::Mass_Baumgartner(61, T));
            expectComposition(b, "b", Globals::Mass_Baumgartner(62, T));
        } else {
            for (const char* name : {"Result1a", "Result3a", "Result4a", "Result5a", "Result1b",
                                     "Result3b", "Result4b", "Result5b"})
                EXPECT_EQ(read(b, name), "") << name;
        }
    }
}

TEST_F(BaumgartnerTest, AmountColumnIsAPercentage) {
    auto* sal = SalH2OCaCl2();
    salinityCalculation(sal, "Ice", "-47.951");  // about 30 mass % CaCl2 on the model's ice liquidus
    click(sal, "PushButton1");
    auto* b = Baumgartner();
    click(b, "PushButton1");
    EXPECT_NEAR(fw::Val(read(b, "Result3")), 30.0, 1e-3);
    // Result4 is a percentage, about 6.5, not a fraction near 0.065.
    EXPECT_NEAR(fw::Val(read(b, "Result4")), 6.502, 1e-3);
    EXPECT_NEAR(fw::Val(read(b, "Result5")), 3.860, 1e-3);
}

TEST_F(BaumgartnerTest, SalinityComparisonWithoutALiquidusContentShowsNoResult) {
    auto* sal = SalH2OCaCl2();
    salinityCalculation(sal, "Antarcticite", "-53.15");  // 220 K: the solve finds no content
    // This checks that the model really fails at 220 K, so the dashes below come from the failure
    // path.
    ASSERT_FALSE(Globals::Mass_Baumgartner_Checked(5, 220.0).ok);
    click(sal, "PushButton1");
    auto* b = Baumgartner();
    click(b, "PushButton1");
    EXPECT_EQ(read(b, "Result1"), "Antarcticite");
    EXPECT_EQ(read(b, "Result2"), fw::Str(220.0 - 273.15) + " ˚ C");
    // Each composition row shows " - ", and Message gives the reason.
    for (const char* name : {"Result3", "Result4", "Result5"}) EXPECT_EQ(read(b, name), " - ");
    EXPECT_EQ(read(b, "Message"), "outside the range of the model");
}

// One temperature case: the mass % typed, the band's phase number and the name expected in
// Result1.
struct TempCase {
    const char* mass;
    std::int32_t phase;
    const char* name;
};

TEST_F(BaumgartnerTest, TemperatureComparisonAfterEachBand) {
    const TempCase cases[] = {
        {"10", 1, "Ice"},
        {"40", 5, "Antarcticite"},
        {"52", 6, "Tetrahydrate (a)"},
        {"60", 7, "Sinjarite"},
    };
    auto* temp = TempH2OCaCl2();
    click(temp, "PushButton1");
    auto* b1 = Baumgartner1();
    // Builds the expected temperature text: the model's freezing point at x, formatted by the
    // display helper, followed by " ˚ C".
    auto celsius = [](std::int32_t phase, double x) {
        return display::CelsiusFromCelsius(Globals::FPD_Baumgartner(phase, x)) + " ˚ C";
    };
    for (const TempCase& c : cases) {
        SCOPED_TRACE(c.mass);
        temperatureCalculation(temp, c.mass);
        activate(b1);
        click(b1, "PushButton1");
        const double x = fw::Val(c.mass);
        EXPECT_EQ(read(b1, "Result1"), c.name);
        EXPECT_EQ(read(b1, "Result3"), fw::Str(x));
        EXPECT_EQ(read(b1, "Result2"), celsius(c.phase, x));
        // For the tetrahydrate, all three columns repeat the same mass %. Their temperatures come
        // from phases 6, 61 and 62.
        if (c.phase == 6) {
            EXPECT_EQ(read(b1, "Result1a"), "Tetrahydrate (b)");
            EXPECT_EQ(read(b1, "Result1b"), "Tetrahydrate (c)");
            EXPECT_EQ(read(b1, "Result3a"), fw::Str(x));
            EXPECT_EQ(read(b1, "Result3b"), fw::Str(x));
            EXPECT_EQ(read(b1, "Result2a"), celsius(61, x));
            EXPECT_EQ(read(b1, "Result2b"), celsius(62, x));
        } else {
            for (const char* name :
                 {"Result1a", "Result2a", "Result3a", "Result1b", "Result2b", "Result3b"})
                EXPECT_EQ(read(b1, name), "") << name;
        }
    }
    // Ice from the model at 10 mass %: a negative temperature keeps its sign.
    temperatureCalculation(temp, "10");
    activate(b1);
    click(b1, "PushButton1");
    EXPECT_EQ(read(b1, "Result2"), "-6.21 ˚ C");
}

TEST_F(BaumgartnerTest, TemperatureComparisonWithoutARootShowsNoResult) {
    auto* temp = TempH2OCaCl2();
    temperatureCalculation(temp, "30.38");  // ice band, above the model's ice liquidus
    // This checks that the model finds no root at 30.38, so the " - " tests the failure path.
    ASSERT_FALSE(Globals::FPD_Baumgartner_Checked(1, 30.38).ok);
    click(temp, "PushButton1");
    auto* b1 = Baumgartner1();
    click(b1, "PushButton1");
    EXPECT_EQ(read(b1, "Result1"), "Ice");
    EXPECT_EQ(read(b1, "Result3"), "30.38");
    EXPECT_EQ(read(b1, "Result2"), " - ");
    EXPECT_EQ(read(b1, "Message"), "outside the range of the model");

    // No salt: the model's ice melts at 0 ˚C, shown without a sign.
    temperatureCalculation(temp, "0");
    click(b1, "PushButton1");
    EXPECT_EQ(read(b1, "Result2"), "0.00 ˚ C");
    EXPECT_EQ(read(b1, "Message"), "");
}

TEST_F(BaumgartnerTest, EachComparesItsOwnCalculatorsLastCalculation) {
    auto* sal = SalH2OCaCl2();
    auto* temp = TempH2OCaCl2();
    salinityCalculation(sal, "Ice", "-30");
    temperatureCalculation(temp, "52");
    type(temp, "dataEntry1", "20");  // typed after the calculation: not compared
    // The shared Pbb now holds the tetrahydrate's 6 from the 52 mass % calculation. The salinity
    // comparison must still show Ice, with column a empty.
    ASSERT_EQ(Globals::Pbb, 6);

    click(sal, "PushButton1");
    auto* b = Baumgartner();
    click(b, "PushButton1");
    EXPECT_EQ(read(b, "Result1"), "Ice");
    // 243.15 K is the -30 ˚C typed above.
    EXPECT_EQ(read(b, "Result2"), fw::Str(243.15 - 273.15) + " ˚ C");
    EXPECT_EQ(read(b, "Result1a"), "");

    click(temp, "PushButton1");
    auto* b1 = Baumgartner1();
    click(b1, "PushButton1");
    EXPECT_EQ(read(b1, "Result1"), "Tetrahydrate (a)");
    EXPECT_EQ(read(b1, "Result3"), "52");
}

TEST_F(BaumgartnerTest, BecomingActiveEmptiesTheGrid) {
    auto* sal = SalH2OCaCl2();
    auto* temp = TempH2OCaCl2();
    salinityCalculation(sal, "Tetrahydrate", "35");
    temperatureCalculation(temp, "52");
    click(sal, "PushButton1");
    click(temp, "PushButton1");
    auto* b = Baumgartner();
    auto* b1 = Baumgartner1();

    // Both grids are filled first, so that emptying them on activation can be seen.
    click(b, "PushButton1");
    click(b1, "PushButton1");
    ASSERT_NE(read(b, "Result5b"), "");
    ASSERT_NE(read(b1, "Result2b"), "");

    // Activating the calculator first makes the comparison window become active again, and that
    // activation alone must empty its grid.
    activate(sal);
    activate(b);
    for (const char* name : kSalGrid) EXPECT_EQ(read(b, name), "") << name;
    EXPECT_EQ(read(b, "Tm1"), kNote);
    activate(b1);
    for (const char* name : kTempGrid) EXPECT_EQ(read(b1, name), "") << name;
    // Fixed labels such as "mass" are untouched; only the result boxes are emptied.
    EXPECT_EQ(read(b1, "mass"), "mass%");

    // Brought to the front by the calculator's "comparison": empty once the event loop has
    // made it active.
    click(b, "PushButton1");
    ASSERT_NE(read(b, "Result1"), "");
    // The calculator's button brings the open comparison window to the front. Activation arrives
    // through the event loop, so the test waits for it before reading.
    click(sal, "PushButton1");
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    EXPECT_EQ(read(b, "Result1"), "");
}

}  // namespace
