// The H2O-NaCl-KCl salinity window driven as a user would: choose the remaining solids and the
// peritectic change, type the dissolution temperatures, press "calculate", read every label.
#include "windows/nacl_kcl/SalH2ONaClKCl.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"
#include "tests/windows/nacl_kcl/ModuleState.h"
#include "windows/nacl_kcl/Cor1.h"
#include "windows/nacl_kcl/Cor2.h"
#include "windows/nacl_kcl/Cor3.h"
#include "windows/nacl_kcl/Cor4.h"
#include "windows/nacl_kcl/Details1.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using testsupport::click;
using testsupport::isOn;
using testsupport::pressReturn;
using testsupport::read;
using testsupport::type;

namespace {

// Adds nothing to the shared window fixture; it exists only to give these tests their own name.
class SalH2ONaClKClTest : public testsupport::WindowTest {};

// Added to every typed ˚C value to get the kelvin value the library takes. For example, -21.5 + K
// = 251.65.
constexpr double K = 273.15;
// Used with the ratio 1.0 as the remaining solid in the hydrohalite rows. It is therefore why
// SolvusRatioNaCl reads "w(NaCl) = 0.6186961", since 61.869610... / 100 is 0.6186961.
constexpr double kHydrohalite = 61.86961010499102;
// Shown in "Maximum" next to full results when the cotectic temperature lies outside its line but
// the calculation still ran.
constexpr const char* kWarning = "warning: cotectic temperature out of range";

// The eleven labels a press of "calculate" writes: two cotectic cells, six final cells, the two
// solid ratios and the message.
const char* const kResults[] = {"Result1c", "Result2c", "Result1",  "Result2",
                                "Result1a", "Result2a", "Result1b", "Result2b",
                                "SolvusRatioNaCl", "SolvusRatioKCl", "Maximum"};

using Texts = std::map<std::string, std::string>;

// Reads all eleven result labels, so a single map comparison checks the whole outcome of a press.
Texts shown(fw::Window* w) {
    Texts t;
    for (const char* name : kResults) t[name] = read(w, name);
    return t;
}

// The expected map when every number shows the same text. Use "" after a new choice and " - " when
// nothing was computed; the message goes into "Maximum".
Texts filled(const std::string& text, const std::string& message) {
    Texts t;
    for (const char* name : kResults) t[name] = text;
    t["Maximum"] = message;
    return t;
}

// The liquid on cotectic `cot` at Tc, as the window shows it.
void expectCotectic(Texts& t, int cot, double Tc, double& r, double& W) {
    // W is the total salt in mass % of the cotectic liquid, and r is NaCl's share of that salt.
    // For example, at -2.3 ˚C the window shows 22.3346 and 7.047049, so W is about 29.3816 and r
    // about 0.7602.
    W = Globals::MassCotectic_Bodnar89(cot, Tc);
    r = Globals::MassRatioCotectic_Bodnar89(cot, W);
    t["Result1c"] = fw::Str(r * W);
    t["Result2c"] = fw::Str((1 - r) * W);
}

// One calculation as the chain of library calls: the cotectic liquid at Tc, the bulk
// composition where phase `phase` dissolves at Tf (from the tie line towards the remaining
// solid rS, WS), then the shown mass %, amount-of-substance per cent and molalities.
struct Chain {
    // The cotectic line number, as used in the tables below: 1 for IHH, 2 for SI, 3 for HHS, and 5
    // for halite + sylvite.
    int cot;
    double Tc;
    int phase;  // 1 ice, 2 hydrohalite, 3 halite, 4 sylvite
    double Tf;
    // The remaining solid as a ratio and a mass %. SolvusRatio shows WS * rS / 100 and WS * (1 -
    // rS) / 100.
    double rS, WS;
};

// Builds the expected texts the same way the window should, by calling the same library functions
// with the same arguments. The formatting through fw::Str must then match exactly.
Texts expectedChain(const Chain& c, const std::string& message) {
    Texts t;
    double r = 0, W = 0;
    expectCotectic(t, c.cot, c.Tc, r, W);
    double rF = r, WF = 0;
    // When ice melts last, the salt ratio stays that of the cotectic liquid and only the total
    // salt changes. Every other phase first needs its ratio from the tie line towards the
    // remaining solid.
    if (c.phase == 1) {
        WF = Globals::Mass_Hall87(c.Tf, r);
    } else {
        const Globals::Checked ratio =
            Globals::FinalRatio_Bodnar89_Checked(c.phase, c.Tf, r, W, c.rS, c.WS);
        // EXPECT rather than ASSERT, so the texts are still built and the map comparison in the
        // caller fails as well.
        EXPECT_TRUE(ratio.ok) << "the case needs a converging tie line";
        rF = ratio.value;
        WF = Globals::Mass_Sterner88(c.phase, c.Tf, rF);
    }
    const double wNaCl = rF * WF;
    const double wKCl = (1 - rF) * WF;
    t["Result1"] = fw::Str(wNaCl);
    t["Result2"] = fw::Str(wKCl);
    // Amount's result is scaled by 100 because the window's "as %" column shows per cent.
    // ResultsAreInPerCentMolalityAndMassFractions checks this independently.
    t["Result1a"] = fw::Str(Globals::Amount(1, wNaCl, wKCl, 0.0) * 100);
    t["Result2a"] = fw::Str(Globals::Amount(2, wNaCl, wKCl, 0.0) * 100);
    // The water left in 100 g of solution is 100 - wNaCl - wKCl grams. Molality takes the salt's
    // mass % together with that water mass.
    t["Result1b"] = fw::Str(Globals::Molality(1, wNaCl, 100 - wNaCl - wKCl));
    t["Result2b"] = fw::Str(Globals::Molality(2, wKCl, 100 - wNaCl - wKCl));
    t["SolvusRatioNaCl"] = "w(NaCl) = " + fw::Str(c.WS * c.rS / 100);
    t["SolvusRatioKCl"] = "w(KCl) = " + fw::Str(c.WS * (1 - c.rS) / 100);
    t["Maximum"] = message;
    return t;
}

// Final results withheld, the cotectic liquid still shown.
Texts expectedError(int cot, double Tc, const std::string& message) {
    // The cotectic cells are written over the " - " fill, because an error after the cotectic step
    // still leaves the cotectic liquid on display.
    Texts t = filled(" - ", message);
    double r = 0, W = 0;
    expectCotectic(t, cot, Tc, r, W);
    return t;
}

// Chooses the assemblage and the peritectic change (nullptr: leave that group alone), then
// types the entries that are given (nullptr: leave the entry as the radios left it).
void setUp(fw::Window* w, const char* assemblage, const char* peritectic, const char* e1,
           const char* e2, const char* e3) {
    // The radios come first because they write placeholders into the entries. The typed text then
    // replaces those placeholders, not the other way round.
    if (assemblage) click(w, assemblage);
    if (peritectic) click(w, peritectic);
    if (e1) type(w, "dataEntry1", e1);
    if (e2) type(w, "dataEntry2", e2);
    if (e3) type(w, "dataEntry3", e3);
}

// MassRatioSolvus_Bodnar89 at a temperature in kelvin, for phase 3 (halite) or phase 4 (sylvite).
// The result serves as rS of a halite or sylvite limb of the solvus.
double solvus(int phase, double T) { return Globals::MassRatioSolvus_Bodnar89(phase, T); }

// Checks the fresh window: no radio chosen, fixed captions, empty entries and results. A second
// call to SalH2ONaClKCl must return the same window.
TEST_F(SalH2ONaClKClTest, OpensAsDesigned) {
    auto* w = SalH2ONaClKCl();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "Salinity: H2O - NaCl - KCl");
    EXPECT_EQ(w->width(), 470);
    EXPECT_EQ(w->height(), 710);
    for (const char* radio : {"IHH", "SI", "HHS", "HHH", "none"}) EXPECT_FALSE(isOn(w, radio)) << radio;
    const Texts fixed = {
        {"FluidSystem", "Remaining Solids at T(eutectic)"},
        {"IHH", " Ice + Hydrohalite"},
        {"SI", " Ice + Sylvite"},
        {"HHS", " Hydrohalite + Sylvite"},
        {"Tm", "Dissolution Temperatures"},
        {"StaticText1", "˚C"},
        {"StaticText2", "˚C"},
        {"StaticText3", "˚C"},
        {"calculate", "calculate"},
        {"mass1", "cotectic\rmass%"},
        {"mass2", "final\rmass%"},
        {"molality", "as %"},
        {"NaCl", "NaCl"},
        {"KCl", "KCl"},
        {"clarification1", "phase diagram"},
        {"FluidSystem1", "Peritectic Phase changes"},
        {"HHH", " Hydrohalite to Halite"},
        {"none", " none"},
        {"molality1", "molality\r(mole/kg)"},
        {"correction1", "isotherm correction"},
        {"Solvus", "Composition remaining solid at cotectic temperature:"},
        {"correction2", "cotectic correction"},
        {"correction3", "solvus correction"},
        {"correction4", "tieline correction"},
    };
    for (const auto& [name, text] : fixed) EXPECT_EQ(read(w, name), text) << name;
    for (const char* name : {"phase0", "phase1", "phase2", "phase3", "dataEntry1", "dataEntry2",
                             "dataEntry3", "StaticText4"})
        EXPECT_EQ(read(w, name), "") << name;
    // Every result label and the message start out empty, not " - ".
    EXPECT_EQ(shown(w), filled("", ""));
    EXPECT_EQ(SalH2ONaClKCl(), w);
}

// ---------------------------------------------------------------------------------------------
// The selection handlers

constexpr const char* kIceLabel = "Ice (-22.9 to 0 ˚C)*";
constexpr const char* kHydrohaliteLabel = "Hydrohalite (-22.9 to +0.1 ˚C)*";
constexpr const char* kSylviteLabel = "Sylvite (-22.9 to 770 ˚C)*";
constexpr const char* kHaliteLabel = "Halite (-22.4 to 800 ˚C)*";

struct Display {
    const char* assemblage;
    const char* peritectic;
    const char* phase0;
    const char* phase1;
    const char* phase2;
    const char* phase3;
    const char* entry1;
    const char* entry2;
    const char* entry3;
};

// One row per pair of assemblage and peritectic choice, giving what the two clicks must leave in
// the labels and entries. "----" marks an entry that takes no temperature when there is no change.
// " trajectory" and "trajectory" differ by their leading space. SI with HHH puts " error" into all
// three entries.
const Display kDisplay[] = {
    {"IHH", "none", "Limits cotectic line: from -22.9 to -21.2 ˚C", kIceLabel, kHydrohaliteLabel, "", "", "", "----"},
    {"IHH", "HHH", "Limits cotectic line: from -22.9 to -21.2 ˚C", kIceLabel, kHydrohaliteLabel, kHaliteLabel, "", " trajectory", ""},
    {"SI", "none", "Limits cotectic line: from -22.9 to -10.7 ˚C", kIceLabel, kSylviteLabel, "", "", "", "----"},
    {"SI", "HHH", "Limits cotectic line: from -22.9 to -10.7 ˚C", kIceLabel, kSylviteLabel, kHaliteLabel, " error", " error", " error"},
    {"HHS", "none", "Limits cotectic line: from -22.9 to -2.3 ˚C", kHydrohaliteLabel, kSylviteLabel, "", "", "", "----"},
    {"HHS", "HHH", "Limits cotectic line: from -22.9 to max. 490 ˚C", kHydrohaliteLabel, kSylviteLabel, kHaliteLabel, "trajectory", "", ""},
};

// StaticText4 is the same for every row; only the phase labels and entries depend on the choice.
void expectDisplay(fw::Window* w, const Display& d) {
    EXPECT_EQ(read(w, "phase0"), d.phase0);
    EXPECT_EQ(read(w, "phase1"), d.phase1);
    EXPECT_EQ(read(w, "phase2"), d.phase2);
    EXPECT_EQ(read(w, "phase3"), d.phase3);
    EXPECT_EQ(read(w, "dataEntry1"), d.entry1);
    EXPECT_EQ(read(w, "dataEntry2"), d.entry2);
    EXPECT_EQ(read(w, "dataEntry3"), d.entry3);
    EXPECT_EQ(read(w, "StaticText4"), "(* maximum variation)");
}

// The first part opens a fresh window for each row and each click order. The second part keeps one
// window and walks all 36 ordered pairs of rows, including a row followed by itself.
TEST_F(SalH2ONaClKClTest, EveryChoiceShowsItsLabelsAndPlaceholdersInEitherOrder) {
    for (const Display& d : kDisplay) {
        for (bool assemblageFirst : {true, false}) {
            SCOPED_TRACE(std::string(d.assemblage) + " + " + d.peritectic +
                         (assemblageFirst ? ", assemblage first" : ", peritectic first"));
            auto* w = SalH2ONaClKCl();
            // Typed text is overwritten wherever the choice puts a placeholder or empties.
            type(w, "dataEntry1", "-1");
            type(w, "dataEntry2", "-2");
            type(w, "dataEntry3", "-3");
            if (assemblageFirst) {
                click(w, d.assemblage);
                click(w, d.peritectic);
            } else {
                click(w, d.peritectic);
                click(w, d.assemblage);
            }
            expectDisplay(w, d);
            // Closes every window, so the next SalH2ONaClKCl() does not carry over this row's
            // radios or entries.
            fw::CloseAllWindows();
        }
    }
    // From any choice to any other.
    auto* w = SalH2ONaClKCl();
    for (const Display& from : kDisplay) {
        for (const Display& to : kDisplay) {
            SCOPED_TRACE(std::string(from.assemblage) + "+" + from.peritectic + " -> " +
                         to.assemblage + "+" + to.peritectic);
            // Entries are left alone (nullptr), so only what the radios write is checked. The
            // target state must not depend on the state that came before it.
            setUp(w, from.assemblage, from.peritectic, nullptr, nullptr, nullptr);
            setUp(w, to.assemblage, to.peritectic, nullptr, nullptr, nullptr);
            expectDisplay(w, to);
        }
    }
}

// A single click on a window with no other choice yet writes only its own group. An assemblage
// writes phase0 to phase2, StaticText4 and the first two entries. "none" empties phase3 and sets
// the entries. HHH writes phase3 and the third entry.
TEST_F(SalH2ONaClKClTest, AFirstChoiceWritesOnlyItsOwnLabelsAndEntries) {
    {
        SCOPED_TRACE("ice + sylvite first");
        auto* w = SalH2ONaClKCl();
        setUp(w, nullptr, nullptr, "-1", "-2", "-3");
        click(w, "SI");
        EXPECT_EQ(read(w, "phase0"), "Limits cotectic line: from -22.9 to -10.7 ˚C");
        EXPECT_EQ(read(w, "phase1"), kIceLabel);
        EXPECT_EQ(read(w, "phase2"), kSylviteLabel);
        EXPECT_EQ(read(w, "StaticText4"), "(* maximum variation)");
        EXPECT_EQ(read(w, "dataEntry1"), "");
        EXPECT_EQ(read(w, "dataEntry2"), "");
        EXPECT_EQ(read(w, "phase3"), "");
        // The third entry belongs to the peritectic group, so an assemblage click leaves the typed
        // "-3" in place.
        EXPECT_EQ(read(w, "dataEntry3"), "-3");
        fw::CloseAllWindows();
    }
    {
        SCOPED_TRACE("none first");
        auto* w = SalH2ONaClKCl();
        setUp(w, nullptr, nullptr, "-1", "-2", "-3");
        click(w, "none");
        EXPECT_EQ(read(w, "phase3"), "");
        EXPECT_EQ(read(w, "dataEntry1"), "");
        EXPECT_EQ(read(w, "dataEntry2"), "");
        // With no assemblage chosen, "none" also empties phase0 to phase2 and StaticText4. The
        // last block shows that once HHS is on, "none" rewrites phase0 with the HHS limits
        // instead.
        EXPECT_EQ(read(w, "dataEntry3"), "----");
        for (const char* name : {"phase0", "phase1", "phase2", "StaticText4"})
            EXPECT_EQ(read(w, name), "") << name;
        fw::CloseAllWindows();
    }
    {
        SCOPED_TRACE("hydrohalite to halite first");
        auto* w = SalH2ONaClKCl();
        setUp(w, nullptr, nullptr, "-1", "-2", "-3");
        click(w, "HHH");
        EXPECT_EQ(read(w, "phase3"), kHaliteLabel);
        EXPECT_EQ(read(w, "dataEntry1"), "-1");
        EXPECT_EQ(read(w, "dataEntry2"), "-2");
        EXPECT_EQ(read(w, "dataEntry3"), "");
        fw::CloseAllWindows();
    }
    {
        SCOPED_TRACE("hydrohalite + sylvite, halite change, then none");
        auto* w = SalH2ONaClKCl();
        // Entry 1 is left as the HHH click set it, and the other two hold sylvite -5 and halite
        // 100.
        setUp(w, "HHS", "HHH", nullptr, "-5", "100");
        EXPECT_EQ(read(w, "phase0"), "Limits cotectic line: from -22.9 to max. 490 ˚C");
        click(w, "none");
        EXPECT_EQ(read(w, "phase0"), "Limits cotectic line: from -22.9 to -2.3 ˚C");
        EXPECT_EQ(read(w, "phase3"), "");
        EXPECT_EQ(read(w, "dataEntry1"), "");
        EXPECT_EQ(read(w, "dataEntry3"), "----");
    }
}

// Each radio is clicked after a press that filled all eleven labels, including the warning. The
// click must blank every one of them, even when the radio was already on.
TEST_F(SalH2ONaClKClTest, ANewChoiceEmptiesEveryResultAndMessage) {
    // Any click of a radio after a calculation: none of its numbers belong to the new choice.
    for (const char* radio : {"IHH", "SI", "HHS", "none", "HHH"}) {
        SCOPED_TRACE(radio);
        auto* w = SalH2ONaClKCl();
        // -20 ˚C lies above the IHH line's upper end of -21.19 ˚C, so "Maximum" holds the warning
        // and is not empty.
        setUp(w, "IHH", "none", "-10", "-20", nullptr);  // cotectic out of range: a warning too
        click(w, "calculate");
        for (const char* name : kResults) EXPECT_NE(read(w, name), "") << name;
        click(w, radio);
        EXPECT_EQ(shown(w), filled("", ""));
        fw::CloseAllWindows();
    }
}

// Typing must neither recalculate nor clear. After IHH with HHH, entry 2 holds the placeholder "
// trajectory", which can still be typed over.
TEST_F(SalH2ONaClKClTest, TypingChangesNothingElseAndPlaceholdersCanBeTypedOver) {
    auto* w = SalH2ONaClKCl();
    setUp(w, "IHH", "HHH", "-21.5", nullptr, "100");
    click(w, "calculate");
    const Texts before = shown(w);
    type(w, "dataEntry2", "-7");
    EXPECT_EQ(read(w, "dataEntry2"), "-7");
    // The results of the earlier press stay exactly as they were.
    EXPECT_EQ(shown(w), before);
    EXPECT_EQ(read(w, "phase2"), kHydrohaliteLabel);
}

// ---------------------------------------------------------------------------------------------
// The calculation

struct CalcCase {
    const char* name;
    const char* assemblage;
    const char* peritectic;
    const char* e1;  // nullptr: the entry keeps what the radios wrote
    const char* e2;
    const char* e3;
    Chain chain;
    const char* message;
    // A hand-written value of SolvusRatio, checked separately from expectedChain. It is nullptr
    // where the solid comes from the solvus fit and has no fixed text.
    const char* solidNaCl;  // the remaining solid as written out by hand
    const char* solidKCl;
};

// Solvus limbs at the cotectic temperatures used below.
const double kHaliteLimb200 = solvus(3, 200 + K);
const double kSylviteLimb200 = solvus(4, 200 + K);
const double kSylviteLimb300 = solvus(4, 300 + K);
const double kHaliteLimb48980 = solvus(3, 489.8 + K);

// The cotectic is the lower of the two temperatures, and the other phase melts last. For example,
// with SI, ice -15 and sylvite 20 give Tc = 258.15 K and phase 4 at 293.15 K, towards pure KCl (rS
// 0, WS 100), shown as "w(KCl) = 1". For HHS with HHH, entry 2 is sylvite and entry 3 halite.
const CalcCase kCalcCases[] = {
    {"ice + hydrohalite, ice last", "IHH", "none", "-10", "-21.5", nullptr,
     {1, -21.5 + K, 1, -10 + K, 0.0, 0.0}, "", "w(NaCl) = 0", "w(KCl) = 0"},
    {"ice + hydrohalite, hydrohalite last", "IHH", "none", "-21.8", "-5", nullptr,
     {1, -21.8 + K, 2, -5 + K, 1.0, kHydrohalite}, "", "w(NaCl) = 0.6186961", "w(KCl) = 0"},
    {"ice + hydrohalite, cotectic above its range", "IHH", "none", "-10", "-20", nullptr,
     {1, -20 + K, 1, -10 + K, 0.0, 0.0}, kWarning, "w(NaCl) = 0", "w(KCl) = 0"},
    {"ice + hydrohalite, equal temperatures: hydrohalite decides", "IHH", "none", "-21.5", "-21.5",
     nullptr, {1, -21.5 + K, 2, -21.5 + K, 1.0, kHydrohalite}, "", "w(NaCl) = 0.6186961",
     "w(KCl) = 0"},
    {"ice + sylvite, ice last", "SI", "none", "-5", "-15", nullptr,
     {2, -15 + K, 1, -5 + K, 0.0, 0.0}, "", "w(NaCl) = 0", "w(KCl) = 0"},
    {"ice + sylvite, sylvite last", "SI", "none", "-15", "20", nullptr,
     {2, -15 + K, 4, 20 + K, 0.0, 100.0}, "", "w(NaCl) = 0", "w(KCl) = 1"},
    {"ice + sylvite, cotectic below its range", "SI", "none", "-5", "-25", nullptr,
     {2, -25 + K, 1, -5 + K, 0.0, 0.0}, kWarning, "w(NaCl) = 0", "w(KCl) = 0"},
    {"ice + sylvite, equal temperatures: sylvite decides", "SI", "none", "-15", "-15", nullptr,
     {2, -15 + K, 4, -15 + K, 0.0, 100.0}, "", "w(NaCl) = 0", "w(KCl) = 1"},
    {"hydrohalite + sylvite, sylvite last", "HHS", "none", "-10", "30", nullptr,
     {3, -10 + K, 4, 30 + K, 0.0, 100.0}, "", "w(NaCl) = 0", "w(KCl) = 1"},
    {"hydrohalite + sylvite, hydrohalite last", "HHS", "none", "-5", "-10", nullptr,
     {3, -10 + K, 2, -5 + K, 1.0, kHydrohalite}, "", "w(NaCl) = 0.6186961", "w(KCl) = 0"},
    {"hydrohalite + sylvite, cotectic above its range", "HHS", "none", "-1", "10", nullptr,
     {3, -1 + K, 4, 10 + K, 0.0, 100.0}, kWarning, "w(NaCl) = 0", "w(KCl) = 1"},
    {"hydrohalite + sylvite, equal temperatures: hydrohalite decides", "HHS", "none", "-10", "-10",
     nullptr, {3, -10 + K, 2, -10 + K, 1.0, kHydrohalite}, "", "w(NaCl) = 0.6186961", "w(KCl) = 0"},
    {"ice + hydrohalite, halite from hydrohalite", "IHH", "HHH", "-21.5", nullptr, "100",
     {1, -21.5 + K, 3, 100 + K, 1.0, kHydrohalite}, "", "w(NaCl) = 0.6186961", "w(KCl) = 0"},
    {"hydrohalite + sylvite below -2.3, halite from hydrohalite", "HHS", "HHH", nullptr, "-10",
     "150", {3, -10 + K, 3, 150 + K, 1.0, kHydrohalite}, "", "w(NaCl) = 0.6186961", "w(KCl) = 0"},
    {"just below -2.3: still the hydrohalite + sylvite cotectic", "HHS", "HHH", nullptr, "-2.31",
     "150", {3, -2.31 + K, 3, 150 + K, 1.0, kHydrohalite}, "", "w(NaCl) = 0.6186961",
     "w(KCl) = 0"},
    {"hydrohalite + sylvite below 250.24 K warns", "HHS", "HHH", nullptr, "-25", "100",
     {3, -25 + K, 3, 100 + K, 1.0, kHydrohalite}, kWarning, "w(NaCl) = 0.6186961", "w(KCl) = 0"},
    {"halite + sylvite, halite last", "HHS", "HHH", nullptr, "200", "450",
     {5, 200 + K, 3, 450 + K, kHaliteLimb200, 100.0}, "", nullptr, nullptr},
    {"halite + sylvite, sylvite last", "HHS", "HHH", nullptr, "450", "200",
     {5, 200 + K, 4, 450 + K, kSylviteLimb200, 100.0}, "", nullptr, nullptr},
    {"halite + sylvite from just above -2.3", "HHS", "HHH", nullptr, "-2.29", "100",
     {5, -2.29 + K, 3, 100 + K, solvus(3, -2.29 + K), 100.0}, "", nullptr, nullptr},
    // The typed text whose kelvin value is exactly 270.85 ("-2.3" itself gives 270.84999999999997).
    {"halite + sylvite from exactly 270.85 K", "HHS", "HHH", nullptr, "-2.2999999999999545", "100",
     {5, 270.85, 3, 100 + K, solvus(3, 270.85), 100.0}, "", nullptr, nullptr},
    {"halite + sylvite, equal temperatures: sylvite decides", "HHS", "HHH", nullptr, "300", "300",
     {5, 300 + K, 4, 300 + K, kSylviteLimb300, 100.0}, "", nullptr, nullptr},
    {"halite + sylvite at 762.95 K: still the solvus", "HHS", "HHH", nullptr, "489.8", "600",
     {5, 489.8 + K, 3, 600 + K, kHaliteLimb48980, 100.0}, "", nullptr, nullptr},
};

// Each row is run on a fresh window and compared in full against the library chain. Then the
// entries and radios are checked to be unchanged by the press.
TEST_F(SalH2ONaClKClTest, EachPathShowsTheLibraryChain) {
    for (const CalcCase& c : kCalcCases) {
        SCOPED_TRACE(c.name);
        auto* w = SalH2ONaClKCl();
        setUp(w, c.assemblage, c.peritectic, c.e1, c.e2, c.e3);
        click(w, "calculate");
        const Texts want = expectedChain(c.chain, c.message);
        EXPECT_EQ(shown(w), want);
        // Where a hand-written solid is given, it checks the formatted text on its own, not only
        // through the chain.
        if (c.solidNaCl) {
            EXPECT_EQ(read(w, "SolvusRatioNaCl"), c.solidNaCl);
            EXPECT_EQ(read(w, "SolvusRatioKCl"), c.solidKCl);
        }
        // A calculation writes labels only.
        if (c.e1) {
            EXPECT_EQ(read(w, "dataEntry1"), c.e1);
        }
        EXPECT_TRUE(isOn(w, c.assemblage));
        EXPECT_TRUE(isOn(w, c.peritectic));
        fw::CloseAllWindows();
    }
}

// Halite + sylvite path around the top of the solvus (762.95 K, 489.8 ˚C): up to it the solid
// left is on its limb of the solvus; above it the tie line runs towards a solid of the cotectic
// liquid's own ratio, a solid the model does not name.
TEST_F(SalH2ONaClKClTest, AboveTheSolvusNoRemainingSolidIsNamed) {
    // The cases go from below the solvus top of 489.8 ˚C to just past it, and then past the upper
    // end of the cotectic range as well.
    struct Case {
        const char* sylvite;
        bool solvus;
        const char* message;
    };
    const Case cases[] = {
        {"489.79", true, ""},
        {"489.8", true, ""},               // exactly 762.95 K
        {"489.8000000000001", true, ""},   // rounding a hair above it
        {"489.805", false, ""},
        {"495", false, kWarning},          // above 762.96 K, the cotectic's own range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sylvite);
        auto* w = SalH2ONaClKCl();
        setUp(w, "HHS", "HHH", nullptr, c.sylvite, "600");
        click(w, "calculate");
        // fw::Val parses the typed text the way the window should, so Tc here has the window's
        // exact double value. This matters, for example, for "489.8000000000001".
        const double Tc = fw::Val(c.sylvite) + K;
        const double W = Globals::MassCotectic_Bodnar89(5, Tc);
        const double r = Globals::MassRatioCotectic_Bodnar89(5, W);
        Texts want = c.solvus ? expectedChain({5, Tc, 3, 600 + K, solvus(3, Tc), 100.0}, c.message)
                              : expectedChain({5, Tc, 3, 600 + K, r, W}, c.message);
        // Above the top, no solid is named, so both ratio labels show " - " while the final
        // composition is still given.
        if (!c.solvus) want["SolvusRatioNaCl"] = want["SolvusRatioKCl"] = " - ";
        EXPECT_EQ(shown(w), want);
        fw::CloseAllWindows();
    }
}

// Boundary temperatures typed as the window prints them (in ˚C), and typed so that their kelvin
// value is the boundary itself, land on the boundary's stated side; neighbours a hair away keep
// their side.
TEST_F(SalH2ONaClKClTest, BoundaryTemperaturesTakeTheirStatedSide) {
    struct Case {
        const char* name;
        const char* assemblage;
        const char* peritectic;
        const char* e1;
        const char* e2;
        const char* e3;
        Chain chain;
        const char* message;  // with the results; or the error when `error`
        bool error;
        // Defaults to false, so only the two cases at 489.81 and 489.82 name it.
        bool aboveSolvus = false;  // the tie line runs towards the cotectic liquid's own ratio
    };
    constexpr const char* kNoBulk = " error: no bulk composition at this final temperature";
    const double hhPeritectic = -2.3 + K;  // 270.84999999999997 K
    // Each row is one side of a boundary. Values are typed either as the window prints them or so
    // that their kelvin value is the boundary itself; neighbours at 0.01 ˚C away must land on
    // their own side.
    const Case cases[] = {
        // The peritectic at -2.3 ˚C, 270.85 K: from there on halite + sylvite.
        {"-2.3, halite 150", "HHS", "HHH", nullptr, "-2.3", "150",
         {5, hhPeritectic, 3, 150 + K, solvus(3, hhPeritectic), 100.0}, "", false},
        {"-2.3, halite 600", "HHS", "HHH", nullptr, "-2.3", "600",
         {5, hhPeritectic, 3, 600 + K, solvus(3, hhPeritectic), 100.0}, "", false},
        {"270.85 K, halite 600", "HHS", "HHH", nullptr, "-2.2999999999999545", "600",
         {5, 270.85, 3, 600 + K, solvus(3, 270.85), 100.0}, "", false},
        {"-2.29, halite 600", "HHS", "HHH", nullptr, "-2.29", "600",
         {5, -2.29 + K, 3, 600 + K, solvus(3, -2.29 + K), 100.0}, "", false},
        {"-2.31, halite 600: above the melting point of halite from hydrohalite", "HHS", "HHH",
         nullptr, "-2.31", "600", {3, -2.31 + K, 3, 600 + K, 1.0, kHydrohalite},
         " error: maximum temperature = 515.3182 ˚C", true},
        // The lower end of every cotectic range, 250.24 K = -22.91 ˚C.
        {"ice + hydrohalite at -22.91", "IHH", "none", "-10", "-22.91", nullptr,
         {1, -22.91 + K, 1, -10 + K, 0.0, 0.0}, "", false},
        {"ice + hydrohalite at -22.92", "IHH", "none", "-10", "-22.92", nullptr,
         {1, -22.92 + K, 1, -10 + K, 0.0, 0.0}, kWarning, false},
        {"hydrohalite + sylvite at -22.91", "HHS", "none", "-22.91", "20", nullptr,
         {3, -22.91 + K, 4, 20 + K, 0.0, 100.0}, "", false},
        // The upper ends: -21.19, -10.69 and -2.29 ˚C; 762.96 K = 489.81 ˚C.
        {"ice + hydrohalite at -21.19", "IHH", "none", "-10", "-21.19", nullptr,
         {1, -21.19 + K, 1, -10 + K, 0.0, 0.0}, "", false},
        {"ice + hydrohalite at -21.18", "IHH", "none", "-10", "-21.18", nullptr,
         {1, -21.18 + K, 1, -10 + K, 0.0, 0.0}, kWarning, false},
        {"ice + sylvite at -10.69", "SI", "none", "-5", "-10.69", nullptr,
         {2, -10.69 + K, 1, -5 + K, 0.0, 0.0}, "", false},
        {"hydrohalite + sylvite at -2.29", "HHS", "none", "-2.29", "20", nullptr,
         {3, -2.29 + K, 4, 20 + K, 0.0, 100.0}, "", false},
        {"hydrohalite + sylvite at -2.28", "HHS", "none", "-2.28", "20", nullptr,
         {3, -2.28 + K, 4, 20 + K, 0.0, 100.0}, kWarning, false},
        {"halite + sylvite at 489.81", "HHS", "HHH", nullptr, "489.81", "600",
         {5, 489.81 + K, 3, 600 + K, 0.0, 0.0}, "", false, true},
        {"halite + sylvite at 489.82", "HHS", "HHH", nullptr, "489.82", "600",
         {5, 489.82 + K, 3, 600 + K, 0.0, 0.0}, kWarning, false, true},
        // The highest final temperatures: on them a result (on the halite + sylvite path no tie
        // line reaches those liquidus lines), a hair above them the error.
        {"ice at 0", "IHH", "none", "0", "-21.5", nullptr, {1, -21.5 + K, 1, K, 0.0, 0.0}, "",
         false},
        {"ice at 0.01", "IHH", "none", "0.01", "-21.5", nullptr, {1, -21.5 + K, 1, K, 0.0, 0.0},
         " error: maximum temperature = 0 ˚C", true},
        {"hydrohalite at 0.1", "IHH", "none", "-21.8", "0.1", nullptr,
         {1, -21.8 + K, 2, 0.1 + K, 1.0, kHydrohalite}, "", false},
        {"hydrohalite at 0.11", "IHH", "none", "-21.8", "0.11", nullptr,
         {1, -21.8 + K, 2, 0.1 + K, 1.0, kHydrohalite}, " error: maximum temperature = 0.1 ˚C",
         true},
        {"sylvite at 770", "SI", "none", "-15", "770", nullptr,
         {2, -15 + K, 4, 770 + K, 0.0, 100.0}, "", false},
        {"sylvite at 770.01", "SI", "none", "-15", "770.01", nullptr,
         {2, -15 + K, 4, 770 + K, 0.0, 100.0}, " error: maximum temperature = 770 ˚C", true},
        {"halite last at 800.08", "HHS", "HHH", nullptr, "300", "800.08",
         {5, 300 + K, 3, 800.08 + K, 0.0, 0.0}, kNoBulk, true},
        {"halite last at 800.09", "HHS", "HHH", nullptr, "300", "800.09",
         {5, 300 + K, 3, 800.08 + K, 0.0, 0.0}, " error: maximum temperature = 800.08 ˚C", true},
        {"sylvite last at 772.33", "HHS", "HHH", nullptr, "772.33", "300",
         {5, 300 + K, 4, 772.33 + K, 0.0, 0.0}, kNoBulk, true},
        {"sylvite last at 772.34", "HHS", "HHH", nullptr, "772.34", "300",
         {5, 300 + K, 4, 772.33 + K, 0.0, 0.0}, " error: maximum temperature = 772.33 ˚C", true},
    };
    // There are three expectations: an error keeps only the cotectic; above the solvus top the
    // solid is the liquid itself; every other row gets the full chain.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = SalH2ONaClKCl();
        setUp(w, c.assemblage, c.peritectic, c.e1, c.e2, c.e3);
        click(w, "calculate");
        if (c.error) {
            EXPECT_EQ(shown(w), expectedError(c.chain.cot, c.chain.Tc, c.message));
        } else if (c.aboveSolvus) {
            // Copied because the row is const. WS is computed before rS because the ratio function
            // takes the cotectic mass.
            Chain chain = c.chain;
            chain.WS = Globals::MassCotectic_Bodnar89(chain.cot, chain.Tc);
            chain.rS = Globals::MassRatioCotectic_Bodnar89(chain.cot, chain.WS);
            Texts want = expectedChain(chain, c.message);
            want["SolvusRatioNaCl"] = want["SolvusRatioKCl"] = " - ";
            EXPECT_EQ(shown(w), want);
        } else {
            EXPECT_EQ(shown(w), expectedChain(c.chain, c.message));
        }
        fw::CloseAllWindows();
    }
}

// The peritectic typed as printed gives the peritectic liquid the temperature window lists,
// "22.33 mass% NaCl, 7.05 mass% KCl (-2.3 ˚C)", and a halite that is nearly pure NaCl.
TEST_F(SalH2ONaClKClTest, ThePeritecticTypedAsPrintedIsTheListedPoint) {
    // -2.3 typed as printed must give exactly the listed liquid, with no warning in "Maximum".
    auto* w = SalH2ONaClKCl();
    setUp(w, "HHS", "HHH", nullptr, "-2.3", "150");
    click(w, "calculate");
    EXPECT_EQ(read(w, "Result1c"), "22.3346");
    EXPECT_EQ(read(w, "Result2c"), "7.047049");
    // substr(10) skips "w(NaCl) = ", which is ten characters. The tolerance of 5e-5 holds the NaCl
    // share of the solid within 0.99945 to 0.99955.
    EXPECT_NEAR(fw::Val(read(w, "SolvusRatioNaCl").substr(10)), 0.9995, 5e-5);
    EXPECT_EQ(read(w, "Maximum"), "");
}

// Checks the units of the columns against numbers worked out here, independently of the library's
// own Amount and Molality.
TEST_F(SalH2ONaClKClTest, ResultsAreInPerCentMolalityAndMassFractions) {
    // Ice melting last at -10 ˚C after the ice + hydrohalite cotectic at -21.5 ˚C: a liquid of
    // about 13.6 mass % NaCl and 0.5 mass % KCl.
    auto* w = SalH2ONaClKCl();
    setUp(w, "IHH", "none", "-10", "-21.5", nullptr);
    click(w, "calculate");
    const double wNaCl = fw::Val(read(w, "Result1"));
    const double wKCl = fw::Val(read(w, "Result2"));
    EXPECT_NEAR(wNaCl + wKCl, 14.096, 1e-3);
    // "as %": amount-of-substance per cent, not a fraction.
    const double xNaCl = fw::Val(read(w, "Result1a"));
    EXPECT_GT(xNaCl, 4.0);
    EXPECT_LT(xNaCl, 5.0);
    // Moles per 100 g of solution, using this test's own divisors. A window that used different
    // divisors would miss by more than the 1e-5 tolerance.
    const double nNaCl = wNaCl / 58.462468, nKCl = wKCl / 74.57143;
    const double nWater = (100 - wNaCl - wKCl) / 18.01528;
    // Amount of substance of NaCl among all three components, times 100. The check above that it
    // lies between 4 and 5 rules out a plain fraction.
    EXPECT_NEAR(xNaCl, 100 * nNaCl / (nNaCl + nKCl + nWater), 1e-5);
    // Molality is moles per kilogram of water. Moles per 100 g of solution, times 1000, divided by
    // the grams of water.
    EXPECT_NEAR(fw::Val(read(w, "Result1b")), nNaCl * 1000 / (100 - wNaCl - wKCl), 1e-5);
}

struct ErrorCase {
    const char* name;
    const char* assemblage;
    const char* peritectic;
    const char* e1;
    const char* e2;
    const char* e3;
    int cot;
    double Tc;
    const char* message;
};

// A nullptr message stands for the halite limit worked out from the library at run time in the
// test below.
const ErrorCase kErrorCases[] = {
    {"ice above 0 ˚C", "IHH", "none", "5", "-21.5", nullptr, 1, -21.5 + K,
     " error: maximum temperature = 0 ˚C"},
    {"hydrohalite above +0.1 ˚C", "IHH", "none", "-21.5", "0.2", nullptr, 1, -21.5 + K,
     " error: maximum temperature = 0.1 ˚C"},
    {"ice above 0 ˚C with sylvite", "SI", "none", "0.5", "-15", nullptr, 2, -15 + K,
     " error: maximum temperature = 0 ˚C"},
    {"sylvite above 770 ˚C", "SI", "none", "-15", "771", nullptr, 2, -15 + K,
     " error: maximum temperature = 770 ˚C"},
    {"sylvite above 770 ˚C with hydrohalite", "HHS", "none", "-10", "771", nullptr, 3, -10 + K,
     " error: maximum temperature = 770 ˚C"},
    {"hydrohalite above +0.1 ˚C with sylvite", "HHS", "none", "1", "-10", nullptr, 3, -10 + K,
     " error: maximum temperature = 0.1 ˚C"},
    {"halite from hydrohalite above its melting point", "IHH", "HHH", "-21.5", nullptr, "790", 1,
     -21.5 + K, nullptr},
    {"halite last above 800.08 ˚C", "HHS", "HHH", nullptr, "300", "801", 5, 300 + K,
     " error: maximum temperature = 800.08 ˚C"},
    {"sylvite last above 772.33 ˚C", "HHS", "HHH", nullptr, "773", "300", 5, 300 + K,
     " error: maximum temperature = 772.33 ˚C"},
    {"bulk salinity above 100 %", "HHS", "HHH", nullptr, "495", "760", 5, 495 + K,
     " error: mass calculation exceeds 100%"},
};

// Every case must show " - " in all six final cells and both solid cells, while the cotectic cells
// still show numbers.
TEST_F(SalH2ONaClKClTest, ErrorsWithholdTheFinalResultsAndKeepTheCotectic) {
    // Halite grown from hydrohalite melts at most where pure hydrohalite's NaCl does.
    const Globals::Checked haliteMax = Globals::FPD_Sterner88_Checked(3, kHydrohalite, 0.0);
    ASSERT_TRUE(haliteMax.ok);
    // 788.47 K minus 273.15 gives 515.32 ˚C, in line with the " error: maximum temperature =
    // 515.3182 ˚C" expected in BoundaryTemperaturesTakeTheirStatedSide.
    EXPECT_NEAR(haliteMax.value, 788.47, 0.01);
    const std::string haliteMessage =
        " error: maximum temperature = " + fw::Str(haliteMax.value - 273.15) + " ˚C";

    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        auto* w = SalH2ONaClKCl();
        setUp(w, c.assemblage, c.peritectic, c.e1, c.e2, c.e3);
        click(w, "calculate");
        EXPECT_EQ(shown(w), expectedError(c.cot, c.Tc, c.message ? c.message : haliteMessage));
        fw::CloseAllWindows();
    }
}

// A failing tie line must withhold the results. A later valid press on the same window must bring
// numbers back.
TEST_F(SalH2ONaClKClTest, ATieLineThatMissesTheLiquidusGivesNoBulkComposition) {
    // Sylvite last at 760 ˚C after a halite + sylvite cotectic at 400 ˚C: the line from the
    // cotectic liquid to the sylvite solid never meets the 760 ˚C sylvite liquidus.
    const double Tc = 400 + K;
    const double W = Globals::MassCotectic_Bodnar89(5, Tc);
    const double r = Globals::MassRatioCotectic_Bodnar89(5, W);
    // ASSERT so that the window check below really covers a tie line the library cannot converge.
    ASSERT_FALSE(Globals::FinalRatio_Bodnar89_Checked(4, 760 + K, r, W, solvus(4, Tc), 100.0).ok);

    auto* w = SalH2ONaClKCl();
    setUp(w, "HHS", "HHH", nullptr, "760", "400");
    click(w, "calculate");
    EXPECT_EQ(shown(w),
              expectedError(5, Tc, " error: no bulk composition at this final temperature"));

    // A good press afterwards shows numbers again.
    type(w, "dataEntry2", "450");
    type(w, "dataEntry3", "200");
    click(w, "calculate");
    EXPECT_EQ(shown(w), expectedChain({5, 200 + K, 4, 450 + K, kSylviteLimb200, 100.0}, ""));
}

// The assemblage is asked for first, even when a peritectic choice is made. SI with HHH is
// rejected as a combination, not through its entries.
TEST_F(SalH2ONaClKClTest, ChoicesWithoutACalculationShowNoNumbers) {
    struct NoPath {
        const char* assemblage;
        const char* peritectic;
        const char* message;
    };
    // Entries are typed after the radios in every case, so the message can only come from the
    // choices.
    const NoPath cases[] = {
        {nullptr, nullptr, "choose the remaining solids at T(eutectic)"},
        {nullptr, "none", "choose the remaining solids at T(eutectic)"},
        {"IHH", nullptr, "choose a peritectic phase change (or none)"},
        {"HHS", nullptr, "choose a peritectic phase change (or none)"},
        {"SI", nullptr, "choose a peritectic phase change (or none)"},
        {"SI", "HHH", " error: ice + sylvite has no change of hydrohalite to halite"},
    };
    for (const NoPath& c : cases) {
        SCOPED_TRACE(std::string(c.assemblage ? c.assemblage : "-") + " + " +
                     (c.peritectic ? c.peritectic : "-"));
        auto* w = SalH2ONaClKCl();
        setUp(w, c.assemblage, c.peritectic, nullptr, nullptr, nullptr);
        type(w, "dataEntry1", "-10");
        type(w, "dataEntry2", "-20");
        type(w, "dataEntry3", "100");
        click(w, "calculate");
        EXPECT_EQ(shown(w), filled(" - ", c.message));
        fw::CloseAllWindows();
    }
}

// Empty, blank or non-numeric entries all count as missing. When two are missing, one plural
// message names both.
TEST_F(SalH2ONaClKClTest, AMissingTemperatureIsNamedAndNothingIsComputed) {
    struct Missing {
        const char* assemblage;
        const char* peritectic;
        const char* e1;
        const char* e2;
        const char* e3;
        const char* message;
    };
    const Missing cases[] = {
        {"IHH", "none", "", "-5", nullptr, "enter the temperature of ice"},
        {"IHH", "none", "", "", nullptr, "enter the temperatures of ice and hydrohalite"},
        {"SI", "none", "-15", "abc", nullptr, "enter the temperature of sylvite"},
        {"HHS", "none", "-5x", "20", nullptr, "enter the temperature of hydrohalite"},
        // The trajectory entries need no temperature; the halite entry does.
        {"IHH", "HHH", "-21.5", nullptr, nullptr, "enter the temperature of halite"},
        {"HHS", "HHH", nullptr, "", "100", "enter the temperature of sylvite"},
        {"HHS", "HHH", nullptr, "200", " ", "enter the temperature of halite"},
    };
    for (const Missing& c : cases) {
        SCOPED_TRACE(std::string(c.assemblage) + " + " + c.peritectic + ": " + c.message);
        auto* w = SalH2ONaClKCl();
        // Radios first and entries in a second call. nullptr entries keep the placeholder or the
        // emptiness the radios left.
        setUp(w, c.assemblage, c.peritectic, nullptr, nullptr, nullptr);
        setUp(w, nullptr, nullptr, c.e1, c.e2, c.e3);
        click(w, "calculate");
        EXPECT_EQ(shown(w), filled(" - ", c.message));
        fw::CloseAllWindows();
    }
    // Results of an earlier press are replaced, not kept.
    auto* w = SalH2ONaClKCl();
    setUp(w, "IHH", "none", "-10", "-21.5", nullptr);
    click(w, "calculate");
    // Emptying an entry after a good press makes the next press replace all the earlier results
    // with " - ".
    type(w, "dataEntry2", "");
    click(w, "calculate");
    EXPECT_EQ(shown(w), filled(" - ", "enter the temperature of hydrohalite"));
}

// A number that is no temperature, not finite or at or below absolute zero, is taken like no
// number: the press computes nothing from it, says so, and writes no shared state.
TEST_F(SalH2ONaClKClTest, ATypedNumberThatIsNoTemperatureIsTakenLikeNone) {
    struct Case {
        const char* assemblage;
        const char* peritectic;
        const char* e1;
        const char* e2;
        const char* e3;
        const char* message;
    };
    // Values at or below absolute zero, and values too large for a double, are rejected. -273.15
    // ˚C itself is already out of range.
    const Case cases[] = {
        {"IHH", "none", "-10", "-1e400", nullptr, "entry out of range: temperature of hydrohalite"},
        {"IHH", "none", "1e400", "-21.5", nullptr, "entry out of range: temperature of ice"},
        {"SI", "none", "-300", "-273.15", nullptr,
         "entry out of range: temperatures of ice and sylvite"},
        {"HHS", "none", "-5", "-273.16", nullptr, "entry out of range: temperature of sylvite"},
        {"IHH", "HHH", "-21.5", nullptr, "1e400", "entry out of range: temperature of halite"},
        {"HHS", "HHH", nullptr, "-1E+999", "150", "entry out of range: temperature of sylvite"},
        {"HHS", "HHH", nullptr, "-2.3", "-274", "entry out of range: temperature of halite"},
        // A missing temperature is named first.
        {"IHH", "none", "", "-1e400", nullptr, "enter the temperature of ice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.assemblage) + " + " + c.peritectic + ": " + c.message);
        auto* w = SalH2ONaClKCl();
        // Marked after the window opens, so only what the press writes is compared, not what
        // opening the window writes.
        testsupport::MarkModuleState();
        const std::vector<double> state = testsupport::ModuleState();
        setUp(w, c.assemblage, c.peritectic, c.e1, c.e2, c.e3);
        click(w, "calculate");
        EXPECT_EQ(shown(w), filled(" - ", c.message));
        // Every value must still hold its mark, so a rejected press writes none of the state the
        // windows share.
        EXPECT_EQ(testsupport::ModuleState(), state);
        fw::CloseAllWindows();
    }
    // The results of a press before are replaced, not kept.
    auto* w = SalH2ONaClKCl();
    setUp(w, "IHH", "none", "-10", "-21.5", nullptr);
    click(w, "calculate");
    // Makes sure the earlier press gave numbers, so the " - " below really comes from the
    // out-of-range entry.
    ASSERT_NE(read(w, "Result1"), " - ");
    type(w, "dataEntry2", "-1e400");
    click(w, "calculate");
    EXPECT_EQ(shown(w), filled(" - ", "entry out of range: temperature of hydrohalite"));
}

// Far outside its range a fit can give salt contents that no liquid has. Every cell of such a
// composition shows " - " and the message says why; the other compositions of the press stay.
TEST_F(SalH2ONaClKClTest, ACompositionNoSolutionHasIsNotShown) {
    // finalShown is false in every case below, so the final cells are always blanked as well.
    struct Case {
        const char* name;
        const char* assemblage;
        const char* peritectic;
        const char* e1;
        const char* e2;
        const char* e3;
        Chain chain;
        bool finalShown;
        const char* error;  // nullptr: the results are given
    };
    // Each of these cotectic temperatures also lies outside its line: both facts are said.
    const std::string kBoth = std::string(kWarning) + "; outside the range of the model";
    // The six final-composition cells. The solid ratio cells are left out and keep what the chain
    // or the error gives.
    constexpr const char* kBlank[] = {"Result1", "Result2", "Result1a", "Result2a", "Result1b",
                                      "Result2b"};
    const Case cases[] = {
        // Cotectic KCl 609.75 mass %: no liquid, so no final one reached from it either.
        {"ice + hydrohalite at -100", "IHH", "none", "-60", "-100", nullptr,
         {1, -100 + K, 1, -60 + K, 0.0, 0.0}, false, nullptr},
        // A negative cotectic salinity, and a bulk with negative KCl.
        {"hydrohalite + sylvite at -200", "HHS", "none", "-10", "-200", nullptr,
         {3, -200 + K, 2, -10 + K, 1.0, kHydrohalite}, false, nullptr},
        // The ice surface near 0 K: above 100 mass % of salt.
        {"ice last at -270", "IHH", "none", "-270", "-271", nullptr,
         {1, -271 + K, 1, -270 + K, 0.0, 0.0}, false, nullptr},
        // The more specific error stays the message.
        {"halite + sylvite at 800", "HHS", "HHH", nullptr, "800", "850",
         {5, 800 + K, 3, 850 + K, 0.0, 0.0}, false,
         " error: maximum temperature = 800.08 ˚C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = SalH2ONaClKCl();
        setUp(w, c.assemblage, c.peritectic, c.e1, c.e2, c.e3);
        click(w, "calculate");
        Texts want = c.error ? expectedError(c.chain.cot, c.chain.Tc, c.error)
                             : expectedChain(c.chain, kBoth);
        // In every case the cotectic liquid is itself impossible or out of range, so its two cells
        // show " - ".
        want["Result1c"] = want["Result2c"] = " - ";
        if (!c.finalShown)
            for (const char* name : kBlank) want[name] = " - ";
        EXPECT_EQ(shown(w), want);
        fw::CloseAllWindows();
    }
}

// Return acts as a press of "calculate" and opens no other window.
TEST_F(SalH2ONaClKClTest, ReturnPressesCalculate) {
    auto* w = SalH2ONaClKCl();
    setUp(w, "SI", "none", "-5", "-15", nullptr);
    pressReturn(w);
    EXPECT_EQ(shown(w), expectedChain({2, -15 + K, 1, -5 + K, 0.0, 0.0}, ""));
    // Only the salinity window is open: Return does not trigger one of the note buttons.
    EXPECT_EQ(fw::OpenWindows().size(), 1u);
}

TEST_F(SalH2ONaClKClTest, NoteButtonsOpenTheirWindowsOnce) {
    struct Note {
        const char* button;
        // A std::function with a cast in each lambda, so that the accessors of different classes
        // fit one table.
        std::function<fw::Window*()> open;
        const char* title;
    };
    const Note notes[] = {
        {"clarification1", [] { return static_cast<fw::Window*>(Details1()); }, "Phase Diagram"},
        {"correction1", [] { return static_cast<fw::Window*>(Cor1()); }, "Isotherm Corrections"},
        {"correction2", [] { return static_cast<fw::Window*>(Cor2()); }, "Cotectic Lines Corrections"},
        {"correction3", [] { return static_cast<fw::Window*>(Cor3()); }, "NaCl - KCl Solvus Corrections"},
        {"correction4", [] { return static_cast<fw::Window*>(Cor4()); }, "Tieline Corrections"},
    };
    auto* w = SalH2ONaClKCl();
    setUp(w, "IHH", "none", "-10", "-21.5", nullptr);
    click(w, "calculate");
    // Kept to show that opening and reopening notes leaves the results of the press alone.
    const Texts results = shown(w);
    for (const Note& n : notes) {
        SCOPED_TRACE(n.button);
        const std::size_t before = fw::OpenWindows().size();
        click(w, n.button);
        EXPECT_EQ(fw::OpenWindows().size(), before + 1);
        fw::Window* note = n.open();
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->windowTitle().toStdString(), n.title);
        click(w, n.button);
        EXPECT_EQ(fw::OpenWindows().size(), before + 1);
        // Calling the accessor after the button must return the window the button opened, not a
        // second one.
        EXPECT_EQ(n.open(), note);
    }
    // Neither the results nor the typed entries change when note windows are opened.
    EXPECT_EQ(shown(w), results);
    EXPECT_EQ(read(w, "dataEntry1"), "-10");
}

}  // namespace
