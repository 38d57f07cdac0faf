// The H2O-NaCl temperature window as a user drives it: composition typed in one of three units,
// "calculate" picks the band (ice, hydrohalite, halite) and lists one row per model.
#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"
#include "windows/single_salt/TempH2ONaCl.h"

#include <string>
#include <vector>

using namespace testsupport;

namespace {

// The text the window shows where a row or field has no result.
const char* const kDash = " - ";

// One result line: the temperature text for the "a" control and the citation for the "b" control.
struct Row {
    std::string temperature, citation;
};

// What a row shows for a model's answer in kelvin.
std::string Shown(const Globals::Checked& t) {
    // Unlike the KCl window, this text ends with a space after "˚C"; a failed solve yields the
    // dash alone.
    if (!t.ok) return kDash;
    return fw::Format(t.value - 273.15, t.value < 273.15 ? "-#.##" : "#.##") + " ˚C ";
}
// Wraps an unchecked model result as a successful one.
Globals::Checked Plain(double t) { return {t, true}; }

// The rows the library gives for w mass % NaCl, computed independently of the window.
std::vector<Row> ExpectedRows(double w) {
    using namespace Globals;
    // Up to and including 23.2 mass % is the ice band with four models. The row order must match
    // the window's: FPD_Hall87, FPD_Oakes90_Checked, FPD_Bodnar93, then FPD_Steele2011_Checked
    // with phase 1.
    if (w <= 23.2) {
        return {{Shown(Plain(FPD_Hall87(w, 0.0))), "(Hall et al., 1988)"},
                {Shown(FPD_Oakes90_Checked(w, 0.0)), "(Oakes et al., 1990)"},
                {Shown(Plain(FPD_Bodnar93(w))), "(Bodnar, 1993)"},
                {Shown(FPD_Steele2011_Checked(1, w, 0.0)), "(Steele.. et al., 2011)"}};
    }
    // Above 23.2, phase 2 (hydrohalite) runs up to 26.3 and phase 3 (halite) beyond; 24 gives 2
    // and 30 gives 3. Only two models cover these bands, so rows three and four are expected
    // empty.
    const int phase = w <= 26.3 ? 2 : 3;
    return {{Shown(FPD_Sterner88_Checked(phase, w, 0.0)), "(Sterner et al., 1988)"},
            {Shown(FPD_Steele2011_Checked(phase, w, 0.0)), "(Steele.. et al., 2011)"},
            {"", ""},
            {"", ""}};
}

// Builds the control names Result1a through Result4b and checks all four rows, so `rows` must hold
// at least four entries.
void ExpectRows(fw::Window* w, const std::vector<Row>& rows) {
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(read(w, "Result" + n + "a"), rows[i].temperature) << "row " << n;
        EXPECT_EQ(read(w, "Result" + n + "b"), rows[i].citation) << "row " << n;
    }
}

class TempH2ONaClTest : public WindowTest {};

// A fresh window shows only design texts and four empty rows, with Mass on and the size 480 by
// 455.
TEST_F(TempH2ONaClTest, OpensWithTheDesignTextsOnly) {
    auto* w = TempH2ONaCl();
    EXPECT_EQ(w->windowTitle().toStdString(), "Temperature: H2O - NaCl");
    const std::pair<const char*, const char*> texts[] = {
        {"Tm", "Composition NaCl"},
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
    for (const auto& [name, text] : texts) EXPECT_EQ(read(w, name), text) << name;
    for (const char* name : {"dataEntry1", "massNaCl", "asNaCl", "molNaCl", "DisPhase2"})
        EXPECT_EQ(read(w, name), "") << name;
    ExpectRows(w, {{"", ""}, {"", ""}, {"", ""}, {"", ""}});
    EXPECT_TRUE(isOn(w, "Mass"));
    EXPECT_FALSE(isOn(w, "Mole"));
    EXPECT_FALSE(isOn(w, "Molality"));
    EXPECT_EQ(w->width(), 480);
    EXPECT_EQ(w->height(), 455);
}

// Cases bracket both band edges, 23.2/23.21 and 26.3/26.31. Rows are recomputed from the mass %
// the window stored in MASSnumber(1), so "as %" and molality entries are checked through their
// converted value.
TEST_F(TempH2ONaClTest, BandsAndRowsMatchTheLibrary) {
    struct Case {
        const char* unit;
        const char* typed;
        const char* phase;
    };
    const Case cases[] = {
        {"Mass", "0", "Ice"},
        {"Mass", "10", "Ice"},          {"Mass", "23.2", "Ice"},
        {"Mass", "23.21", "Hydrohalite"}, {"Mass", "24", "Hydrohalite"},
        {"Mass", "26.3", "Hydrohalite"}, {"Mass", "26.31", "Halite"},
        {"Mass", "30", "Halite"},       {"Mass", "100", "Halite"},  // pure salt
        {"Mole", "5", "Ice"},           {"Mole", "10", "Halite"},
        {"Molality", "1", "Ice"},       {"Molality", "5.5", "Hydrohalite"},
    };
    auto* w = TempH2ONaCl();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " \"" + c.typed + "\"");
        click(w, c.unit);
        type(w, "dataEntry1", c.typed);
        click(w, "calculate");
        EXPECT_EQ(read(w, "DisPhase2"), c.phase);
        ExpectRows(w, ExpectedRows(Globals::MASSnumber(1)));
    }
}

// Fixed texts pin the rounding: 266.532 K minus 273.15 is -6.618, shown as "-6.62 ˚C ". Row two is
// not pinned at 10 mass %.
TEST_F(TempH2ONaClTest, KnownTemperatures) {
    auto* w = TempH2ONaCl();
    // 10 mass %: Hall 266.532 K, Bodnar 266.536 K, Steele-MacInnis 266.693 K.
    type(w, "dataEntry1", "10");
    click(w, "calculate");
    EXPECT_EQ(read(w, "Result1a"), "-6.62 ˚C ");
    EXPECT_EQ(read(w, "Result3a"), "-6.61 ˚C ");
    EXPECT_EQ(read(w, "Result4a"), "-6.46 ˚C ");
    // No salt: every model gives 273.15 K, shown with "#.##".
    type(w, "dataEntry1", "0");
    click(w, "calculate");
    ExpectRows(w, {{"0.00 ˚C ", "(Hall et al., 1988)"},
                   {"0.00 ˚C ", "(Oakes et al., 1990)"},
                   {"0.00 ˚C ", "(Bodnar, 1993)"},
                   {"0.00 ˚C ", "(Steele.. et al., 2011)"}});
    // 24 mass %: Steele-MacInnis hydrohalite at 255.713 K.
    type(w, "dataEntry1", "24");
    click(w, "calculate");
    // 255.713 K minus 273.15 is -17.437, which shows as "-17.44 ˚C ".
    EXPECT_EQ(read(w, "Result2a"), "-17.44 ˚C ");
}

// A failed solve in one row keeps the band and that row's citation and blanks only its
// temperature.
TEST_F(TempH2ONaClTest, FailedSolveShowsNoTemperature) {
    // The hydrohalite surface of Steele-MacInnis does not reach 26.3 mass % NaCl.
    ASSERT_FALSE(Globals::FPD_Steele2011_Checked(2, 26.3, 0.0).ok);
    auto* w = TempH2ONaCl();
    type(w, "dataEntry1", "26.3");
    click(w, "calculate");
    EXPECT_EQ(read(w, "DisPhase2"), "Hydrohalite");
    EXPECT_EQ(read(w, "Result2a"), kDash);
    EXPECT_EQ(read(w, "Result2b"), "(Steele.. et al., 2011)");
}

// The assert checks that row four was filled by the ice result first; the halite result must then
// blank rows three and four.
TEST_F(TempH2ONaClTest, HigherBandEmptiesRowsThreeAndFour) {
    auto* w = TempH2ONaCl();
    type(w, "dataEntry1", "10");
    click(w, "calculate");
    ASSERT_EQ(read(w, "Result4b"), "(Steele.. et al., 2011)");
    type(w, "dataEntry1", "30");
    click(w, "calculate");
    EXPECT_EQ(read(w, "DisPhase2"), "Halite");
    ExpectRows(w, ExpectedRows(30));
}

// Return runs the same calculation as the calculate button.
TEST_F(TempH2ONaClTest, ReturnPressesCalculate) {
    auto* w = TempH2ONaCl();
    type(w, "dataEntry1", "15");
    pressReturn(w);
    EXPECT_EQ(read(w, "DisPhase2"), "Ice");
    ExpectRows(w, ExpectedRows(15));
}

// After a successful calculate, each unit radio relabels the entry, clears the entry, fields and
// all four rows, and leaves MASSnumber(1) as stored.
TEST_F(TempH2ONaClTest, UnitRadiosSetTheLabelAndEmptyTheWindow) {
    const std::pair<const char*, const char*> units[] = {
        {"Molality", "mole / kg H2O"}, {"Mole", "as %"}, {"Mass", "mass %"}};
    auto* w = TempH2ONaCl();
    for (const auto& [radio, label] : units) {
        SCOPED_TRACE(radio);
        type(w, "dataEntry1", "10");
        click(w, "calculate");
        const double stored = Globals::MASSnumber(1);
        click(w, radio);
        EXPECT_TRUE(isOn(w, radio));
        EXPECT_EQ(read(w, "StaticText1"), label);
        for (const char* name : {"dataEntry1", "massNaCl", "asNaCl", "molNaCl", "DisPhase2"})
            EXPECT_EQ(read(w, name), "") << name;
        ExpectRows(w, {{"", ""}, {"", ""}, {"", ""}, {"", ""}});
        EXPECT_EQ(Globals::MASSnumber(1), stored);
    }
}

// The window computes from its own entry, never from a composition it does not show.
TEST_F(TempH2ONaClTest, CalculateUsesOnlyItsOwnEntry) {
    auto* w = TempH2ONaCl();
    // Nothing typed yet, or the entry emptied by a unit change: no result.
    click(w, "calculate");
    EXPECT_EQ(read(w, "DisPhase2"), kDash);
    ExpectRows(w, {{kDash, "enter a composition"}, {"", ""}, {"", ""}, {"", ""}});
    type(w, "dataEntry1", "10");
    click(w, "Molality");
    // The radio click emptied the typed 10, so calculate gives the same prompt as before anything
    // was typed.
    click(w, "calculate");
    ExpectRows(w, {{kDash, "enter a composition"}, {"", ""}, {"", ""}, {"", ""}});
    EXPECT_EQ(Globals::MASSnumber(1), 10.0);  // still what was typed, nothing new stored

    // Another temperature window stores a different NaCl content after the edit here.
    click(w, "Mass");
    type(w, "dataEntry1", "10");
    // The shared value is overwritten after typing; the rows still follow the typed 10, and
    // calculate stores 10 again.
    Globals::MASSnumber(1) = 30;
    click(w, "calculate");
    EXPECT_EQ(read(w, "DisPhase2"), "Ice");
    ExpectRows(w, ExpectedRows(10));
    EXPECT_EQ(Globals::MASSnumber(1), 10.0);

    // Text that is no number.
    type(w, "dataEntry1", "ten");
    click(w, "calculate");
    EXPECT_EQ(read(w, "DisPhase2"), kDash);
    ExpectRows(w, {{kDash, "enter a composition"}, {"", ""}, {"", ""}, {"", ""}});
}

// Each case first computes 10 mass % to get a full ice result. The bad unit entry must then
// replace it with the out-of-range message in row one and empty the other rows.
TEST_F(TempH2ONaClTest, NoMassPercentNoResult) {
    struct Case {
        const char* unit;
        const char* typed;
    };
    // 100 "as %" or more, or a molality at or below -17.1 mol/kg, gives no mass %.
    const Case cases[] = {{"Mole", "100"}, {"Mole", "120"}, {"Molality", "-20"}};
    auto* w = TempH2ONaCl();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " \"" + c.typed + "\"");
        click(w, "Mass");
        type(w, "dataEntry1", "10");
        click(w, "calculate");  // a full ice result to be replaced
        click(w, c.unit);
        type(w, "dataEntry1", c.typed);
        // The converted mass % shows the dash as soon as the text is typed, before calculate.
        EXPECT_EQ(read(w, "massNaCl"), kDash);
        click(w, "calculate");
        EXPECT_EQ(read(w, "DisPhase2"), kDash);
        ExpectRows(w, {{kDash, "entry out of range"}, {"", ""}, {"", ""}, {"", ""}});
    }
}

// The data window is named Data1.Data1. A second click reuses it, exactly two windows are open,
// and this window stays visible.
TEST_F(TempH2ONaClTest, DataOpensOneDataWindow) {
    auto* w = TempH2ONaCl();
    click(w, "data");
    fw::Window* data = fw::ImplicitWindow("Data1.Data1");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    click(w, "data");
    EXPECT_EQ(fw::ImplicitWindow("Data1.Data1"), data);
    EXPECT_EQ(fw::OpenWindows().size(), 2u);
    EXPECT_TRUE(w->isVisible());
}

// While the window is open, the accessor returns the same instance instead of building a new one,
// so typed text survives.
TEST_F(TempH2ONaClTest, AccessorReturnsTheOpenWindow) {
    auto* w = TempH2ONaCl();
    type(w, "dataEntry1", "12");
    EXPECT_EQ(TempH2ONaCl(), w);
    EXPECT_EQ(read(TempH2ONaCl(), "dataEntry1"), "12");
}

}  // namespace
