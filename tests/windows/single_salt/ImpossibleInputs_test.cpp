// Entries and results that no solution can have, in the single-salt windows: a temperature or a
// composition that is none is refused like no number (nothing computed, nothing recorded), a
// computed composition outside 0 to 100 shows " - ", and no result stays beside an entry it was
// not computed from.
#include "windows/single_salt/Baumgartner.h"
#include "windows/single_salt/Baumgartner1.h"
#include "windows/single_salt/SalH2OCaCl2.h"
#include "windows/single_salt/SalH2OKCl.h"
#include "windows/single_salt/SalH2ONaCl.h"
#include "windows/single_salt/TempH2OCaCl2.h"
#include "windows/single_salt/TempH2OKCl.h"
#include "windows/single_salt/TempH2ONaCl.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"

#include <array>
#include <cstdint>
#include <string>

using namespace testsupport;

namespace {

// The placeholder text shown where no value can be given; note the spaces around the dash.
const char* const kDash = " - ";
// Appears only in column "b" of the first result row.
const char* const kOutOfRange = "entry out of range";

// Adds nothing to WindowTest.
class ImpossibleInputsTest : public WindowTest {};

// Everything a calculator window may record for later: the comparison state and the arrays.
struct ModuleState {
    // Each member mirrors a Globals variable of the same meaning, so two captures can be compared.
    double tbb;
    std::int32_t pbb, systeem, salPhase;
    double salT;
    std::int32_t tempPhase;
    double tempMass;
    std::array<double, 12> arrays;
    // The defaulted comparison compares every member in order, including the array element by
    // element with double ==.
    bool operator==(const ModuleState&) const = default;
};

// Snapshots the Globals. The array holds MASSnumber(0..3) at 0–3, ASnumber(0..3) at 4–7 and
// Mnumber(0..3) at 8–11. When withArrays is false, the array stays all zero, so comparing two such
// captures ignores the arrays.
ModuleState Capture(bool withArrays) {
    using namespace Globals;
    ModuleState s{Tbb, Pbb, Systeem, SalCaCl2Phase, SalCaCl2T, TempCaCl2Phase, TempCaCl2Mass, {}};
    if (withArrays) {
        for (int i = 0; i < 4; ++i) {
            s.arrays[i] = MASSnumber(i);
            s.arrays[4 + i] = ASnumber(i);
            s.arrays[8 + i] = Mnumber(i);
        }
    }
    return s;
}

// Plain functions returning fw::Window*, so each window fits the `open` pointer of the case
// tables.
fw::Window* OpenSalNaCl() { return SalH2ONaCl(); }
fw::Window* OpenSalKCl() { return SalH2OKCl(); }
fw::Window* OpenSalCaCl2() { return SalH2OCaCl2(); }
fw::Window* OpenTempNaCl() { return TempH2ONaCl(); }
fw::Window* OpenTempKCl() { return TempH2OKCl(); }
fw::Window* OpenTempCaCl2() { return TempH2OCaCl2(); }

// Forms a result control name, e.g. Row(2, "a") is "Result2a" and Row(3) is "Result3".
std::string Row(int n, const char* column = "") { return "Result" + std::to_string(n) + column; }

// One refused temperature case: the window, the phase and unit radios clicked, and the text typed.
struct SalinityEntry {
    fw::Window* (*open)();
    const char* phase;
    const char* unit;
    const char* entry;
    int rows;      // rows the phase fills
    bool density;  // the phase has a density line
};

// Numbers that are no temperature: not finite, or at or below absolute zero.
const SalinityEntry kNoTemperature[] = {
    {OpenSalNaCl, "Ice", "Celsius", "1e400", 4, true},
    {OpenSalNaCl, "Ice", "Celsius", "-1e400", 4, true},
    {OpenSalNaCl, "Ice", "Celsius", "-273.15", 4, true},  // exactly 0 K
    {OpenSalNaCl, "Hydrohalite", "Celsius", "-300", 2, false},
    {OpenSalNaCl, "Halite", "Kelvin", "-10", 2, false},
    {OpenSalKCl, "Ice", "Kelvin", "0", 1, false},
    {OpenSalKCl, "Sylvite", "Celsius", "1e400", 1, false},
    {OpenSalKCl, "Sylvite", "Kelvin", "-1e400", 1, false},
    {OpenSalCaCl2, "Ice", "Celsius", "1e400", 2, true},
    {OpenSalCaCl2, "Ice", "Kelvin", "-10", 2, true},
    {OpenSalCaCl2, "Antarcticite", "Celsius", "-300", 1, false},
    {OpenSalCaCl2, "Tetrahydrate", "Kelvin", "1e400", 1, false},
    {OpenSalCaCl2, "Sinjarite", "Celsius", "-1e400", 1, false},
};

// Each case first runs a valid calculation, then types the refused temperature and checks that the
// results are blanked and the recorded state is unchanged.
TEST_F(ImpossibleInputsTest, SalinityWindowsTakeNoTemperatureThatIsNone) {
    for (const SalinityEntry& c : kNoTemperature) {
        auto* w = c.open();
        SCOPED_TRACE(w->fullClassName() + " " + c.phase + " " + c.unit + " \"" + c.entry + "\"");
        click(w, c.phase);
        click(w, c.unit);
        // A real calculation first: none of it may survive, and what it recorded stays.
        type(w, "dataEntry1", std::string(c.unit) == "Kelvin" ? "300" : "30");
        click(w, "calculate");
        // Snapshot after the valid calculation; the refused entry must leave all of it as it is.
        const ModuleState before = Capture(true);

        type(w, "dataEntry1", c.entry);
        click(w, "calculate");
        // Checks rows up to 4 or up to the first missing one. Rows the phase fills show the dash
        // in the main and "a" columns, rows past c.rows stay empty, and only row 1 carries the
        // message in "b".
        for (int n = 1; n <= 4 && w->hasControl(Row(n)); ++n) {
            const bool filled = n <= c.rows;
            EXPECT_EQ(read(w, Row(n)), filled ? kDash : "") << n;
            EXPECT_EQ(read(w, Row(n, "a")), filled ? kDash : "") << n;
            EXPECT_EQ(read(w, Row(n, "b")), n == 1 ? kOutOfRange : "") << n;
        }
        // Only windows with a density line are checked for it.
        if (w->hasControl("ResultDens")) {
            EXPECT_EQ(read(w, "ResultDens"), c.density ? kDash : "");
            EXPECT_EQ(read(w, "Density2"), "");  // " - " alone, without its unit
        }
        // The refused text stays in the entry as typed.
        EXPECT_EQ(read(w, "dataEntry1"), c.entry);
        EXPECT_EQ(Capture(true), before);
        // Closing every window lets the next case open a fresh one.
        fw::CloseAllWindows();
    }
}

// Starting from nothing recorded, a refused temperature keeps Tbb and Pbb at zero.
TEST_F(ImpossibleInputsTest, RefusedTemperatureLeavesTheComparisonWithNothingToCompare) {
    auto* sal = SalH2OCaCl2();
    type(sal, "dataEntry1", "1e400");
    click(sal, "calculate");
    EXPECT_EQ(Globals::Tbb, 0.0);
    EXPECT_EQ(Globals::Pbb, 0);
    // The comparison window then has no salinity calculation to show.
    click(sal, "PushButton1");
    auto* b = Baumgartner();
    click(b, "PushButton1");
    EXPECT_EQ(read(b, "Result2"), "");
    EXPECT_EQ(read(b, "Message"), "no salinity calculation yet");
}

// One refused composition case for a temperature window.
struct TemperatureEntry {
    fw::Window* (*open)();
    const char* unit;
    const char* entry;
    int rows;  // result rows of the window
};

// Compositions that are none: a negative amount of salt, or more than 100 mass % of it.
const TemperatureEntry kNoComposition[] = {
    {OpenTempNaCl, "Mass", "150", 4},
    {OpenTempNaCl, "Mass", "100.3", 4},
    {OpenTempNaCl, "Mass", "-5", 4},
    {OpenTempNaCl, "Mole", "-10", 4},
    {OpenTempNaCl, "Molality", "-5", 4},  // -41.3 mass %
    {OpenTempNaCl, "Mass", "1e400", 4},
    {OpenTempKCl, "Mass", "100.3", 1},
    {OpenTempKCl, "Mass", "-3", 1},
    {OpenTempKCl, "Molality", "-1", 1},
    {OpenTempCaCl2, "Mass", "-5", 2},
    {OpenTempCaCl2, "Mass", "150", 2},
    {OpenTempCaCl2, "Mole", "-1", 2},
};

// Each case calculates a valid composition of 1 first, then types the refused one and checks the
// results are blanked.
TEST_F(ImpossibleInputsTest, TemperatureWindowsCalculateNoCompositionThatIsNone) {
    for (const TemperatureEntry& c : kNoComposition) {
        auto* w = c.open();
        SCOPED_TRACE(w->fullClassName() + " " + c.unit + " \"" + c.entry + "\"");
        click(w, c.unit);
        // A valid composition of 1 in the chosen unit fills the results, so the refusal has
        // something to clear.
        type(w, "dataEntry1", "1");
        click(w, "calculate");
        // Guards the premise: the first calculation must have given a phase.
        ASSERT_NE(read(w, "DisPhase2"), kDash);
        // The arrays are left out because typing alone rewrites them through the echo conversion,
        // as the echo test below shows.
        const ModuleState before = Capture(false);

        type(w, "dataEntry1", c.entry);
        click(w, "calculate");
        EXPECT_EQ(read(w, "DisPhase2"), kDash);
        EXPECT_EQ(read(w, "Result1a"), kDash);
        EXPECT_EQ(read(w, "Result1b"), kOutOfRange);
        // Every row below the first is emptied, in both columns.
        for (int n = 2; n <= c.rows; ++n) {
            EXPECT_EQ(read(w, Row(n, "a")), "") << n;
            EXPECT_EQ(read(w, Row(n, "b")), "") << n;
        }
        EXPECT_EQ(Capture(false), before);
        fw::CloseAllWindows();
    }
}

// Typing alone converts the amount and shows it in the echo boxes, even when "calculate" would
// refuse it.
TEST_F(ImpossibleInputsTest, EchoBoxesKeepTheirArithmeticForWhatWasTyped) {
    // Only "calculate" refuses: the echo shows what the typed amount converts to.
    auto* w = TempH2ONaCl();
    // -5 mol/kg converts to a negative mass % and "as %", and the echo shows exactly the stored
    // value.
    click(w, "Molality");
    type(w, "dataEntry1", "-5");
    EXPECT_EQ(read(w, "massNaCl"), fw::Str(Globals::MASSnumber(1)));
    EXPECT_LT(Globals::MASSnumber(1), 0);
    EXPECT_EQ(read(w, "asNaCl"), fw::Str(Globals::ASnumber(1)));
    EXPECT_LT(Globals::ASnumber(1), 0);
    // In mass units the echo shows the typed number itself.
    click(w, "Mass");
    type(w, "dataEntry1", "-5");
    EXPECT_EQ(read(w, "massNaCl"), "-5");
}

// A refused composition keeps Pbb and TempCaCl2Phase at zero, so the comparison window finds no
// temperature calculation.
TEST_F(ImpossibleInputsTest, RefusedCompositionLeavesTheComparisonWithNothingToCompare) {
    auto* temp = TempH2OCaCl2();
    type(temp, "dataEntry1", "-5");
    click(temp, "calculate");
    EXPECT_EQ(Globals::Pbb, 0);
    EXPECT_EQ(Globals::TempCaCl2Phase, 0);
    click(temp, "PushButton1");
    auto* b1 = Baumgartner1();
    click(b1, "PushButton1");
    EXPECT_EQ(read(b1, "Result2"), "");
    EXPECT_EQ(read(b1, "Message"), "no temperature calculation yet");
}

// A temperature window with its echo boxes.
struct Echo {
    fw::Window* (*open)();
    std::int32_t comp;
    const char* massBox;
    const char* asBox;
    const char* molBox;
};

// The order here matches the `phases` list of the pure-salt test.
const Echo kTemperatureWindows[] = {
    {OpenTempNaCl, 1, "massNaCl", "asNaCl", "molNaCl"},
    {OpenTempKCl, 2, "massKCl", "asKCl", "molKCl"},
    {OpenTempCaCl2, 3, "massCaCl2", "asCaCl2", "molCaCl2"},
};

// 100 mass % is accepted: mass and "as %" echo 100, the molality shows the dash because there is
// no water, and "calculate" is not refused.
TEST_F(ImpossibleInputsTest, ExactlyOneHundredPercentIsPureSalt) {
    // The phase that dissolves last; no band of the H2O-CaCl2 window reaches pure salt.
    const char* const phases[] = {"Halite", "Sylvite", kDash};
    // Index i pairs each window with its expected phase.
    for (int i = 0; i < 3; ++i) {
        const Echo& c = kTemperatureWindows[i];
        auto* w = c.open();
        SCOPED_TRACE(w->fullClassName());
        type(w, "dataEntry1", "100");
        EXPECT_EQ(read(w, c.massBox), "100");
        EXPECT_EQ(read(w, c.asBox), "100");
        EXPECT_EQ(read(w, c.molBox), kDash);
        click(w, "calculate");
        EXPECT_EQ(read(w, "DisPhase2"), phases[i]);
        EXPECT_NE(read(w, "Result1b"), kOutOfRange);
        fw::CloseAllWindows();
    }
}

// One computed composition that falls outside 0 to 100 mass %.
struct ImpossibleResult {
    fw::Window* (*open)();
    const char* phase;
    const char* celsius;
    int row;               // the row whose model gives no composition
    const char* citation;  // stays beside the " - "
};

TEST_F(ImpossibleInputsTest, ComputedCompositionOutsideZeroToHundredShowsNoResult) {
    // Each trailing number is the composition the model gives for that entry.
    const ImpossibleResult cases[] = {
        {OpenSalNaCl, "Ice", "-100", 4, "(Steele.. et al., 2011)"},  // -1.298e+20 mass %
        {OpenSalNaCl, "Ice", "5", 1, "(Hall et al., 1988)"},         // -7.82
        {OpenSalNaCl, "Halite", "1000", 1, "(Sterner et al., 1988)"},  // 138.18
        {OpenSalNaCl, "Halite", "1000", 2, "(Steele.. et al., 2011)"},  // 117.20
        {OpenSalKCl, "Ice", "10", 1, "(Hall et al., 1988)"},          // -18.62
        {OpenSalKCl, "Sylvite", "800", 1, "(Sterner et al., 1988)"},  // 100.456
        {OpenSalCaCl2, "Ice", "10", 2, "(Steele.. et al., 2011)"},    // -31.98
        {OpenSalCaCl2, "Sinjarite", "400", 1, "(Steele.. et al., 2011)"},    // 110.06
        {OpenSalCaCl2, "Antarcticite", "100", 1, "(Steele.. et al., 2011)"},  // 112.39
    };
    // Only the named row is checked; its citation stays while the value columns show the dash.
    for (const ImpossibleResult& c : cases) {
        auto* w = c.open();
        SCOPED_TRACE(w->fullClassName() + " " + c.phase + " " + c.celsius);
        click(w, c.phase);
        type(w, "dataEntry1", c.celsius);
        click(w, "calculate");
        EXPECT_EQ(read(w, Row(c.row)), kDash);
        EXPECT_EQ(read(w, Row(c.row, "a")), kDash);
        EXPECT_EQ(read(w, Row(c.row, "b")), c.citation);
        fw::CloseAllWindows();
    }
}

// The density line belongs to the liquid of the Oakes row: where that row gives no composition
// the density solve may still converge on a number (0.017 g/cc at 220 K), which is no density
// of any solution.
TEST_F(ImpossibleInputsTest, NoDensityForALiquidTheOakesRowDoesNotHave) {
    // One Kelvin temperature at which the Oakes row gives no composition.
    struct Case {
        fw::Window* (*open)();
        const char* kelvin;
        double ratio;   // mass ratio NaCl / salt of the window
        int oakesRow;
    };
    const Case cases[] = {
        {OpenSalNaCl, "220", 1.0, 2},  // Oakes -444.3 mass %
        {OpenSalNaCl, "234", 1.0, 2},
        {OpenSalCaCl2, "188", 0.0, 1},  // Oakes -247.0 mass %
        {OpenSalCaCl2, "200", 0.0, 1},
    };
    for (const Case& c : cases) {
        auto* w = c.open();
        SCOPED_TRACE(w->fullClassName() + " " + c.kelvin);
        // The temperature is parsed the same way the window parses its entry.
        const double T = fw::Val(c.kelvin);
        // Guards the premise of each case: the Oakes mass is negative, yet the density solve
        // reports success.
        ASSERT_LT(Globals::Mass_Oakes90(T, c.ratio), 0);
        ASSERT_TRUE(Globals::Density_Oakes90_Checked(T, c.ratio).ok);
        click(w, "Kelvin");
        type(w, "dataEntry1", c.kelvin);
        click(w, "calculate");
        EXPECT_EQ(read(w, Row(c.oakesRow)), kDash);
        // rfind at position 0 returning 0 means the text begins with the Oakes citation.
        EXPECT_EQ(read(w, Row(c.oakesRow, "b")).rfind("(Oakes et al., 1990)", 0), 0u);
        EXPECT_EQ(read(w, "ResultDens"), kDash);
        EXPECT_EQ(read(w, "Density2"), "");
        fw::CloseAllWindows();
    }
}

// The same CaCl2 window and comparison window serve all cases; each case recalculates and
// refreshes the comparison.
TEST_F(ImpossibleInputsTest, SalinityComparisonShowsNoCompositionTheModelCannotHave) {
    struct Case {
        const char* phase;
        const char* celsius;
        const char* message;
    };
    const Case cases[] = {
        {"Sinjarite", "500", "outside the range of the model"},     // 100.88 mass %
        {"Tetrahydrate", "200", "outside the range of the model"},  // above 100 in all three
        {"Tetrahydrate", "35", ""},
    };
    auto* sal = SalH2OCaCl2();
    click(sal, "PushButton1");
    auto* b = Baumgartner();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phase) + " " + c.celsius);
        click(sal, c.phase);
        type(sal, "dataEntry1", c.celsius);
        click(sal, "calculate");
        click(b, "PushButton1");
        // The comparison echoes the entered temperature with " ˚ C".
        EXPECT_EQ(read(b, "Result2"), std::string(c.celsius) + " ˚ C");
        EXPECT_EQ(read(b, "Message"), c.message);
        // A non-empty message means every model result must show the dash.
        const bool blank = *c.message != '\0';
        for (const char* column : {"", "a", "b"}) {
            // For phases other than Tetrahydrate, only the main column is checked.
            if (std::string(c.phase) != "Tetrahydrate" && *column) continue;
            // Rows 3 to 5 hold the model results checked here.
            for (int n = 3; n <= 5; ++n) {
                if (blank) {
                    EXPECT_EQ(read(b, Row(n, column)), kDash) << n << column;
                } else {
                    // Where the models apply, each cell must contain at least one digit.
                    EXPECT_NE(read(b, Row(n, column)).find_first_of("0123456789"),
                              std::string::npos)
                        << n << column;
                }
            }
        }
    }
}

// For each temperature window, a calculation at 10 gives Ice; an edit then empties the phase and
// every result row.
TEST_F(ImpossibleInputsTest, TemperatureWindowsEmptyTheirResultsOnEveryEdit) {
    for (const Echo& c : kTemperatureWindows) {
        auto* w = c.open();
        SCOPED_TRACE(w->fullClassName());
        type(w, "dataEntry1", "10");
        click(w, "calculate");
        ASSERT_EQ(read(w, "DisPhase2"), "Ice");
        // Typing a new value clears the results of the old one without pressing "calculate".
        type(w, "dataEntry1", "20");
        EXPECT_EQ(read(w, "DisPhase2"), "");
        for (int n = 1; n <= 4 && w->hasControl(Row(n, "a")); ++n) {
            EXPECT_EQ(read(w, Row(n, "a")), "") << n;
            EXPECT_EQ(read(w, Row(n, "b")), "") << n;
        }
        // The echo still follows the entry.
        EXPECT_EQ(read(w, c.massBox), "20");
        // The "as %" and molality echoes are the stored conversions of the new entry.
        EXPECT_EQ(read(w, c.asBox), fw::Str(Globals::ASnumber(c.comp)));
        EXPECT_EQ(read(w, c.molBox), fw::Str(Globals::Mnumber(c.comp)));
        // The mass % is stored exactly as typed.
        EXPECT_EQ(Globals::MASSnumber(c.comp), 20.0);
        fw::CloseAllWindows();
    }
}

}  // namespace
