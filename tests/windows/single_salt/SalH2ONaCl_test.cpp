// The H2O-NaCl salinity window driven as a user would: type a temperature, pick phase and unit,
// press "calculate", read every label.
#include "windows/single_salt/SalH2ONaCl.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"
#include "windows/single_salt/Data1.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

using testsupport::click;
using testsupport::isOn;
using testsupport::pressReturn;
using testsupport::read;
using testsupport::type;

namespace {

class SalH2ONaClTest : public testsupport::WindowTest {};

// Every label that a calculation, a phase radio or "clear" writes.
const std::array<const char*, 15> kResultLabels = {
    "Result1", "Result1a", "Result1b", "Result2", "Result2a", "Result2b", "Result3", "Result3a",
    "Result3b", "Result4", "Result4a", "Result4b", "Density1", "ResultDens", "Density2"};

using Texts = std::map<std::string, std::string>;

Texts shown(fw::Window* w) {
    Texts t;
    for (const char* name : kResultLabels) t[name] = read(w, name);
    return t;
}

Texts allEmpty() {
    Texts t;
    for (const char* name : kResultLabels) t[name] = "";
    return t;
}

// A model's mass % w: shown when it is a composition (0 to 100), its molality only while water
// is left; the citation stays either way.
void expectRow(Texts& t, int row, double w, const char* citation) {
    const std::string r = "Result" + std::to_string(row);
    t[r] = w >= 0 && w <= 100 ? fw::Str(w) : " - ";
    t[r + "a"] = w >= 0 && w < 100 ? fw::Str(Globals::Molality(1, w, 100 - w)) : " - ";
    t[r + "b"] = citation;
}

// What the window must show for a phase at T (kelvin), from the library itself.
Texts expected(const char* phase, double T) {
    Texts t = allEmpty();
    if (std::string(phase) == "Ice") {
        expectRow(t, 1, Globals::Mass_Hall87(T, 1.0), "(Hall et al., 1988)");
        expectRow(t, 2, Globals::Mass_Oakes90(T, 1.0), "(Oakes et al., 1990)*");
        expectRow(t, 3, Globals::Mass_Bodnar93(T), "(Bodnar, 1993)");
        expectRow(t, 4, Globals::Mass_Steele2011(1, T, 1.0), "(Steele.. et al., 2011)");
        const Globals::Checked rho = Globals::Density_Oakes90_Checked(T, 1.0);
        t["Density1"] = "* extra: density of aqueous solution (25 ˚C) =";
        t["ResultDens"] = rho.ok ? fw::Str(rho.value) : " - ";
        t["Density2"] = "g/cc";
    } else {
        const int code = std::string(phase) == "Hydrohalite" ? 2 : 3;
        expectRow(t, 1, Globals::Mass_Sterner88(code, T, 1.0), "(Sterner et al., 1988)");
        expectRow(t, 2, Globals::Mass_Steele2011(code, T, 1.0), "(Steele.. et al., 2011)");
    }
    return t;
}

TEST_F(SalH2ONaClTest, OpensAsDesigned) {
    auto* w = SalH2ONaCl();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "Salinity: H2O - NaCl");
    EXPECT_TRUE(isOn(w, "Ice"));
    EXPECT_FALSE(isOn(w, "Hydrohalite"));
    EXPECT_FALSE(isOn(w, "Halite"));
    EXPECT_TRUE(isOn(w, "Celsius"));
    EXPECT_FALSE(isOn(w, "Kelvin"));
    const std::map<std::string, std::string> fixed = {
        {"FluidSystem", "Dissolving Phase"}, {"Ice", "Ice"}, {"Hydrohalite", "Hydrohalite"},
        {"Halite", "Halite"}, {"calculate", "calculate"}, {"Tm", "Dissolution Temperature :"},
        {"Kelvin", "in K"}, {"Celsius", "in ˚C"}, {"dataEntry1", ""}, {"StaticText1", "˚Celsius"},
        {"Limits", "Limits:"}, {"Limits1", "0 to -21.2 ˚C"}, {"Temperature111", "mass%"},
        {"Temperature112", "molality (mole/kg)"}, {"clearALL", "clear"}, {"data", "data"}};
    for (const auto& [name, text] : fixed) EXPECT_EQ(read(w, name), text) << name;
    EXPECT_EQ(shown(w), allEmpty());
    // The same window comes back while it is open.
    EXPECT_EQ(SalH2ONaCl(), w);
}

struct Case {
    const char* phase;
    const char* unit;
    const char* entry;
    double kelvin;  // the temperature the entry means in that unit
};

TEST_F(SalH2ONaClTest, CalculateShowsEveryModelOfThePhase) {
    const Case cases[] = {
        {"Ice", "Celsius", "-10", 263.15},
        {"Ice", "Kelvin", "263.15", 263.15},
        {"Ice", "Celsius", "-21.2", 251.95},
        {"Ice", "Celsius", "0", 273.15},
        {"Ice", "Celsius", "5", 278.15},        // above the ice field: each model's own answer
        {"Ice", "Celsius", "-10,5", 262.65},    // a comma is a decimal mark too
        {"Hydrohalite", "Celsius", "-15", 258.15},
        {"Hydrohalite", "Kelvin", "253.15", 253.15},
        {"Halite", "Celsius", "20", 293.15},
        {"Halite", "Celsius", "500", 773.15},
        {"Halite", "Kelvin", "373.15", 373.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phase) + " " + c.unit + " " + c.entry);
        auto* w = SalH2ONaCl();
        click(w, c.phase);
        click(w, c.unit);
        type(w, "dataEntry1", c.entry);
        click(w, "calculate");
        EXPECT_EQ(shown(w), expected(c.phase, c.kelvin));
        EXPECT_EQ(read(w, "dataEntry1"), c.entry);
        // A second press writes the same texts again.
        click(w, "calculate");
        EXPECT_EQ(shown(w), expected(c.phase, c.kelvin));
        fw::CloseAllWindows();
    }
}

TEST_F(SalH2ONaClTest, RowsMatchThePublishedModelValues) {
    auto* w = SalH2ONaCl();
    type(w, "dataEntry1", "-10");
    click(w, "calculate");
    EXPECT_EQ(read(w, "Result3"), fw::Str(Globals::Mass_Bodnar93(263.15)));

    // Pure NaCl (mass ratio 1) in every model, not the other salt.
    struct Anchor {
        const char* phase;
        const char* celsius;
        const char* label;
        double value;
        double tolerance;
    };
    const Anchor anchors[] = {
        {"Ice", "-10", "Result1", 13.951, 1e-3},
        {"Ice", "-10", "Result2", 13.99, 1e-2},
        {"Ice", "-10", "Result3", 13.937, 1e-3},
        {"Ice", "-10", "Result4", 13.992, 1e-3},
        {"Ice", "-10", "ResultDens", 1.116, 1e-3},
        // 13.937 g NaCl / 58.462468 g/mol in 86.063 g of water.
        {"Ice", "-10", "Result3a", 2.770, 1e-3},
        {"Hydrohalite", "0", "Result1", 26.287, 1e-3},
        {"Hydrohalite", "-20", "Result2", 23.538, 1e-3},
        {"Halite", "0", "Result1", 26.242, 1e-3},
        {"Halite", "20", "Result2", 26.704, 1e-3},
        {"Halite", "400", "Result1", 47.444, 1e-3},
    };
    for (const Anchor& a : anchors) {
        SCOPED_TRACE(std::string(a.phase) + " " + a.celsius + " " + a.label);
        click(w, a.phase);
        type(w, "dataEntry1", a.celsius);
        click(w, "calculate");
        EXPECT_NEAR(fw::Val(read(w, a.label)), a.value, a.tolerance);
    }
}

TEST_F(SalH2ONaClTest, ZeroCelsiusAndItsKelvinShowTheSame) {
    auto* w = SalH2ONaCl();
    type(w, "dataEntry1", "0");
    click(w, "calculate");
    const Texts celsius = shown(w);
    click(w, "Kelvin");
    type(w, "dataEntry1", "273.15");
    click(w, "calculate");
    EXPECT_EQ(shown(w), celsius);
}

TEST_F(SalH2ONaClTest, FailedDensitySolveShowsNoResult) {
    // 200 K lies far below the ice field: the density solve finds nothing there.
    ASSERT_FALSE(Globals::Density_Oakes90_Checked(200, 1.0).ok);
    auto* w = SalH2ONaCl();
    click(w, "Kelvin");
    type(w, "dataEntry1", "200");
    click(w, "calculate");
    EXPECT_EQ(read(w, "ResultDens"), " - ");
    EXPECT_EQ(read(w, "Density1"), "* extra: density of aqueous solution (25 ˚C) =");
    EXPECT_EQ(read(w, "Density2"), "");  // " - " alone, without its unit
    EXPECT_EQ(read(w, "Result2b"), "(Oakes et al., 1990)*");
    // The closed-form rows still show what their fits give at 200 K where that is a composition
    // (Hall 43.25 mass %); Bodnar's 111.7 mass % is none.
    EXPECT_EQ(read(w, "Result1"), fw::Str(Globals::Mass_Hall87(200, 1.0)));
    EXPECT_EQ(read(w, "Result3"), " - ");
    EXPECT_EQ(read(w, "Result3a"), " - ");
    EXPECT_EQ(read(w, "Result3b"), "(Bodnar, 1993)");
}

TEST_F(SalH2ONaClTest, EntryWithoutNumberComputesNothing) {
    const char* entries[] = {"", "abc", "-10 C", "--5"};
    for (const char* phase : {"Ice", "Hydrohalite", "Halite"}) {
        for (const char* entry : entries) {
            SCOPED_TRACE(std::string(phase) + " '" + entry + "'");
            auto* w = SalH2ONaCl();
            click(w, phase);
            // A good calculation first, so nothing of it may survive the bad one.
            type(w, "dataEntry1", phase == std::string("Halite") ? "25" : "-15");
            click(w, "calculate");
            type(w, "dataEntry1", entry);
            click(w, "calculate");
            Texts t = allEmpty();
            const int rows = phase == std::string("Ice") ? 4 : 2;
            for (int r = 1; r <= rows; ++r) {
                t["Result" + std::to_string(r)] = " - ";
                t["Result" + std::to_string(r) + "a"] = " - ";
            }
            t["Result1b"] = "enter a temperature";
            if (phase == std::string("Ice")) {
                t["Density1"] = "* extra: density of aqueous solution (25 ˚C) =";
                t["ResultDens"] = " - ";
                t["Density2"] = "";  // " - " alone, without its unit
            }
            EXPECT_EQ(shown(w), t);
            // The message fits the citation column as designed, without widening it.
            EXPECT_EQ(w->control("Result1b")->width(), 120);
            fw::CloseAllWindows();
        }
    }
}

TEST_F(SalH2ONaClTest, UnitRadiosRelabelTheEntryAndEmptyTheResults) {
    auto* w = SalH2ONaCl();
    type(w, "dataEntry1", "250");
    click(w, "Kelvin");
    click(w, "calculate");
    ASSERT_EQ(shown(w), expected("Ice", 250));
    // The same text now means 250 ˚C: the results of 250 K must not stand beside it.
    click(w, "Celsius");
    EXPECT_EQ(read(w, "StaticText1"), "˚Celsius");
    EXPECT_EQ(read(w, "dataEntry1"), "250");
    EXPECT_EQ(shown(w), allEmpty());
    click(w, "calculate");
    EXPECT_EQ(shown(w), expected("Ice", 523.15));
    click(w, "Kelvin");
    EXPECT_EQ(read(w, "StaticText1"), "Kelvin");
    EXPECT_EQ(shown(w), allEmpty());
}

TEST_F(SalH2ONaClTest, PhaseRadioEmptiesEntryAndResults) {
    struct Switch {
        const char* phase;
        const char* limits;
    };
    const Switch switches[] = {{"Halite", "+0.1 to 801 ˚C"},
                               {"Hydrohalite", "+0.1 to -21.2 ˚C"},
                               {"Ice", "0 to -21.2 ˚C"},
                               {"Ice", "0 to -21.2 ˚C"}};  // clicking the radio that is on
    auto* w = SalH2ONaCl();
    click(w, "Kelvin");
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.phase);
        type(w, "dataEntry1", "263.15");
        click(w, "calculate");
        ASSERT_NE(read(w, "Result1"), "");
        click(w, s.phase);
        EXPECT_TRUE(isOn(w, s.phase));
        EXPECT_EQ(read(w, "Limits1"), s.limits);
        EXPECT_EQ(read(w, "dataEntry1"), "");
        EXPECT_EQ(shown(w), allEmpty());
        EXPECT_TRUE(isOn(w, "Kelvin"));
        EXPECT_EQ(read(w, "StaticText1"), "Kelvin");
    }
}

TEST_F(SalH2ONaClTest, ClearKeepsPhaseUnitAndLimits) {
    auto* w = SalH2ONaCl();
    click(w, "Hydrohalite");
    click(w, "Kelvin");
    type(w, "dataEntry1", "255");
    click(w, "calculate");
    ASSERT_NE(read(w, "Result2"), "");
    click(w, "clearALL");
    EXPECT_EQ(read(w, "dataEntry1"), "");
    EXPECT_EQ(shown(w), allEmpty());
    EXPECT_TRUE(isOn(w, "Hydrohalite"));
    EXPECT_TRUE(isOn(w, "Kelvin"));
    EXPECT_EQ(read(w, "Limits1"), "+0.1 to -21.2 ˚C");
    EXPECT_EQ(read(w, "StaticText1"), "Kelvin");
}

TEST_F(SalH2ONaClTest, ReturnCalculates) {
    auto* w = SalH2ONaCl();
    type(w, "dataEntry1", "-5");
    pressReturn(w);
    EXPECT_EQ(shown(w), expected("Ice", 268.15));
}

TEST_F(SalH2ONaClTest, DataOpensTheNaClDataWindow) {
    auto* w = SalH2ONaCl();
    type(w, "dataEntry1", "-10");
    click(w, "calculate");
    const Texts before = shown(w);
    click(w, "data");
    fw::Window* data = fw::ImplicitWindow("Data1.Data1");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    EXPECT_EQ(read(data, "StaticText2"), "System H2O - NaCl");
    // Pressed again: the same window, not a second one.
    click(w, "data");
    EXPECT_EQ(fw::ImplicitWindow("Data1.Data1"), data);
    EXPECT_EQ(shown(w), before);
}

}  // namespace
