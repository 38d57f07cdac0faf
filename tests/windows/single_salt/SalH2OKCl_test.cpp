// The H2O-KCl salinity window driven as a user would.
#include "windows/single_salt/SalH2OKCl.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"
#include "windows/single_salt/Data3.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using testsupport::click;
using testsupport::isOn;
using testsupport::pressReturn;
using testsupport::read;
using testsupport::type;

namespace {

// Adds nothing to testsupport::WindowTest; the helpers are imported one by one instead of as the
// whole namespace.
class SalH2OKClTest : public testsupport::WindowTest {};

// The window's single result row; the defaulted == lets EXPECT_EQ compare all three texts at once,
// and Row{} is the all-empty row of a fresh or reset window.
struct Row {
    std::string mass, molality, citation;
    bool operator==(const Row&) const = default;
};

// Lets gtest print a mismatching Row as its three texts.
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{" << r.mass << " | " << r.molality << " | " << r.citation << "}";
}

Row shown(fw::Window* w) {
    return {read(w, "Result1"), read(w, "Result1a"), read(w, "Result1b")};
}

// What the row must show for a phase at T (kelvin), from the library itself: the mass % when it
// is a composition (0 to 100), the molality only while water is left.
Row expected(const char* phase, double T) {
    // Ice uses the Hall fit and sylvite the Sterner fit with code 4, both at mass ratio 0.0,
    // matching the calls the window's row is checked against.
    const bool ice = std::string(phase) == "Ice";
    const double w = ice ? Globals::Mass_Hall87(T, 0.0) : Globals::Mass_Sterner88(4, T, 0.0);
    // Mass % is shown from 0 to 100 inclusive, but molality only below 100, because 100 % leaves
    // no water to divide by; e.g. the 800 ˚C sylvite value 100.456 gives " - " in both.
    return {w >= 0 && w <= 100 ? fw::Str(w) : " - ",
            w >= 0 && w < 100 ? fw::Str(Globals::Molality(2, w, 100 - w)) : " - ",
            ice ? "(Hall et al., 1988)" : "(Sterner et al., 1988)"};
}

// Fixed captions, default radios and an empty row; unlike the NaCl window, this one has no clear
// button.
TEST_F(SalH2OKClTest, OpensAsDesigned) {
    auto* w = SalH2OKCl();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "Salinity: H2O - KCl");
    EXPECT_TRUE(isOn(w, "Ice"));
    EXPECT_FALSE(isOn(w, "Sylvite"));
    EXPECT_TRUE(isOn(w, "Celsius"));
    EXPECT_FALSE(isOn(w, "Kelvin"));
    const std::map<std::string, std::string> fixed = {
        {"FluidSystem", "Dissolving Phase"}, {"Ice", "Ice"}, {"Sylvite", "Sylvite"},
        {"Tm", "Dissolution Temperature"}, {"Kelvin", "in K"}, {"Celsius", "in ˚C"},
        {"dataEntry1", ""}, {"StaticText1", "˚Celsius"}, {"Limits", "Limits:"},
        {"Limits1", "0 to -10.7 ˚C"}, {"Temperature111", "mass%"},
        {"Temperature112", "molality (mole/kg)"}, {"calculate", "calculate"}, {"data", "data"}};
    for (const auto& [name, text] : fixed) EXPECT_EQ(read(w, name), text) << name;
    EXPECT_EQ(shown(w), Row{});
    EXPECT_FALSE(w->hasControl("clearALL"));
    // Asking again while the window is open returns the same window, not a second one.
    EXPECT_EQ(SalH2OKCl(), w);
}

TEST_F(SalH2OKClTest, CalculateShowsTheModelOfThePhase) {
    struct Case {
        const char* phase;
        const char* unit;
        const char* entry;
        double kelvin;
    };
    const Case cases[] = {
        {"Ice", "Celsius", "-5", 268.15},
        {"Ice", "Kelvin", "268.15", 268.15},
        {"Ice", "Celsius", "-10.7", 262.45},
        {"Ice", "Celsius", "10", 283.15},        // above the ice field: a negative salinity, " - "
        {"Sylvite", "Celsius", "0", 273.15},
        {"Sylvite", "Celsius", "100", 373.15},
        {"Sylvite", "Kelvin", "573.15", 573.15},
        {"Sylvite", "Celsius", "800", 1073.15},  // beyond 100 mass %: no composition, " - "
    };
    // Each case gets a fresh window, closed at the end, so the radios and unit left by one case
    // cannot shape the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phase) + " " + c.unit + " " + c.entry);
        auto* w = SalH2OKCl();
        click(w, c.phase);
        click(w, c.unit);
        type(w, "dataEntry1", c.entry);
        click(w, "calculate");
        EXPECT_EQ(shown(w), expected(c.phase, c.kelvin));
        // Pressing calculate again must write the same row and leave the typed entry untouched.
        click(w, "calculate");
        EXPECT_EQ(shown(w), expected(c.phase, c.kelvin));
        EXPECT_EQ(read(w, "dataEntry1"), c.entry);
        fw::CloseAllWindows();
    }
}

TEST_F(SalH2OKClTest, RowMatchesThePublishedModelValues) {
    struct Anchor {
        const char* phase;
        const char* celsius;
        const char* label;
        double value;
        double tolerance;
    };
    const Anchor anchors[] = {
        {"Ice", "-10", "Result1", 18.624, 1e-3},  // pure KCl (mass ratio 0)
        {"Sylvite", "0", "Result1", 21.88644809, 1e-5},
        {"Sylvite", "-23.15", "Result1", 16.624, 1e-3},
        {"Sylvite", "100", "Result1", 35.857, 1e-3},
    };
    // One window serves all anchors: clicking the phase radio each time empties the entry, so
    // every anchor types into a clean field.
    auto* w = SalH2OKCl();
    for (const Anchor& a : anchors) {
        SCOPED_TRACE(std::string(a.phase) + " " + a.celsius + " " + a.label);
        click(w, a.phase);
        type(w, "dataEntry1", a.celsius);
        click(w, "calculate");
        EXPECT_NEAR(fw::Val(read(w, a.label)), a.value, a.tolerance);
    }
    // At 800 ˚C the sylvite fit gives 100.456 mass %, more salt than the whole solution.
    ASSERT_NEAR(Globals::Mass_Sterner88(4, 1073.15, 0.0), 100.456, 1e-3);
    // Sylvite is still selected from the last anchor.
    type(w, "dataEntry1", "800");
    click(w, "calculate");
    EXPECT_EQ(shown(w), (Row{" - ", " - ", "(Sterner et al., 1988)"}));
}

// -5 ˚C and 268.15 K are the same temperature, so switching unit and retyping must reproduce the
// row exactly.
TEST_F(SalH2OKClTest, SameTemperatureInEitherUnitShowsTheSameRow) {
    auto* w = SalH2OKCl();
    type(w, "dataEntry1", "-5");
    click(w, "calculate");
    const Row celsius = shown(w);
    click(w, "Kelvin");
    type(w, "dataEntry1", "268.15");
    click(w, "calculate");
    EXPECT_EQ(shown(w), celsius);
}

// Trailing text as in "-5 C" or an unfinished exponent such as "1e" counts as no number, like an
// empty entry or letters; a valid calculation first proves that the message replaces an earlier
// result.
TEST_F(SalH2OKClTest, EntryWithoutNumberComputesNothing) {
    for (const char* phase : {"Ice", "Sylvite"}) {
        for (const char* entry : {"", "abc", "-5 C", "1e"}) {
            SCOPED_TRACE(std::string(phase) + " '" + entry + "'");
            auto* w = SalH2OKCl();
            click(w, phase);
            type(w, "dataEntry1", "-5");
            click(w, "calculate");
            type(w, "dataEntry1", entry);
            click(w, "calculate");
            EXPECT_EQ(shown(w), (Row{" - ", " - ", "enter a temperature"}));
            // The message fits the citation column as designed, without widening it.
            EXPECT_EQ(w->control("Result1b")->width(), 120);
            fw::CloseAllWindows();
        }
    }
}

TEST_F(SalH2OKClTest, UnitRadiosRelabelTheEntryAndEmptyTheRow) {
    auto* w = SalH2OKCl();
    click(w, "Sylvite");
    type(w, "dataEntry1", "300");
    click(w, "calculate");
    ASSERT_EQ(shown(w), expected("Sylvite", 573.15));
    // The same text now means 300 K: the row of 300 ˚C must not stand beside it.
    click(w, "Kelvin");
    EXPECT_EQ(read(w, "StaticText1"), "Kelvin");
    EXPECT_EQ(read(w, "dataEntry1"), "300");
    EXPECT_EQ(shown(w), Row{});
    click(w, "calculate");
    // Calculating now uses 300 K, not 573.15 K.
    EXPECT_EQ(shown(w), expected("Sylvite", 300));
    click(w, "Celsius");
    EXPECT_EQ(read(w, "StaticText1"), "˚Celsius");
    EXPECT_EQ(shown(w), Row{});
}

// Each switch starts from a row calculated in kelvin; the last pair clicks the radio that is
// already on, which must still empty the entry and the row while the unit stays kelvin.
TEST_F(SalH2OKClTest, PhaseRadioEmptiesEntryAndRow) {
    struct Switch {
        const char* phase;
        const char* limits;
    };
    const Switch switches[] = {{"Sylvite", "-10.7 to 770 ˚C"},
                               {"Ice", "0 to -10.7 ˚C"},
                               {"Ice", "0 to -10.7 ˚C"}};  // clicking the radio that is on
    auto* w = SalH2OKCl();
    click(w, "Kelvin");
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.phase);
        type(w, "dataEntry1", "268.15");
        click(w, "calculate");
        ASSERT_NE(read(w, "Result1"), "");
        click(w, s.phase);
        EXPECT_TRUE(isOn(w, s.phase));
        EXPECT_EQ(read(w, "Limits1"), s.limits);
        EXPECT_EQ(read(w, "dataEntry1"), "");
        EXPECT_EQ(shown(w), Row{});
        EXPECT_TRUE(isOn(w, "Kelvin"));
        EXPECT_EQ(read(w, "StaticText1"), "Kelvin");
    }
}

// Return in the entry calculates like the button: 25 ˚C is 298.15 K.
TEST_F(SalH2OKClTest, ReturnCalculates) {
    auto* w = SalH2OKCl();
    click(w, "Sylvite");
    type(w, "dataEntry1", "25");
    pressReturn(w);
    EXPECT_EQ(shown(w), expected("Sylvite", 298.15));
}

// The data button opens the KCl data window, found by class name, and not the NaCl one; a second
// press reuses that window, and neither press touches the result row.
TEST_F(SalH2OKClTest, DataOpensTheKClDataWindow) {
    auto* w = SalH2OKCl();
    type(w, "dataEntry1", "-5");
    click(w, "calculate");
    const Row before = shown(w);
    click(w, "data");
    fw::Window* data = fw::ImplicitWindow("Data3.Data3");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    EXPECT_EQ(read(data, "StaticText2"), "System H2O - KCl");
    EXPECT_EQ(fw::ImplicitWindow("Data1.Data1"), nullptr);
    click(w, "data");
    EXPECT_EQ(fw::ImplicitWindow("Data3.Data3"), data);
    EXPECT_EQ(shown(w), before);
}

}  // namespace
