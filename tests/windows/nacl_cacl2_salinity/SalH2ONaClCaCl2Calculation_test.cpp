// The H2O-NaCl-CaCl2 salinity calculation driven through the window: one worked run per case,
// the choice of the cotectic and final temperatures, the maximum temperatures and the messages.
// Every expected text is the library's chain MassRatioCotectic_Exact -> Mass_Steele2011 ->
// FinalRatio_Steele -> Mass_Steele2011 -> Molality, Amount.
#include "windows/nacl_cacl2_salinity/SalH2ONaClCaCl2.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"
#include "tests/windows/nacl_cacl2_salinity/NaClCaCl2SalinityDriving.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

using namespace testsupport;
using namespace nacl_cacl2_test;

namespace {

// Each test starts with no window open and Globals at their start-up values.
class SalH2ONaClCaCl2CalculationTest : public WindowTest {};

// Salt compositions as (r, W): W is the total salt in mass % and r the NaCl share of it, so NaCl =
// r*W and CaCl2 = (1-r)*W, as the checks below compute; r = 1.0 is all NaCl, r = 0.0 all CaCl2.
constexpr double kHydrohaliteR = 1.0, kHydrohaliteW = 61.86961010499102;
constexpr double kAntarcticiteW = 50.668990924768856;
constexpr double kTetrahydrateW = 60.64051728677007;
// The exact Maximum text for a cotectic temperature outside the range; it is also the start of a
// longer message further down.
constexpr const char* kWarning = "Warning: cotectic temperature out of range";

struct Solid {
    double r, W;
};
// kIceSolid is used only in rows whose final phase is 1; for phase 1 the test never calls
// FinalRatio_Steele, so these zeros never reach the library.
constexpr Solid kIceSolid{0, 0}, kHH{kHydrohaliteR, kHydrohaliteW}, kHal{1.0, 100.0},
    kAnt{0.0, kAntarcticiteW}, kTet{0.0, kTetrahydrateW};

// One declaration and its entries, with the arguments the expected values need: cot and r0 go to
// MassRatioCotectic_Exact, cotPhase and finPhase to Mass_Steele2011, and solid is the other end of
// the tie line for FinalRatio_Steele. cotEntry and finEntry are 1-based indices of the entries
// holding the cotectic and final temperatures; in the first row Tcot = -30 + 273.15 = 243.15 K and
// Tfin = -5 + 273.15 = 268.15 K.
struct Worked {
    const char* what;
    const char* radio;
    const char* boxes;
    const char* entry[3];  // nullptr: closed
    int cotEntry, finEntry;  // 1..3
    std::int32_t cot;
    double r0;
    std::int32_t cotPhase, finPhase;
    Solid solid;
    bool warning = false;
    bool finalSolves = true;  // false: the tie line misses the liquidus, no final composition
};

// The rows marked "equal" type one temperature twice, with cotEntry and finEntry pointing at the
// same entry, to fix which phase the window then takes as last.
const Worked kWorked[] = {
    {"1 ice then hydrohalite", "IHH", "1", {"-30", "-5", nullptr}, 1, 2, 10, 0.5, 1, 2, kHH, false},
    {"1 hydrohalite then ice", "IHH", "1", {"-5", "-30", nullptr}, 2, 1, 10, 0.5, 1, 1, kIceSolid, false},
    {"2 ice then halite", "IHH", "2", {"-30", nullptr, "100"}, 1, 3, 10, 0.5, 1, 3, kHH, false},
    {"2 halite typed below ice", "IHH", "2", {"-30", nullptr, "-40"}, 1, 3, 10, 0.5, 1, 3, kHH, false},
    {"3 ice then antarcticite", "IA", "1", {"-51", "0", nullptr}, 1, 2, 11, 0.01, 1, 5, kAnt, false},
    {"3 at the low bound", "IA", "1", {"-51.76", "0", nullptr}, 1, 2, 11, 0.01, 1, 5, kAnt, false},
    {"4 ice then tetrahydrate", "IA", "3", {"-51", nullptr, "33"}, 1, 3, 11, 0.01, 1, 6, kAnt, false},
    {"5 ice then sinjarite", "IA", "4", {"-51", nullptr, "60"}, 1, 3, 11, 0.01, 1, 7, kTet, false},
    {"6 hydrohalite then antarcticite", "HHA", "1", {"-30", "-10", nullptr}, 1, 2, 13, 0.02, 2, 5, kAnt, false},
    {"6 antarcticite then hydrohalite", "HHA", "1", {"-25", "-40", nullptr}, 2, 1, 13, 0.02, 2, 2, kHH, false},
    {"7 antarcticite below -22.4", "HHA", "2", {"-30", nullptr, "20"}, 1, 3, 13, 0.02, 5, 3, kHal, false},
    {"7 antarcticite below -22.4 stays cotectic", "HHA", "2", {"-30", nullptr, "-35"}, 1, 3, 13, 0.02, 5, 3, kHal, false, false},
    {"7 antarcticite at -22.4", "HHA", "2", {"-22.4", nullptr, "50"}, 1, 3, 13, 0.02, 5, 3, kHal, false},
    {"7 halite first", "HHA", "2", {"10", nullptr, "5"}, 3, 1, 14, 0.02, 5, 5, kAnt, false},
    {"7 halite at -22.4", "HHA", "2", {"0", nullptr, "-22.4"}, 3, 1, 14, 0.02, 5, 5, kAnt, true},
    {"7 equal: halite decides", "HHA", "2", {"10", nullptr, "10"}, 3, 3, 14, 0.02, 5, 3, kHal, false},
    {"8 hydrohalite then tetrahydrate", "HHA", "3", {"-30", nullptr, "33"}, 1, 3, 13, 0.02, 2, 6, kAnt, false},
    {"9 halite then tetrahydrate", "HHA", "23", {nullptr, "33", "20"}, 3, 2, 14, 0.02, 3, 6, kAnt, false},
    {"9 tetrahydrate then halite", "HHA", "23", {nullptr, "35", "40"}, 2, 3, 16, 0.02, 3, 3, kHal, false},
    {"9 halite above 27.8 first", "HHA", "23", {nullptr, "34", "30"}, 3, 2, 16, 0.02, 3, 6, kAnt, false},
    {"10 halite then sinjarite", "HHA", "24", {nullptr, "100", "50"}, 3, 2, 18, 0.02, 3, 7, kTet, false},
    {"10 halite below 43.7", "HHA", "24", {nullptr, "100", "30"}, 3, 2, 16, 0.02, 3, 7, kTet, false},
    {"10 sinjarite then halite", "HHA", "24", {nullptr, "50", "100"}, 2, 3, 18, 0.02, 3, 3, kHal, false},
    {"1 equal: hydrohalite decides", "IHH", "1", {"-25", "-25", nullptr}, 2, 2, 10, 0.5, 1, 2, kHH, false},
};

TEST_F(SalH2ONaClCaCl2CalculationTest, EveryCaseGivesTheLibrarysChainedValues) {
    for (const Worked& c : kWorked) {
        SCOPED_TRACE(c.what);
        // Each row gets a fresh window, so no declaration or entry of the previous row remains.
        fw::CloseAllWindows();
        auto* w = SalH2ONaClCaCl2();
        declare(w, c.radio, c.boxes);
        for (int i = 0; i < 3; ++i) {
            if (c.entry[i]) {
                type(w, kEntries[i], c.entry[i]);
            } else {
                // A closed entry shows " ---- "; "999" is then typed into it anyway, and the
                // expected values below are computed without it, so the window must not read it.
                ASSERT_EQ(read(w, kEntries[i]), " ---- ");
                type(w, kEntries[i], "999");  // a closed entry is never read
            }
        }
        click(w, "calculate");

        // The entry texts are in °C and the library takes kelvin; the rows name only open entries
        // here, so the pointer is never null.
        const double Tcot = fw::Val(c.entry[c.cotEntry - 1]) + 273.15;
        const double Tfin = fw::Val(c.entry[c.finEntry - 1]) + 273.15;
        const Globals::Checked Rc = Globals::MassRatioCotectic_Exact_Checked(c.cot, Tcot, c.r0);
        // ASSERT_TRUE returns from the whole test body, so a row whose cotectic does not solve
        // also stops every row after it.
        ASSERT_TRUE(Rc.ok);
        const double Wc = Globals::Mass_Steele2011(c.cotPhase, Tcot, Rc.value);
        // The cotectic columns are NaCl = Rc*Wc and CaCl2 = (1-Rc)*Wc, compared as fw::Str text,
        // so the window must format them the same way.
        EXPECT_EQ(read(w, "Result1c"), fw::Str(Rc.value * Wc));
        EXPECT_EQ(read(w, "Result2c"), fw::Str((1 - Rc.value) * Wc));

        // With ice as the final phase the cotectic ratio is taken unchanged; otherwise
        // FinalRatio_Steele moves from the cotectic liquid (Rc, Wc) along the tie line to the
        // solid (r, W).
        double Rf = Rc.value;
        if (c.finPhase != 1) {
            const Globals::Checked f = Globals::FinalRatio_Steele_Checked(
                c.finPhase, Tfin, Rc.value, Wc, c.solid.r, c.solid.W);
            // When the final solve must fail, only the six final columns (kResults 2 to 7) go to "
            // - " and the message names the failure; the cotectic columns were already checked
            // above, and the row ends there.
            ASSERT_EQ(f.ok, c.finalSolves);
            if (!f.ok) {
                for (int i = 2; i < 8; ++i) EXPECT_EQ(read(w, kResults[i]), " - ") << kResults[i];
                EXPECT_EQ(read(w, "Maximum"), "Error: no final composition at this temperature");
                continue;
            }
            Rf = f.value;
        }
        const double Wf = Globals::Mass_Steele2011(c.finPhase, Tfin, Rf);
        // Water is what the two salts leave of 100 mass %; Amount times 100 gives the "as %"
        // column, and Molality takes each salt's mass against the water.
        const double wN = Rf * Wf, wC = (1 - Rf) * Wf, wW = (100 - wN) - wC;
        EXPECT_EQ(read(w, "Result1"), fw::Str(wN));
        EXPECT_EQ(read(w, "Result2"), fw::Str(wC));
        EXPECT_EQ(read(w, "Result1a"), fw::Str(Globals::Amount(1, wN, 0.0, wC) * 100));
        EXPECT_EQ(read(w, "Result2a"), fw::Str(Globals::Amount(3, wN, 0.0, wC) * 100));
        EXPECT_EQ(read(w, "Result1b"), fw::Str(Globals::Molality(1, wN, wW)));
        EXPECT_EQ(read(w, "Result2b"), fw::Str(Globals::Molality(3, wC, wW)));
        // The warning must appear exactly on the rows that flag it and nowhere else.
        EXPECT_EQ(read(w, "Maximum"), c.warning ? kWarning : "");
    }
}

// The "as %" column is a percentage of the whole solution, water included.
TEST_F(SalH2ONaClCaCl2CalculationTest, AsPercentColumnIsPerCent) {
    auto* w = SalH2ONaClCaCl2();
    declare(w, "IHH", "1");
    type(w, "dataEntry1", "-30");
    type(w, "dataEntry2", "-5");
    // Return calculates here; the checks below only pass if results appeared.
    pressReturn(w);
    const double nacl = fw::Val(read(w, "Result1a")), cacl2 = fw::Val(read(w, "Result2a"));
    // Each salt above 1 rules out fractions of 1 and a sum below 100 rules out shares of the salts
    // alone, so the column is a percentage of the whole solution.
    EXPECT_GT(nacl, 1.0);
    EXPECT_GT(cacl2, 1.0);
    EXPECT_LT(nacl + cacl2, 100.0);
}

// A final temperature above the maximum of the phase that dissolved last: " - " and the
// maximum, the cotectic column stays.
struct OverMaximum {
    const char* what;
    const char* radio;
    const char* boxes;
    const char* entry[3];
    // A fixed maximum in kelvin, or 0 to take FPD_Steele2011(fpdPhase, fpdNaCl, fpdCaCl2) as the
    // maximum.
    double TmaxKelvin;  // 0: from the library, `fpd` below
    std::int32_t fpdPhase = 0;
    double fpdNaCl = 0.0, fpdCaCl2 = 0.0;
};

// Example: 1073.25 K gives 1073.25 - 273.15 = 800.1 in the message, and 273.15 K gives 0.
const OverMaximum kOver[] = {
    {"1 ice above 0", "IHH", "1", {"0.5", "-30", nullptr}, 273.15},
    {"1 hydrohalite above 0.1", "IHH", "1", {"-30", "0.2", nullptr}, 273.25},
    {"2 halite above hydrohalite's halite", "IHH", "2", {"-30", nullptr, "600"}, 0, 3, kHydrohaliteW, 0.0},
    {"3 antarcticite", "IA", "1", {"-51", "40", nullptr}, 0, 5, 0.0, kAntarcticiteW},
    {"4 tetrahydrate", "IA", "3", {"-51", nullptr, "40"}, 0, 6, 0.0, kAntarcticiteW},
    {"6 hydrohalite above -20", "HHA", "1", {"-19", "-40", nullptr}, 253.15},
    {"7 halite above 800.1", "HHA", "2", {"-30", nullptr, "900"}, 1073.25},
    {"9 tetrahydrate", "HHA", "23", {nullptr, "40", "35"}, 0, 6, 0.0, kAntarcticiteW},
    {"9 halite above 800.1", "HHA", "23", {nullptr, "35", "900"}, 1073.25},
    {"10 sinjarite", "HHA", "24", {nullptr, "110", "50"}, 0, 7, 0.0, kTetrahydrateW},
};

TEST_F(SalH2ONaClCaCl2CalculationTest, FinalAboveMaximumShowsTheMaximum) {
    for (const OverMaximum& c : kOver) {
        SCOPED_TRACE(c.what);
        fw::CloseAllWindows();
        auto* w = SalH2ONaClCaCl2();
        declare(w, c.radio, c.boxes);
        for (int i = 0; i < 3; ++i)
            if (c.entry[i]) type(w, kEntries[i], c.entry[i]);
        click(w, "calculate");
        const double Tmax = c.TmaxKelvin > 0
                                ? c.TmaxKelvin
                                : Globals::FPD_Steele2011(c.fpdPhase, c.fpdNaCl, c.fpdCaCl2);
        EXPECT_EQ(read(w, "Maximum"),
                  " Error: maximum temperature = " + fw::Str(Tmax - 273.15) + " ˚C");
        // Only the six final columns go to " - "; the cotectic column must keep a value.
        for (int i = 2; i < 8; ++i) EXPECT_EQ(read(w, kResults[i]), " - ") << kResults[i];
        EXPECT_NE(read(w, "Result1c"), " - ");
        EXPECT_NE(read(w, "Result1c"), "");
    }
}

TEST_F(SalH2ONaClCaCl2CalculationTest, ErrorTextsOfTheFixedMaxima) {
    auto* w = SalH2ONaClCaCl2();
    declare(w, "IHH", "1");
    type(w, "dataEntry1", "0.5");
    type(w, "dataEntry2", "-30");
    click(w, "calculate");
    EXPECT_EQ(read(w, "Maximum"), " Error: maximum temperature = 0 ˚C");
    declare(w, "HHA", "2");
    type(w, "dataEntry1", "-30");
    type(w, "dataEntry3", "801");
    click(w, "calculate");
    EXPECT_EQ(read(w, "Maximum"), " Error: maximum temperature = 800.1 ˚C");
}

// The sinjarite maximum is exclusive where sinjarite follows tetrahydrate (case 5) and
// inclusive where it is the last phase of case 10.
TEST_F(SalH2ONaClCaCl2CalculationTest, SinjariteAtItsMaximum) {
    // "%.17g" prints enough digits for a double to read back unchanged; the assertion also covers
    // the sum with 273.15, so the window receives the maximum exactly and not a neighbouring
    // value.
    const double Tmax = Globals::FPD_Steele2011(7, 0.0, kTetrahydrateW);
    char typed[40];
    std::snprintf(typed, sizeof typed, "%.17g", Tmax - 273.15);
    ASSERT_EQ(fw::Val(typed) + 273.15, Tmax);

    auto* w = SalH2ONaClCaCl2();
    // IA with CheckBox4 is case 5, where typing the maximum itself must already give the error.
    declare(w, "IA", "4");
    type(w, "dataEntry1", "-51");
    type(w, "dataEntry3", typed);
    click(w, "calculate");
    EXPECT_EQ(read(w, "Maximum"),
              " Error: maximum temperature = " + fw::Str(Tmax - 273.15) + " ˚C");
    EXPECT_EQ(read(w, "Result1"), " - ");

    // HHA with CheckBox2 and 4 is case 10, where the same sinjarite temperature must still give a
    // result with no message.
    declare(w, "HHA", "24");
    type(w, "dataEntry2", typed);
    type(w, "dataEntry3", "30");
    click(w, "calculate");
    EXPECT_EQ(read(w, "Maximum"), "");
    EXPECT_NE(read(w, "Result1"), " - ");
    EXPECT_NE(read(w, "Result1"), "");
}

// A cotectic temperature where the two liquidus surfaces do not meet: no composition at all.
TEST_F(SalH2ONaClCaCl2CalculationTest, FailedCotecticSolveIsNoResult) {
    // Checks first that the library really fails at -10 °C for cotectic 10 with start ratio 0.5,
    // so the window's failure path is what runs below.
    ASSERT_FALSE(Globals::MassRatioCotectic_Exact_Checked(10, -10 + 273.15, 0.5).ok);
    auto* w = SalH2ONaClCaCl2();
    declare(w, "IHH", "1");
    type(w, "dataEntry1", "-10");
    type(w, "dataEntry2", "-5");
    click(w, "calculate");
    for (const char* name : kResults) EXPECT_EQ(read(w, name), " - ") << name;
    EXPECT_EQ(read(w, "Maximum"), "Error: no cotectic composition at this temperature");
}

// A tie line that never meets the final phase's liquidus: the library's 0.0 is no ratio.
TEST_F(SalH2ONaClCaCl2CalculationTest, FailedFinalRatioIsNoResult) {
    // The checked form reports the failure, while the plain form returns 0.0, which is also an r a
    // solid can have (all CaCl2, as kAnt's). The return value alone cannot tell failure apart, and
    // the window must show no final composition for it.
    const double Tc = -51 + 273.15, Tf = -10 + 273.15;
    const double Rc = Globals::MassRatioCotectic_Exact(11, Tc, 0.01);
    const double Wc = Globals::Mass_Steele2011(1, Tc, Rc);
    ASSERT_FALSE(Globals::FinalRatio_Steele_Checked(6, Tf, Rc, Wc, 0.0, kAntarcticiteW).ok);
    ASSERT_EQ(Globals::FinalRatio_Steele(6, Tf, Rc, Wc, 0.0, kAntarcticiteW), 0.0);

    auto* w = SalH2ONaClCaCl2();
    declare(w, "IA", "3");
    type(w, "dataEntry1", "-51");
    type(w, "dataEntry3", "-10");
    click(w, "calculate");
    // The cotectic composition solved, so its columns keep their values while the final ones show
    // " - ".
    EXPECT_EQ(read(w, "Result1c"), fw::Str(Rc * Wc));
    EXPECT_EQ(read(w, "Result2c"), fw::Str((1 - Rc) * Wc));
    for (int i = 2; i < 8; ++i) EXPECT_EQ(read(w, kResults[i]), " - ") << kResults[i];
    EXPECT_EQ(read(w, "Maximum"), "Error: no final composition at this temperature");
}

// Entries the case reads must hold numbers; what the last run showed does not stay.
TEST_F(SalH2ONaClCaCl2CalculationTest, NoNumberNoResult) {
    // A good run first, so the " - " afterwards shows that old results are cleared, not merely
    // left in place.
    auto* w = SalH2ONaClCaCl2();
    declare(w, "HHA", "24");
    type(w, "dataEntry2", "100");
    type(w, "dataEntry3", "50");
    click(w, "calculate");
    ASSERT_NE(read(w, "Result1"), " - ");

    struct Missing {
        const char* sinjarite;
        const char* halite;
        const char* message;
    };
    // "12x" has a number in front of other text and still counts as no number; when both entries
    // fail, the message names both, joined by "and".
    const Missing cases[] = {
        {"", "50", "Enter a number for Tm (Sinjarite)"},
        {"100", "abc", "Enter a number for Tm (Halite)"},
        {"12x", "", "Enter a number for Tm (Sinjarite) and Tm (Halite)"},
    };
    for (const Missing& m : cases) {
        SCOPED_TRACE(m.message);
        type(w, "dataEntry2", m.sinjarite);
        type(w, "dataEntry3", m.halite);
        click(w, "calculate");
        for (const char* name : kResults) EXPECT_EQ(read(w, name), " - ") << name;
        EXPECT_EQ(read(w, "Maximum"), m.message);
    }
    // Failed runs leave the case number set by HHA with CheckBox2 and 4 in place.
    EXPECT_EQ(Globals::Systeem, 10);
}

// Module state a calculation might write, to see it write nothing.
std::vector<double> ModuleState() {
    std::vector<double> s = {Globals::Tbb, double(Globals::Pbb), double(Globals::Systeem),
                             double(Globals::SalCaCl2Phase), Globals::SalCaCl2T,
                             double(Globals::TempCaCl2Phase), Globals::TempCaCl2Mass};
    for (int i = 0; i < 4; ++i)
        s.insert(s.end(), {Globals::MASSnumber(i), Globals::ASnumber(i), Globals::Mnumber(i)});
    return s;
}

// A number that is no temperature (not finite, or at or below absolute zero) is taken like no
// number: no result, the entry named, nothing written.
TEST_F(SalH2ONaClCaCl2CalculationTest, EntryOutOfRangeNoResult) {
    struct Case {
        const char* radio;
        const char* boxes;
        const char* good[3];  // a result first, which must not stay; nullptr: closed
        const char* typed[3];
        const char* message;
    };
    // "1e400" and "±1e999" overflow a double to infinity, "-273.15" is absolute zero itself and
    // "-300" lies below it; all count as out of range. In the last row, an empty entry together
    // with an out-of-range one must give the missing-number message.
    const Case cases[] = {
        {"IHH", "1", {"-30", "-5", nullptr}, {"1e400", "-5", nullptr},
         "Tm (Ice): entry out of range"},
        {"IHH", "1", {"-30", "-5", nullptr}, {"-30", "-1e400", nullptr},
         "Tm (Hydrohalite): entry out of range"},
        {"IHH", "2", {"-30", nullptr, "100"}, {"-30", nullptr, "-300"},
         "Tm (Halite): entry out of range"},
        {"IA", "1", {"-51", "0", nullptr}, {"-273.15", "0", nullptr},
         "Tm (Ice): entry out of range"},
        {"HHA", "24", {nullptr, "100", "50"}, {nullptr, "-1e999", "1e999"},
         "Tm (Sinjarite) and Tm (Halite): entry out of range"},
        // No number at all is said first.
        {"HHA", "2", {"-30", nullptr, "20"}, {"", nullptr, "-400"},
         "Enter a number for Tm (Antarcticite)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fw::CloseAllWindows();
        auto* w = SalH2ONaClCaCl2();
        declare(w, c.radio, c.boxes);
        for (int i = 0; i < 3; ++i)
            if (c.good[i]) type(w, kEntries[i], c.good[i]);
        click(w, "calculate");
        // A good result first, so the " - " after the bad run shows it was cleared.
        ASSERT_NE(read(w, "Result1"), " - ");

        for (int i = 0; i < 3; ++i)
            if (c.typed[i]) type(w, kEntries[i], c.typed[i]);
        // The snapshot is taken after typing and before the click, so only the calculation is
        // checked for writes.
        const std::vector<double> before = ModuleState();
        click(w, "calculate");
        for (const char* name : kResults) EXPECT_EQ(read(w, name), " - ") << name;
        EXPECT_EQ(read(w, "Maximum"), c.message);
        EXPECT_EQ(ModuleState(), before);
    }
}

// A fit far outside its range may give a liquid no solution has: a salt below 0 or salts above
// 100 mass % together. Every cell of that composition shows " - " and the message says why;
// the other composition stays.
TEST_F(SalH2ONaClCaCl2CalculationTest, CompositionOutsideTheModelNoResult) {
    struct Case {
        const char* what;
        const char* radio;
        const char* boxes;
        const char* entry[3];
        bool cotecticShown, finalShown;
        const char* message;
    };
    // The range warning and the model message, joined, when both apply; kept in a string that
    // outlives the loop, since the rows hold pointers into it.
    const std::string warning = std::string(kWarning) + "; outside the range of the model";
    const Case cases[] = {
        {"1 ice melting last at 0: a negative final liquid", "IHH", "1", {"0", "-25", nullptr},
         true, false, "outside the range of the model"},
        {"3 cotectic out of range, ice last", "IA", "1", {"0", "-36", nullptr}, true, false,
         warning.c_str()},
        // The final liquid is reached from the cotectic one: none without it.
        {"8 cotectic above 100 %", "HHA", "3", {"310", nullptr, "-8"}, false, false, warning.c_str()},
        {"9 both above 100 %", "HHA", "23", {nullptr, "150", "750"}, false, false,
         warning.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fw::CloseAllWindows();
        auto* w = SalH2ONaClCaCl2();
        declare(w, c.radio, c.boxes);
        for (int i = 0; i < 3; ++i)
            if (c.entry[i]) type(w, kEntries[i], c.entry[i]);
        click(w, "calculate");

        // A hidden composition must show " - " in every cell; a shown one must have numbers of at
        // least 0 summing to at most 100. The ASSERT inside returns only from the lambda.
        const auto expectComposition = [&](std::initializer_list<const char*> cells, bool shown) {
            double total = 0;
            for (const char* cell : cells) {
                const std::string text = read(w, cell);
                if (!shown) {
                    EXPECT_EQ(text, " - ") << cell;
                    continue;
                }
                ASSERT_TRUE(fw::IsNumber(text)) << cell << " " << text;
                EXPECT_GE(fw::Val(text), 0.0) << cell;
                total += fw::Val(text);
            }
            if (shown) {
                EXPECT_LE(total, 100.0);
            }
        };
        expectComposition({"Result1c", "Result2c"}, c.cotecticShown);
        expectComposition({"Result1", "Result2"}, c.finalShown);
        expectComposition({"Result1a", "Result2a"}, c.finalShown);
        // The molality cells are not percentages, so only whether they are shown is checked.
        for (const char* cell : {"Result1b", "Result2b"})
            EXPECT_EQ(read(w, cell) == " - ", !c.finalShown) << cell;
        EXPECT_EQ(read(w, "Maximum"), c.message);
    }
}

// Without a valid declaration there is nothing to calculate: no zeros, a message, also when
// Systeem still holds the case of a window closed before.
TEST_F(SalH2ONaClCaCl2CalculationTest, NoCaseNoResult) {
    const char* kMessage = "Select remaining solids and peritectic phase changes";
    auto* w = SalH2ONaClCaCl2();
    click(w, "calculate");
    for (const char* name : kResults) EXPECT_EQ(read(w, name), " - ") << name;
    EXPECT_EQ(read(w, "Maximum"), kMessage);

    // IA with CheckBox1 and 2 together matches no case.
    declare(w, "IA", "12");  // an error: no case
    click(w, "calculate");
    for (const char* name : kResults) EXPECT_EQ(read(w, name), " - ") << name;
    EXPECT_EQ(read(w, "Maximum"), kMessage);

    // The second click unticks CheckBox2, leaving IA with CheckBox1, case 3, in Systeem; the
    // window is then reopened without any declaration.
    click(w, "CheckBox2");
    ASSERT_EQ(Globals::Systeem, 3);
    w->close();
    w = SalH2ONaClCaCl2();
    type(w, "dataEntry1", "-51");
    type(w, "dataEntry2", "0");
    click(w, "calculate");
    for (const char* name : kResults) EXPECT_EQ(read(w, name), " - ") << name;
    EXPECT_EQ(read(w, "Maximum"), kMessage);
    // The reopened window must refuse to calculate even though Systeem still holds case 3.
    EXPECT_EQ(Globals::Systeem, 3);
}

// A result stays until the declaration changes; the range warning gives way to an error.
TEST_F(SalH2ONaClCaCl2CalculationTest, WarningThenErrorReplacesIt) {
    auto* w = SalH2ONaClCaCl2();
    // This declaration and these entries are the "7 halite at -22.4" row, which gives the warning.
    declare(w, "HHA", "2");
    type(w, "dataEntry1", "0");
    type(w, "dataEntry3", "-22.4");
    click(w, "calculate");
    EXPECT_EQ(read(w, "Maximum"), kWarning);
    type(w, "dataEntry1", "40");  // antarcticite last, above its maximum
    click(w, "calculate");
    // The error replaces the warning; the maximum is antarcticite's, from FPD_Steele2011 with
    // phase 5.
    EXPECT_EQ(read(w, "Maximum"),
              " Error: maximum temperature = " +
                  fw::Str(Globals::FPD_Steele2011(5, 0.0, kAntarcticiteW) - 273.15) + " ˚C");
}

}  // namespace
