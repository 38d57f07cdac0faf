// The H2O-NaCl-CaCl2 salinity window: its design, the eutectic-assemblage radios and the
// assemblage case that the peritectic check boxes declare.
#include "windows/nacl_cacl2_salinity/SalH2ONaClCaCl2.h"

#include "equations/Globals.h"
#include "tests/support/Driver.h"
#include "tests/windows/nacl_cacl2_salinity/NaClCaCl2SalinityDriving.h"

#include <array>
#include <cstdint>
#include <string>

using namespace testsupport;
using namespace nacl_cacl2_test;

namespace {

// Empty fixture: every test here gets WindowTest's setup and teardown unchanged.
class SalH2ONaClCaCl2Test : public WindowTest {};

// Texts the window fills from a declaration or a calculation rather than from its design; the
// tests expect all eight to read "" in the design state, after any radio click and once a case
// ends.
constexpr const char* kDerived[] = {"phase1", "phase2", "phase3", "StaticText4",
                                    "cottext", "cottext1", "melttext", "Maximum"};

TEST_F(SalH2ONaClCaCl2Test, OpensInTheDesignState) {
    auto* w = SalH2ONaClCaCl2();
    EXPECT_EQ(w->windowTitle().toStdString(), "Salinity: H2O - NaCl - CaCl2");
    EXPECT_EQ(w->width(), 470);
    EXPECT_EQ(w->height(), 740);
    // No assemblage radio is on at first, so the window opens with no declaration.
    for (const char* radio : {"IHH", "IA", "HHA"}) EXPECT_FALSE(isOn(w, radio)) << radio;
    for (const char* box : kBoxes) EXPECT_FALSE(isOn(w, box)) << box;
    for (const char* entry : kEntries) EXPECT_EQ(read(w, entry), "") << entry;
    for (const char* name : kDerived) EXPECT_EQ(read(w, name), "") << name;
    for (const char* name : kResults) EXPECT_EQ(read(w, name), "") << name;

    // Design texts compared character for character, including the "\r" kept inside the two-line
    // labels.
    const std::pair<const char*, const char*> fixed[] = {
        {"FluidSystem", "Remaining Solids at T(eutectic)"},
        {"IHH", " Ice + Hydrohalite"},
        {"IA", " Ice + Antarcticite"},
        {"HHA", " Hydrohalite + Antarcticite"},
        {"FluidSystem1", "Peritectic Phase changes"},
        {"CheckBox1", " none"},
        {"CheckBox2", " Hydrohalite to Halite"},
        {"CheckBox3", " Antarcticite to Tetrahydrate"},
        {"CheckBox4", " Tetrahydrate to Sinjarite"},
        {"Tm", "Dissolution Temperatures"},
        {"StaticText1", "˚C"},
        {"StaticText2", "˚C"},
        {"StaticText3", "˚C"},
        {"calculate", "calculate"},
        {"mass1", "cotectic\rmass%"},
        {"mass2", "final\rmass%"},
        {"molality", "as %"},
        {"molality1", "molality\r(mole/kg)"},
        {"NaCl", "NaCl"},
        {"KCl", "CaCl2"},
        {"clarification1", "phase diagram"},
        {"clarification2", "explain"},
        {"clarification21", "corrections"},
    };
    for (const auto& [name, text] : fixed) EXPECT_EQ(read(w, name), text) << name;
    EXPECT_EQ(Globals::Systeem, 0);  // building runs no handler
}

// Expected outcome of a declaration: a case 1..10, an error message, or nothing (no radio, no
// box ticked).
struct Outcome {
    // Case number expected in Globals::Systeem, from 1 to 10, or 0 when the declaration gives an
    // error or nothing.
    std::int32_t kase;
    // Expected text of "cottext" on an error; nullptr when no message is expected, which the
    // checks treat as "".
    const char* error;
};
// kNothing and E1 to E7 all carry kase 0, so Systeem alone cannot tell an error from an empty
// declaration; only the message in "cottext" and the " ---- " entries do.
constexpr Outcome kNothing{0, nullptr};
constexpr Outcome E1{0, "Error: select only one peritectic phase change"};
constexpr Outcome E2{0, "Error: Antarcticite is already dissolved at eutectic temperature"};
constexpr Outcome E3{0, "Error: Hydrohalite is already dissolved at eutectic temperature"};
constexpr Outcome E4{0, "Error: Antarcticite dissolves within the tetrahydrate-field"};
constexpr Outcome E5{0, "Error: unselect 'none' "};
constexpr Outcome E6{0, "Error: select other peritectic phase changes"};
constexpr Outcome E7{0, "Error: select maximally two peritectic phase change"};
// Builds a valid case with no message, e.g. C(9) expects Systeem 9 and kCaseTexts[8].
constexpr Outcome C(std::int32_t k) { return {k, nullptr}; }

struct DecisionRow {
    // Digits of the ticked boxes in ascending order; digit d stands for kBoxes[d - 1], and ""
    // means no box is ticked.
    const char* boxes;
    // Column 0 is kNothing in every row: without a radio no set of boxes gives a case or an error.
    Outcome byRadio[4];  // no radio, IHH, IA, HHA
};

// Reading the table: with IHH or IA, any two or more boxes give E1; with HHA, pairs with "none"
// give E5, "34" gives E6, three or more boxes give E7, and "23" gives case 9.
const DecisionRow kDecisions[] = {
    {"", {kNothing, kNothing, kNothing, kNothing}},
    {"1", {kNothing, C(1), C(3), C(6)}},
    {"2", {kNothing, C(2), E3, C(7)}},
    {"3", {kNothing, E2, C(4), C(8)}},
    {"4", {kNothing, E2, C(5), E4}},
    {"12", {kNothing, E1, E1, E5}},
    {"13", {kNothing, E1, E1, E5}},
    {"14", {kNothing, E1, E1, E5}},
    {"23", {kNothing, E1, E1, C(9)}},
    {"24", {kNothing, E1, E1, C(10)}},
    {"34", {kNothing, E1, E1, E6}},
    {"123", {kNothing, E1, E1, E7}},
    {"124", {kNothing, E1, E1, E7}},
    {"134", {kNothing, E1, E1, E7}},
    {"234", {kNothing, E1, E1, E7}},
    {"1234", {kNothing, E1, E1, E7}},
};

struct CaseTexts {
    // Labels phase1 to phase3; "" where the case has only two solids.
    const char* phase[3];
    const char* cottext;
    const char* cottext1;
    const char* melttext;
    const char* entry[3];  // "" open, " ---- " closed
};

// Indexed by kase - 1, one row for each of the cases 1 to 10; e.g. HHA with "23" gives C(9), so
// kCaseTexts[8] applies, with Halite as phase3 and dataEntry1 closed.
const CaseTexts kCaseTexts[] = {
    {{"Ice (-51.75 to 0 ˚C)*", "Hydrohalite (-51.75 to +0.15 ˚C)*", ""},
     "Limits ice+hydrohalite cotectic line: -51.75 to -21.18 ˚C", "", "", {"", "", " ---- "}},
    {{"Ice (-51.75 to 0 ˚C)*", "Hydrohalite (-51.75 to +0.15 ˚C)*", "Halite (-22.4 to 800 ˚C)*"},
     "Limits ice+hydrohalite cotectic line: -51.75 to -21.18 ˚C",
     "Prerequisite: Tm (Ice) < Tm (Halite)", "", {"", " ---- ", ""}},
    {{"Ice (-51.75 to 0 ˚C)*", "Antarcticite (-51.75 to +30.43 ˚C)*", ""},
     "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C", "", "", {"", "", " ---- "}},
    {{"Ice (-51.75 to 0 ˚C)*", "Antarcticite (-51.7 to +30.43 ˚C)*",
      "Tetrahydrate (+27.8 to +44.81 ˚C)*"},
     "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C",
     "Prerequisite: Tm (Ice) < Tm (Tetrahydrate)", "", {"", " ---- ", ""}},
    {{"Ice (-51.75 to 0 ˚C)*", "Antarcticite (-51.7 to +30.43 ˚C)*",
      "Sinjarite (+43.7 to +175.5 ˚C)*"},
     "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C",
     "Prerequisite: Tm (Ice) < Tm (Sinjarite)", "", {"", " ---- ", ""}},
    {{"Hydrohalite (-51.75 to -19.0 ˚C)*", "Antarcticite (-51.75 to +30.43 ˚C)*", ""},
     "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C", "", "",
     {"", "", " ---- "}},
    {{"Antarcticite (-51.75 to +30.43 ˚C)*", "Hydrohalite (-51.75 to -19.0 ˚C)*",
      "Halite (-22.4 to 801 ˚C)*"},
     "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C",
     "Limits halite+antarcticite cotectic line: -22.4 to 27.8 ˚C", "", {"", " ---- ", ""}},
    {{"Hydrohalite (-51.75 to -22.4 ˚C)*", "Antarcticite (-22.4 to +30.43 ˚C)*",
      "Tetrahydrate (+27.8 to +44.81 ˚C)*"},
     "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C",
     "Prerequisite: Tm (Hydrohalite) < Tm (Tetrahydrate)", "", {"", " ---- ", ""}},
    {{"Antarcticite (-51.75 to +30.43 ˚C)*", "Tetrahydrate (+27.8 to +44.81 ˚C)*",
      "Halite (-22.4 to 800 ˚C)*"},
     "Limits halite+antarcticite cotectic line: -22.4 to +27.8 ˚C",
     "Limits halite+tetrahydrate cotectic line: +27.8 to +43.7 ˚C",
     "hydrohalite to halite at -22.4 ˚C", {" ---- ", "", ""}},
    {{"Antarcticite (-51.75 to +30.43 ˚C)*", "Sinjarite (+43.7 to +175.5 ˚C)*",
      "Halite (-22.4 to 800 ˚C)*"},
     "Limits halite+tetrahydrate cotectic line: +27.8 to +43.7 ˚C", "",
     "hydrohalite to halite at -22.4 ˚C", {" ---- ", "", ""}},
};

// Every radio with every set of ticked boxes: the case, the labels and the open and closed
// entries. Temperatures typed before the last click are gone whatever the outcome.
TEST_F(SalH2ONaClCaCl2Test, EveryDeclarationGivesItsCaseOrItsError) {
    // nullptr stands for no radio; index r is also the column of byRadio.
    const char* radios[] = {nullptr, "IHH", "IA", "HHA"};
    for (const DecisionRow& row : kDecisions) {
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(std::string(radios[r] ? radios[r] : "no radio") + " boxes " + row.boxes);
            // Each cell starts from a fresh window in its design state, so no box or text carries
            // over from the previous cell.
            fw::CloseAllWindows();
            // 99 is no case number, so an expected 0 proves that a handler wrote it.
            Globals::Systeem = 99;
            auto* w = SalH2ONaClCaCl2();
            // Every entry holds a temperature first, so an expected "" shows that it was cleared
            // and not that it was never filled.
            for (const char* entry : kEntries) type(w, entry, "-30");
            declare(w, radios[r], row.boxes);
            // With no box in the row, ticking and unticking "none" still runs a check-box handler,
            // so even this row must replace the 99 with 0.
            if (std::string(row.boxes).empty()) click(w, "CheckBox1"), click(w, "CheckBox1");

            const Outcome& o = row.byRadio[r];
            EXPECT_EQ(Globals::Systeem, o.kase);
            // The boxes stay as declared even when the result is an error; box b is on only if
            // digit '1' + b is in the row.
            for (int b = 0; b < 4; ++b)
                EXPECT_EQ(isOn(w, kBoxes[b]), std::string(row.boxes).find(char('1' + b)) !=
                                                  std::string::npos);
            if (o.kase > 0) {
                const CaseTexts& t = kCaseTexts[o.kase - 1];
                for (int i = 0; i < 3; ++i) {
                    EXPECT_EQ(read(w, std::string("phase") + char('1' + i)), t.phase[i]);
                    EXPECT_EQ(read(w, kEntries[i]), t.entry[i]) << kEntries[i];
                }
                EXPECT_EQ(read(w, "StaticText4"), "(* maximum variation)");
                EXPECT_EQ(read(w, "cottext"), t.cottext);
                EXPECT_EQ(read(w, "cottext1"), t.cottext1);
                EXPECT_EQ(read(w, "melttext"), t.melttext);
            } else {
                for (const char* name : {"phase1", "phase2", "phase3", "StaticText4", "cottext1",
                                         "melttext"})
                    EXPECT_EQ(read(w, name), "") << name;
                EXPECT_EQ(read(w, "cottext"), o.error ? o.error : "");
                for (const char* entry : kEntries)
                    EXPECT_EQ(read(w, entry), o.error ? " ---- " : "") << entry;
            }
            // No calculation runs in this test, so "Maximum" stays empty in every cell.
            EXPECT_EQ(read(w, "Maximum"), "");
        }
    }
}

// The same case once more still empties the open entries; unticking the last box ends the
// case without a message, also after an error.
TEST_F(SalH2ONaClCaCl2Test, EachClickEvaluatesTheWholeDeclarationAgain) {
    auto* w = SalH2ONaClCaCl2();
    // HHA with boxes 2 and 3 is case 9, so entries 2 and 3 are open and dataEntry1 is closed.
    declare(w, "HHA", "23");
    ASSERT_EQ(Globals::Systeem, 9);
    type(w, "dataEntry2", "33");
    type(w, "dataEntry3", "20");
    // This makes boxes 2, 3 and 4 ticked, the row "234", which is E7 under HHA.
    click(w, "CheckBox4");  // E7
    click(w, "CheckBox4");  // case 9 again
    EXPECT_EQ(Globals::Systeem, 9);
    // Returning to case 9 is evaluated again from the start: the typed 33 and 20 are gone, as
    // after any new declaration.
    EXPECT_EQ(read(w, "dataEntry2"), "");
    EXPECT_EQ(read(w, "dataEntry3"), "");
    EXPECT_EQ(read(w, "dataEntry1"), " ---- ");

    click(w, "CheckBox1");  // E7 again
    // Boxes 1 and 3 are left, E5 under HHA; unticking CheckBox3 next leaves only "1".
    click(w, "CheckBox2");
    click(w, "CheckBox3");  // only "none" left: case 6
    EXPECT_EQ(Globals::Systeem, 6);
    // Unticking the last box gives the row "", kNothing: the case ends with no message.
    click(w, "CheckBox1");
    EXPECT_EQ(Globals::Systeem, 0);
    for (const char* name : kDerived) EXPECT_EQ(read(w, name), "") << name;
    for (const char* entry : kEntries) EXPECT_EQ(read(w, entry), "") << entry;
}

// A new assemblage starts a new declaration: every radio leaves nothing of the old one, not the
// results of its calculation, its labels or its case.
TEST_F(SalH2ONaClCaCl2Test, EveryRadioEmptiesTheWindowAndEndsTheCase) {
    // HHA is included although it is already on when clicked.
    for (const char* radio : {"IHH", "IA", "HHA"}) {
        SCOPED_TRACE(radio);
        fw::CloseAllWindows();
        auto* w = SalH2ONaClCaCl2();
        declare(w, "HHA", "23");
        type(w, "dataEntry2", "33");
        type(w, "dataEntry3", "20");
        // A calculation first, so the radio click has results to clear.
        click(w, "calculate");
        ASSERT_NE(read(w, "Result1b"), "");
        ASSERT_EQ(read(w, "phase3"), "Halite (-22.4 to 800 ˚C)*");

        click(w, radio);
        EXPECT_TRUE(isOn(w, radio));
        // A radio click unticks every peritectic box.
        for (const char* box : kBoxes) EXPECT_FALSE(isOn(w, box)) << box;
        for (const char* entry : kEntries) EXPECT_EQ(read(w, entry), "") << entry;
        for (const char* name : kDerived) EXPECT_EQ(read(w, name), "") << name;
        for (const char* name : kResults) EXPECT_EQ(read(w, name), "") << name;
        EXPECT_EQ(Globals::Systeem, 0);
    }
}

// A changed peritectic choice leaves no result or message of the calculation before it.
TEST_F(SalH2ONaClCaCl2Test, CheckBoxEmptiesResultsAndMessages) {
    auto* w = SalH2ONaClCaCl2();
    // IHH with "none" is case 1: entries 1 and 2 are open and the third is closed.
    declare(w, "IHH", "1");
    type(w, "dataEntry1", "-10");  // out of the cotectic range: a message
    type(w, "dataEntry2", "-5");
    click(w, "calculate");
    ASSERT_NE(read(w, "Maximum"), "");
    ASSERT_EQ(read(w, "Result1c"), " - ");

    // Ticking "none" again after unticking it restores case 1, yet the results and the message do
    // not come back.
    click(w, "CheckBox1");
    click(w, "CheckBox1");
    EXPECT_EQ(Globals::Systeem, 1);
    for (const char* name : kResults) EXPECT_EQ(read(w, name), "") << name;
    EXPECT_EQ(read(w, "Maximum"), "");
}

// Typing into an entry changes nothing else; closing and opening again gives the design state
// while the case stays in Globals.
TEST_F(SalH2ONaClCaCl2Test, ReopenedWindowIsNewAndTheCaseOutlivesIt) {
    auto* w = SalH2ONaClCaCl2();
    // IA with box 3 is case 4, so dataEntry2 is closed.
    declare(w, "IA", "3");
    // Typing evaluates nothing: phase1 and the closed dataEntry2 stay as case 4 set them.
    type(w, "dataEntry1", "-51");
    EXPECT_EQ(read(w, "phase1"), "Ice (-51.75 to 0 ˚C)*");
    EXPECT_EQ(read(w, "dataEntry2"), " ---- ");
    EXPECT_EQ(read(w, "Maximum"), "");
    w->close();
    // Closing the window does not touch the case stored in Globals.
    EXPECT_EQ(Globals::Systeem, 4);

    // The new window starts from its design: no radio or box is on, although Globals::Systeem
    // still holds 4.
    w = SalH2ONaClCaCl2();
    EXPECT_FALSE(isOn(w, "IA"));
    EXPECT_FALSE(isOn(w, "CheckBox3"));
    for (const char* entry : kEntries) EXPECT_EQ(read(w, entry), "") << entry;
    for (const char* name : kDerived) EXPECT_EQ(read(w, name), "") << name;
    EXPECT_EQ(Globals::Systeem, 4);
}

TEST_F(SalH2ONaClCaCl2Test, OneWindowHoweverOftenItIsAskedFor) {
    auto* w = SalH2ONaClCaCl2();
    declare(w, "IHH", "2");
    // Asking again returns the same window, and Show keeps the declared boxes.
    EXPECT_EQ(SalH2ONaClCaCl2(), w);
    w->Show();
    EXPECT_TRUE(isOn(w, "CheckBox2"));
    int open = 0;
    // Open windows are counted by their full class name to show that no second one was built.
    for (fw::Window* o : fw::OpenWindows()) open += o->fullClassName() == "SalH2ONaClCaCl2.SalH2ONaClCaCl2";
    EXPECT_EQ(open, 1);
}

}  // namespace
