// The H2O-KCl temperature window as a user drives it: composition typed in one of three units,
// "calculate" picks ice or sylvite and shows that model's dissolution temperature.
#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"
#include "windows/single_salt/TempH2OKCl.h"

#include <string>

using namespace testsupport;

namespace {

// The text the window shows in place of a result; comparing against it proves a case produced no
// temperature.
const char* const kDash = " - ";

std::string Shown(const Globals::Checked& t) {
    if (!t.ok) return kDash;
    return fw::Format(t.value - 273.15, t.value < 273.15 ? "-#.##" : "#.##") + " ˚C";
}

class TempH2OKClTest : public WindowTest {};

// A fresh window shows only the design's static texts: every computed field is empty, the mass %
// radio is on, and the size is 477 by 395.
TEST_F(TempH2OKClTest, OpensWithTheDesignTextsOnly) {
    auto* w = TempH2OKCl();
    EXPECT_EQ(w->windowTitle().toStdString(), "Temperature: H2O - KCl");
    const std::pair<const char*, const char*> texts[] = {
        {"Tm", "Composition KCl"},
        {"StaticText1", "mass %"},
        {"Mass", "mass %"},
        {"Mole", "as %"},
        {"Molality", "molality"},
        {"calculate", "calculate"},
        {"Tm1", "Dissolution Temperature:"},
        {"StaticText2", "as % = amount-of-substance percentage (\"mole\" percentage)"},
        {"DisPhase1", "Dissolving phase:"},
        {"StaticText3", "molality"},
        {"StaticText4", "mass %"},
        {"StaticText5", "as %"},
        {"data", "data"},
    };
    // The control name goes into the failure message so a mismatch says which control differed.
    for (const auto& [name, text] : texts) EXPECT_EQ(read(w, name), text) << name;
    for (const char* name :
         {"dataEntry1", "massKCl", "asKCl", "molKCl", "DisPhase2", "Result1a", "Result1b"})
        EXPECT_EQ(read(w, name), "") << name;
    EXPECT_TRUE(isOn(w, "Mass"));
    EXPECT_FALSE(isOn(w, "Mole"));
    EXPECT_FALSE(isOn(w, "Molality"));
    EXPECT_EQ(w->width(), 477);
    EXPECT_EQ(w->height(), 395);
}

// Each case picks a unit, types a composition and presses calculate. The expected phase,
// temperature and citation are recomputed from the library using the KCl mass % the window stored
// in MASSnumber(2), so conversion from "as %" and molality is checked through the stored value.
TEST_F(TempH2OKClTest, IceOrSylviteMatchesTheLibrary) {
    struct Case {
        const char* unit;
        const char* typed;
        bool sylvite;
        const char* shown;  // the known temperature text, or nullptr
    };
    // The cases straddle the switch from ice at 19.6 to sylvite at 19.61 mass %, include 0 and
    // 100, and reach both phases from the other two units as well.
    const Case cases[] = {
        {"Mass", "10", false, "-4.82 ˚C"},  // 268.33 K
        {"Mass", "0", false, "0.00 ˚C"},
        {"Mass", "19.6", false, "-10.69 ˚C"},
        {"Mass", "19.61", true, nullptr},
        {"Mass", "25", true, nullptr},
        {"Mass", "40", true, nullptr},
        {"Mass", "100", true, nullptr},  // pure salt
        {"Mole", "5", false, nullptr},  // 17.889 mass %
        {"Mole", "8", true, nullptr},   // 26.5 mass %
        {"Molality", "1", false, nullptr},
        {"Molality", "4", true, nullptr},
    };
    auto* w = TempH2OKCl();
    for (const Case& c : cases) {
        // The unit and typed text label any failure inside the loop.
        SCOPED_TRACE(std::string(c.unit) + " \"" + c.typed + "\"");
        click(w, c.unit);
        type(w, "dataEntry1", c.typed);
        click(w, "calculate");
        // Read after calculate, so this is the mass % the window just stored for this entry.
        const double kcl = Globals::MASSnumber(2);
        if (c.sylvite) {
            EXPECT_EQ(read(w, "DisPhase2"), "Sylvite");
            EXPECT_EQ(read(w, "Result1a"), Shown(Globals::FPD_Sterner88_Checked(4, 0.0, kcl)));
            EXPECT_EQ(read(w, "Result1b"), "(Sterner et al., 1988)");
        } else {
            EXPECT_EQ(read(w, "DisPhase2"), "Ice");
            // FPD_Hall87 returns a plain double, so it is wrapped as a successful Checked for
            // Shown.
            EXPECT_EQ(read(w, "Result1a"), Shown({Globals::FPD_Hall87(0.0, kcl), true}));
            EXPECT_EQ(read(w, "Result1b"), "(Hall et al., 1988)");
        }
        if (c.shown) {
            EXPECT_EQ(read(w, "Result1a"), c.shown);
        }
        // None of these compositions may fail: each must yield a temperature.
        EXPECT_NE(read(w, "Result1a"), kDash);
        // Pressing again without an edit writes the same texts.
        const std::string shown = read(w, "Result1a");
        // Return runs calculate again on the unchanged entry, which must rewrite the same text
        // rather than clear or alter it.
        pressReturn(w);
        EXPECT_EQ(read(w, "Result1a"), shown);
    }
}

// 200 mass % is rejected by the composition check before any model runs. The phase and temperature
// show the dash, and the citation field carries the out-of-range message.
TEST_F(TempH2OKClTest, NoTemperatureWhereTheSolveFails) {
    // The sylvite solve of Sterner et al. finds no temperature for 200 mass % KCl, which is no
    // composition in the first place: the window refuses it before any solve.
    ASSERT_FALSE(Globals::FPD_Sterner88_Checked(4, 0.0, 200).ok);
    auto* w = TempH2OKCl();
    type(w, "dataEntry1", "200");
    click(w, "calculate");
    EXPECT_EQ(read(w, "DisPhase2"), kDash);
    EXPECT_EQ(read(w, "Result1a"), kDash);
    EXPECT_EQ(read(w, "Result1b"), "entry out of range");
}

// After a successful calculate at 10, each unit radio relabels the entry and clears the entry and
// every result. It leaves the stored KCl mass % untouched. The order ends on Mass, so the window
// finishes at its default unit.
TEST_F(TempH2OKClTest, UnitRadiosSetTheLabelAndEmptyTheWindow) {
    const std::pair<const char*, const char*> units[] = {
        {"Molality", "mole / kg H2O"}, {"Mole", "as %"}, {"Mass", "mass %"}};
    auto* w = TempH2OKCl();
    for (const auto& [radio, label] : units) {
        SCOPED_TRACE(radio);
        type(w, "dataEntry1", "10");
        click(w, "calculate");
        const double stored = Globals::MASSnumber(2);
        click(w, radio);
        EXPECT_TRUE(isOn(w, radio));
        EXPECT_EQ(read(w, "StaticText1"), label);
        for (const char* name :
             {"dataEntry1", "massKCl", "asKCl", "molKCl", "DisPhase2", "Result1a", "Result1b"})
            EXPECT_EQ(read(w, name), "") << name;
        EXPECT_EQ(Globals::MASSnumber(2), stored);
    }
}

// The window computes from its own entry, never from a composition it does not show.
TEST_F(TempH2OKClTest, CalculateUsesOnlyItsOwnEntry) {
    auto* w = TempH2OKCl();
    click(w, "calculate");
    EXPECT_EQ(read(w, "DisPhase2"), kDash);
    EXPECT_EQ(read(w, "Result1a"), kDash);
    EXPECT_EQ(read(w, "Result1b"), "enter a composition");

    // A KCl content stored by another window after the edit here.
    type(w, "dataEntry1", "10");
    // The shared value is overwritten after typing, yet 10 mass % still gives ice at -4.82 ˚C; 30
    // would have given sylvite, so the window rereads its own entry.
    Globals::MASSnumber(2) = 30;
    click(w, "calculate");
    EXPECT_EQ(read(w, "DisPhase2"), "Ice");
    EXPECT_EQ(read(w, "Result1a"), "-4.82 ˚C");

    // The entry emptied by a unit change.
    click(w, "Mole");
    // The unit change emptied the entry, so calculate asks for input again. MASSnumber(2) keeps
    // the 10 written by the previous calculate, which replaced the 30.
    click(w, "calculate");
    EXPECT_EQ(read(w, "Result1a"), kDash);
    EXPECT_EQ(read(w, "Result1b"), "enter a composition");
    EXPECT_EQ(Globals::MASSnumber(2), 10.0);

    // Text that is no number is treated like an empty entry, not as out of range.
    type(w, "dataEntry1", "x");
    click(w, "calculate");
    EXPECT_EQ(read(w, "DisPhase2"), kDash);
    EXPECT_EQ(read(w, "Result1b"), "enter a composition");
}

// Each case first computes 10 mass % so there is a full result to replace. The converted mass %
// already shows the dash after typing; calculate then gives dashes and the out-of-range message.
TEST_F(TempH2OKClTest, NoMassPercentNoResult) {
    struct Case {
        const char* unit;
        const char* typed;
    };
    // 100 "as %" or more, or a molality at or below -13.41 mol/kg, gives no mass %.
    const Case cases[] = {{"Mole", "100"}, {"Mole", "150"}, {"Molality", "-13.5"}};
    auto* w = TempH2OKCl();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " \"" + c.typed + "\"");
        click(w, "Mass");
        type(w, "dataEntry1", "10");
        click(w, "calculate");
        click(w, c.unit);
        type(w, "dataEntry1", c.typed);
        EXPECT_EQ(read(w, "massKCl"), kDash);
        click(w, "calculate");
        EXPECT_EQ(read(w, "DisPhase2"), kDash);
        EXPECT_EQ(read(w, "Result1a"), kDash);
        EXPECT_EQ(read(w, "Result1b"), "entry out of range");
    }
}

// The data button opens the window named Data3.Data3. A second click reuses it, so exactly two
// windows stay open: this one and the data window.
TEST_F(TempH2OKClTest, DataOpensOneDataWindow) {
    auto* w = TempH2OKCl();
    click(w, "data");
    fw::Window* data = fw::ImplicitWindow("Data3.Data3");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    click(w, "data");
    EXPECT_EQ(fw::ImplicitWindow("Data3.Data3"), data);
    EXPECT_EQ(fw::OpenWindows().size(), 2u);
}

// After close, the accessor builds a new window from its design: Mass is on again and the entries
// typed before are gone.
TEST_F(TempH2OKClTest, ReopenedAfterCloseIsFresh) {
    auto* w = TempH2OKCl();
    click(w, "Molality");
    type(w, "dataEntry1", "2");
    w->close();
    auto* again = TempH2OKCl();
    EXPECT_TRUE(isOn(again, "Mass"));
    EXPECT_EQ(read(again, "dataEntry1"), "");
    EXPECT_EQ(read(again, "molKCl"), "");
}

}  // namespace
