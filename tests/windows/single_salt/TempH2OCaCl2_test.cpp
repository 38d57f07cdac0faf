// The H2O-CaCl2 temperature window driven through its controls.
#include "windows/single_salt/TempH2OCaCl2.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"
#include "windows/common/Display.h"

#include <cstdint>
#include <string>

using namespace testsupport;

namespace {

// Every test drives a window from TempH2OCaCl2() through the testsupport helpers; the fixture adds
// nothing.
class TempH2OCaCl2Test : public WindowTest {};

// Labels that must be empty both on opening and after a unit radio: the three conversion echoes,
// the entry, the phase and both result rows.
const char* const kCleared[] = {"massCaCl2", "asCaCl2", "molCaCl2", "dataEntry1",
                                "DisPhase2", "Result1a", "Result1b", "Result2a", "Result2b"};

// Expected Steele row text: the freezing point at mass ratio 0.0 passed through display::Celsius,
// ending in " ˚C " with a trailing space that the Oakes row lacks, as NoSaltIsZeroDegrees shows.
std::string steeleRow(std::int32_t phase, double w) {
    return display::Celsius(Globals::FPD_Steele2011(phase, 0.0, w)) + " ˚C ";
}

TEST_F(TempH2OCaCl2Test, OpensInMassPercentWithEverythingEmpty) {
    auto* w = TempH2OCaCl2();
    EXPECT_EQ(w->windowTitle().toStdString(), "Temperature: H2O - CaCl2");
    EXPECT_TRUE(isOn(w, "Mass"));
    EXPECT_EQ(read(w, "StaticText1"), "mass %");
    EXPECT_EQ(read(w, "Tm11"), "Comparison with the H2O-CaCl2\rmodel of Baumgartner");
    EXPECT_EQ(read(w, "StaticText5"),
              "as % = amount-of-substance percentage (\"mole\" percentage)");
    for (const char* name : kCleared) EXPECT_EQ(read(w, name), "") << name;
}

// Typing alone, without calculate, converts the entry into all three units, stores them in Globals
// under index 3 and echoes them; e.g. 20 mass % is 3.898 as % and 2.252 mole/kg.
TEST_F(TempH2OCaCl2Test, LiveConversionEchoesAllThreeUnitsForCaCl2) {
    struct Case {
        const char* radio;
        const char* entry;
        double mass, as, mol;  // expected, to the digits shown
    };
    const Case cases[] = {
        {"Mass", "20", 20.0, 3.898, 2.252},
        {"Mole", "10", 40.644, 10.0, 6.168},
        {"Molality", "1", 9.993, 1.770, 1.0},
    };
    auto* w = TempH2OCaCl2();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        click(w, c.radio);
        type(w, "dataEntry1", c.entry);
        EXPECT_NEAR(Globals::MASSnumber(3), c.mass, 5e-4);
        EXPECT_EQ(read(w, "massCaCl2"), fw::Str(Globals::MASSnumber(3)));
        EXPECT_EQ(read(w, "asCaCl2"), fw::Str(Globals::ASnumber(3)));
        EXPECT_EQ(read(w, "molCaCl2"), fw::Str(Globals::Mnumber(3)));
        EXPECT_NEAR(Globals::ASnumber(3), c.as, 5e-4);
        EXPECT_NEAR(Globals::Mnumber(3), c.mol, 5e-4);
    }
}

// A mass % entry with the phase code and name the window must choose for it.
struct BandCase {
    const char* entry;  // mass %
    std::int32_t phase;
    const char* name;
};

// The pairs straddle each band edge, e.g. 30.4 is still ice while 30.41 is antarcticite, and
// 75.492 is the highest entry that has a phase.
const BandCase kBands[] = {
    {"10", 1, "Ice"},          {"30.4", 1, "Ice"},
    {"30.41", 5, "Antarcticite"}, {"50.66", 5, "Antarcticite"},
    {"50.67", 6, "Tetrahydrate"}, {"56.6", 6, "Tetrahydrate"},
    {"56.61", 7, "Sinjarite"},    {"75.492", 7, "Sinjarite"},
};

// Only the ice band shows two rows, Oakes then Steele; every hydrate band shows Steele with its
// own phase code alone.
TEST_F(TempH2OCaCl2Test, EachBandShowsItsPhaseAndTemperatures) {
    auto* w = TempH2OCaCl2();
    for (const BandCase& c : kBands) {
        SCOPED_TRACE(c.entry);
        type(w, "dataEntry1", c.entry);
        click(w, "calculate");
        const double x = fw::Val(c.entry);
        EXPECT_EQ(read(w, "DisPhase2"), c.name);
        EXPECT_EQ(Globals::Pbb, c.phase);
        EXPECT_EQ(Globals::TempCaCl2Phase, c.phase);
        EXPECT_EQ(Globals::TempCaCl2Mass, x);
        if (c.phase == 1) {
            EXPECT_EQ(read(w, "Result1a"),
                      display::Celsius(Globals::FPD_Oakes90(0.0, x)) + " ˚C");
            EXPECT_EQ(read(w, "Result1b"), "(Oakes et al., 1990)");
            EXPECT_EQ(read(w, "Result2a"), steeleRow(1, x));
            EXPECT_EQ(read(w, "Result2b"), "(Steele.. et al., 2011)");
        } else {
            EXPECT_EQ(read(w, "Result1a"), steeleRow(c.phase, x));
            EXPECT_EQ(read(w, "Result1b"), "(Steele.. et al., 2011)");
            EXPECT_EQ(read(w, "Result2a"), "");
            EXPECT_EQ(read(w, "Result2b"), "");
        }
    }
    // Back to ice after a hydrate: both rows again.
    type(w, "dataEntry1", "10");
    pressReturn(w);
    EXPECT_EQ(read(w, "Result2b"), "(Steele.. et al., 2011)");
}

// Zero salt gives 0.00 ˚C from both fits, which checks both row formats and classifies the entry
// as ice.
TEST_F(TempH2OCaCl2Test, NoSaltIsZeroDegrees) {
    auto* w = TempH2OCaCl2();
    type(w, "dataEntry1", "0");
    click(w, "calculate");
    EXPECT_EQ(read(w, "DisPhase2"), "Ice");
    EXPECT_EQ(read(w, "Result1a"), "0.00 ˚C");
    EXPECT_EQ(read(w, "Result2a"), "0.00 ˚C ");
}

// Entries above the last band print a message instead of leaving the previous result visible, and
// the recorded phase and mass stay those of the 10 % calculation.
TEST_F(TempH2OCaCl2Test, AboveTheLastBandShowsNoPhaseInsteadOfTheLastResult) {
    auto* w = TempH2OCaCl2();
    type(w, "dataEntry1", "10");
    click(w, "calculate");
    type(w, "dataEntry1", "80");
    click(w, "calculate");
    EXPECT_EQ(read(w, "DisPhase2"), " - ");
    EXPECT_EQ(read(w, "Result1a"), " - ");
    EXPECT_EQ(read(w, "Result1b"), "above 75.492 mass %");
    EXPECT_EQ(read(w, "Result2a"), "");
    EXPECT_EQ(read(w, "Result2b"), "");
    EXPECT_EQ(Globals::Pbb, 1);
    EXPECT_EQ(Globals::TempCaCl2Phase, 1);
    EXPECT_EQ(Globals::TempCaCl2Mass, 10.0);
}

// A value of 60 would fall in the sinjarite band; the window must classify its own entry of 10,
// not the shared conversion value in Globals.
TEST_F(TempH2OCaCl2Test, CalculatesItsOwnEntryNotAnotherWindowsComposition) {
    auto* w = TempH2OCaCl2();
    type(w, "dataEntry1", "10");
    Globals::MASSnumber(3) = 60.0;  // as another temperature window's live conversion would
    click(w, "calculate");
    EXPECT_EQ(read(w, "DisPhase2"), "Ice");
    EXPECT_EQ(Globals::TempCaCl2Mass, 10.0);
}

// The first calculation at 40 mass % records antarcticite, code 5; each failing entry must keep
// that record and print its own message.
TEST_F(TempH2OCaCl2Test, NoNumberOrNoMassPercentGivesNoResult) {
    struct Case {
        const char* radio;
        const char* entry;
        const char* message;
    };
    // An empty entry or letters ask for a composition; 100 as % and a negative molality are
    // numbers the window rejects as out of range.
    const Case cases[] = {
        {"Mass", "", "enter a composition"},
        {"Mass", "abc", "enter a composition"},
        {"Mole", "100", "entry out of range"},
        {"Molality", "-10", "entry out of range"},
    };
    auto* w = TempH2OCaCl2();
    type(w, "dataEntry1", "40");
    click(w, "calculate");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.radio) + " " + c.entry);
        click(w, c.radio);
        type(w, "dataEntry1", c.entry);
        click(w, "calculate");
        EXPECT_EQ(read(w, "DisPhase2"), " - ");
        EXPECT_EQ(read(w, "Result1a"), " - ");
        EXPECT_EQ(read(w, "Result1b"), c.message);
        EXPECT_EQ(read(w, "Result2a"), "");
        EXPECT_EQ(Globals::Pbb, 5);
        EXPECT_EQ(Globals::TempCaCl2Phase, 5);
        EXPECT_EQ(Globals::TempCaCl2Mass, 40.0);
    }
}

// A unit radio empties the entry, the conversions and the results but keeps the recorded phase, so
// calculating straight after has no number to use.
TEST_F(TempH2OCaCl2Test, UnitSwitchEmptiesTheWindowAndTheNextCalculateHasNoComposition) {
    auto* w = TempH2OCaCl2();
    type(w, "dataEntry1", "10");
    click(w, "calculate");
    click(w, "Molality");
    EXPECT_EQ(read(w, "StaticText1"), "mole / kg H2O");
    for (const char* name : kCleared) EXPECT_EQ(read(w, name), "") << name;
    EXPECT_EQ(Globals::Pbb, 1);
    click(w, "calculate");
    EXPECT_EQ(read(w, "Result1b"), "enter a composition");

    // Each unit radio sets its own unit caption.
    click(w, "Mole");
    EXPECT_EQ(read(w, "StaticText1"), "as %");
    click(w, "Mass");
    EXPECT_EQ(read(w, "StaticText1"), "mass %");
}

// data pressed once and PushButton1 pressed twice must leave exactly one window of each class
// open.
TEST_F(TempH2OCaCl2Test, NoteButtonsOpenOneWindowEach) {
    auto* w = TempH2OCaCl2();
    click(w, "data");
    click(w, "PushButton1");
    click(w, "PushButton1");
    int data = 0, comparison = 0;
    for (fw::Window* open : fw::OpenWindows()) {
        data += open->fullClassName() == "Data2.Data2";
        comparison += open->fullClassName() == "Baumgartner1.Baumgartner1";
    }
    EXPECT_EQ(data, 1);
    EXPECT_EQ(comparison, 1);
}

}  // namespace
