// The H2O-CaCl2 salinity window driven through its controls.
#include "windows/single_salt/SalH2OCaCl2.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"

#include <cstdint>
#include <string>

using namespace testsupport;

namespace {

// Adds nothing to WindowTest; every test drives a window from SalH2OCaCl2() through the
// testsupport click, type and read helpers.
class SalH2OCaCl2Test : public WindowTest {};

// Every label a calculation can write; tests loop over all nine to prove that a fresh window or a
// radio switch leaves each one empty.
const char* const kResultLabels[] = {"Result1", "Result1a", "Result1b", "Result2", "Result2a",
                                     "Result2b", "Density1", "ResultDens", "Density2"};

// Expected texts are formatted with fw::Str, so each check compares exact strings rather than
// numbers within a tolerance.
std::string massText(double w) { return fw::Str(w); }
// Molality of w g of salt in 100 - w g of water, with 3 as the first argument for every CaCl2
// check here; for w = 20 the call is Molality(3, 20, 80).
std::string molalityText(double w) { return fw::Str(Globals::Molality(3, w, 100 - w)); }

TEST_F(SalH2OCaCl2Test, OpensWithIceAndCelsiusAndAnEmptyGrid) {
    auto* w = SalH2OCaCl2();
    EXPECT_EQ(w->windowTitle().toStdString(), "Salinity: H2O - CaCl2");
    EXPECT_TRUE(isOn(w, "Ice"));
    EXPECT_TRUE(isOn(w, "Celsius"));
    EXPECT_FALSE(isOn(w, "Kelvin"));
    EXPECT_EQ(read(w, "Limits1"), "0 to -49.8 ˚C");
    EXPECT_EQ(read(w, "StaticText1"), "˚Celsius");
    EXPECT_EQ(read(w, "Tm1"), "Comparison with the H2O-CaCl2\rmodel of Baumgartner");
    EXPECT_EQ(read(w, "dataEntry1"), "");
    for (const char* name : kResultLabels) EXPECT_EQ(read(w, name), "") << name;
}

// One phase radio, the code the window must record for it in Globals::Pbb and
// Globals::SalCaCl2Phase, and the limits text it must display.
struct PhaseCase {
    const char* radio;
    std::int32_t phase;
    const char* limits;
    const char* entry;  // in ˚C
};

// One temperature per phase radio, each inside the range the window shows for it.
const PhaseCase kPhases[] = {
    {"Ice", 1, "0 to -49.8 ˚C", "-30"},
    {"Antarcticite", 5, "-49.8 to +30.1 ˚C", "-20"},
    {"Tetrahydrate", 6, "+30.1 to +45.1 ˚C", "35"},
    {"Sinjarite", 7, "+45.1 to +175.5 ˚C", "100"},
};

// One window serves all four phases; the radio is clicked before typing because a phase radio
// empties dataEntry1, as PhaseRadioEmptiesEntryAndEveryResult shows.
TEST_F(SalH2OCaCl2Test, EachPhaseFillsItsRowsAndRecordsTheCalculation) {
    auto* w = SalH2OCaCl2();
    for (const PhaseCase& c : kPhases) {
        SCOPED_TRACE(c.radio);
        click(w, c.radio);
        EXPECT_EQ(read(w, "Limits1"), c.limits);
        type(w, "dataEntry1", c.entry);
        click(w, "calculate");

        // Celsius entry plus 273.15, e.g. "-30" gives 243.15; the exact double comparisons below
        // expect the window to convert with the same sum.
        const double T = fw::Val(c.entry) + 273.15;
        EXPECT_EQ(Globals::Tbb, T);
        EXPECT_EQ(Globals::Pbb, c.phase);
        EXPECT_EQ(Globals::SalCaCl2Phase, c.phase);
        EXPECT_EQ(Globals::SalCaCl2T, T);
        // Only the ice phase has two models and the density line: Oakes in row 1 with its density
        // footnote, and Steele with phase 1 in row 2.
        if (c.phase == 1) {
            const double oakes = Globals::Mass_Oakes90(T, 0.0);
            const double steele = Globals::Mass_Steele2011(1, T, 0.0);
            EXPECT_EQ(read(w, "Result1"), massText(oakes));
            EXPECT_EQ(read(w, "Result1a"), molalityText(oakes));
            EXPECT_EQ(read(w, "Result1b"), "(Oakes et al., 1990)*");
            EXPECT_EQ(read(w, "Result2"), massText(steele));
            EXPECT_EQ(read(w, "Result2a"), molalityText(steele));
            EXPECT_EQ(read(w, "Result2b"), "(Steele.. et al., 2011)");
            EXPECT_EQ(read(w, "Density1"), "* extra: density of aqueous solution (25 ˚C) =");
            EXPECT_EQ(read(w, "ResultDens"), fw::Str(Globals::Density_Oakes90(T, 0.0)));
            EXPECT_EQ(read(w, "Density2"), "g/cc");
        } else {
            const double steele = Globals::Mass_Steele2011(c.phase, T, 0.0);
            EXPECT_EQ(read(w, "Result1"), massText(steele));
            EXPECT_EQ(read(w, "Result1a"), molalityText(steele));
            EXPECT_EQ(read(w, "Result1b"), "(Steele.. et al., 2011)");
            for (const char* name :
                 {"Result2", "Result2a", "Result2b", "Density1", "ResultDens", "Density2"})
                EXPECT_EQ(read(w, name), "") << name;
        }
    }
}

// The unit radio only relabels: the typed text stays, the results empty, and no new temperature is
// recorded until the next calculation.
TEST_F(SalH2OCaCl2Test, KelvinRelabelsTheEntryAndEmptiesEveryResult) {
    auto* w = SalH2OCaCl2();
    type(w, "dataEntry1", "-30");
    click(w, "calculate");
    ASSERT_NE(read(w, "Result1"), "");

    click(w, "Kelvin");
    EXPECT_EQ(read(w, "StaticText1"), "Kelvin");
    EXPECT_EQ(read(w, "dataEntry1"), "-30");
    for (const char* name : kResultLabels) EXPECT_EQ(read(w, name), "") << name;
    EXPECT_EQ(Globals::Tbb, -30.0 + 273.15);  // the radio records nothing

    // The same digits now mean kelvin; Return calculates like the button, and 243.15 K is -30 ˚C,
    // so Result1 matches the Oakes value of the first calculation.
    type(w, "dataEntry1", "243.15");
    pressReturn(w);
    EXPECT_EQ(Globals::Tbb, 243.15);
    EXPECT_EQ(read(w, "Result1"), massText(Globals::Mass_Oakes90(243.15, 0.0)));

    // Switching back to Celsius keeps "243.15" as typed but must clear the results again.
    click(w, "Celsius");
    EXPECT_EQ(read(w, "StaticText1"), "˚Celsius");
    EXPECT_EQ(read(w, "dataEntry1"), "243.15");
    for (const char* name : kResultLabels) EXPECT_EQ(read(w, name), "") << name;
}

// Unlike the unit radio, a phase radio empties the entry too, while Pbb keeps the ice code from
// the last calculation.
TEST_F(SalH2OCaCl2Test, PhaseRadioEmptiesEntryAndEveryResult) {
    auto* w = SalH2OCaCl2();
    type(w, "dataEntry1", "-30");
    click(w, "calculate");
    click(w, "Sinjarite");
    EXPECT_EQ(read(w, "dataEntry1"), "");
    for (const char* name : kResultLabels) EXPECT_EQ(read(w, name), "") << name;
    EXPECT_EQ(Globals::Pbb, 1);  // the radio records nothing
}

// A temperature outside the limits is still calculated; a fit's answer is shown when it is a
// composition and replaced by " - " when it is not, and the limits label is left alone.
TEST_F(SalH2OCaCl2Test, ModelAnswersOutsideTheRangeAreShownWhereTheyAreCompositions) {
    auto* w = SalH2OCaCl2();
    type(w, "dataEntry1", "10");  // above 0 ˚C with ice: the Oakes fit gives 0
    click(w, "calculate");
    EXPECT_EQ(read(w, "Result1"), "0");
    EXPECT_EQ(read(w, "Result1a"), "0");
    // The Steele-MacInnis ice surface gives -31.98 mass % there: no composition.
    EXPECT_LT(Globals::Mass_Steele2011(1, 283.15, 0.0), 0);
    EXPECT_EQ(read(w, "Result2"), " - ");
    EXPECT_EQ(read(w, "Result2a"), " - ");
    EXPECT_EQ(read(w, "Result2b"), "(Steele.. et al., 2011)");
    EXPECT_EQ(read(w, "Limits1"), "0 to -49.8 ˚C");
}

// The ASSERT confirms that the library really fails at 100 K before the window's handling of that
// failure is checked.
TEST_F(SalH2OCaCl2Test, FailedDensitySolveShowsNoResult) {
    auto* w = SalH2OCaCl2();
    click(w, "Kelvin");
    type(w, "dataEntry1", "100");
    ASSERT_FALSE(Globals::Density_Oakes90_Checked(100.0, 0.0).ok);
    click(w, "calculate");
    EXPECT_EQ(read(w, "ResultDens"), " - ");
    EXPECT_EQ(read(w, "Density2"), "");  // " - " alone, without its unit
    // The Oakes fit gives -102734 mass % at 100 K: no composition either.
    EXPECT_EQ(read(w, "Result1"), " - ");
    EXPECT_EQ(read(w, "Result1b"), "(Oakes et al., 1990)*");
}

// Each bad entry follows a valid -30 ˚C calculation, so the recorded Globals must still hold that
// temperature and phase afterwards.
TEST_F(SalH2OCaCl2Test, NoNumberComputesNothingAndKeepsTheLastCalculation) {
    auto* w = SalH2OCaCl2();
    type(w, "dataEntry1", "-30");
    click(w, "calculate");

    for (const char* entry : {"", "abc", "-"}) {
        SCOPED_TRACE(entry);
        // Clicking Ice first clears the entry and results left by the previous pass, so each pass
        // starts from the same state.
        click(w, "Ice");
        type(w, "dataEntry1", entry);
        click(w, "calculate");
        EXPECT_EQ(read(w, "Result1"), " - ");
        EXPECT_EQ(read(w, "Result1a"), " - ");
        EXPECT_EQ(read(w, "Result1b"), "enter a temperature");
        EXPECT_EQ(read(w, "Result2"), " - ");
        EXPECT_EQ(read(w, "Result2a"), " - ");
        EXPECT_EQ(read(w, "Result2b"), "");
        EXPECT_EQ(read(w, "ResultDens"), " - ");
        EXPECT_EQ(Globals::Tbb, -30.0 + 273.15);
        EXPECT_EQ(Globals::SalCaCl2T, -30.0 + 273.15);
        EXPECT_EQ(Globals::Pbb, 1);
        EXPECT_EQ(Globals::SalCaCl2Phase, 1);
    }

    // The phase radio emptied the entry, so this calculate has no number; in a non-ice phase only
    // row 1 shows the message, and row 2 and the density line stay empty.
    click(w, "Tetrahydrate");
    click(w, "calculate");
    EXPECT_EQ(read(w, "Result1"), " - ");
    EXPECT_EQ(read(w, "Result1b"), "enter a temperature");
    EXPECT_EQ(read(w, "Result2"), "");
    EXPECT_EQ(read(w, "ResultDens"), "");
    EXPECT_EQ(Globals::Pbb, 1);

    type(w, "dataEntry1", "35");
    click(w, "calculate");
    EXPECT_EQ(read(w, "Result1b"), "(Steele.. et al., 2011)");
    EXPECT_EQ(Globals::Pbb, 6);
}

// Each note button is pressed twice but must leave exactly one window of its class open, counted
// by class name over all open windows.
TEST_F(SalH2OCaCl2Test, NoteButtonsOpenOneWindowEach) {
    auto* w = SalH2OCaCl2();
    click(w, "data");
    click(w, "data");
    click(w, "PushButton1");
    click(w, "PushButton1");
    int data = 0, comparison = 0;
    for (fw::Window* open : fw::OpenWindows()) {
        data += open->fullClassName() == "Data2.Data2";
        comparison += open->fullClassName() == "Baumgartner.Baumgartner";
    }
    EXPECT_EQ(data, 1);
    EXPECT_EQ(comparison, 1);
    EXPECT_EQ(Globals::Pbb, 0);  // opening compares, it does not calculate
}

}  // namespace
