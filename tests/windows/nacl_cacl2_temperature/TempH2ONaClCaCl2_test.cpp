// The H2O-NaCl-CaCl2 temperature window driven through its controls: design, live conversion of
// the two entries, unit and field radios, the dissolution temperatures and the density.
#include "windows/nacl_cacl2_temperature/TempH2ONaClCaCl2.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"
#include "windows/common/Display.h"
#include "windows/single_salt/TempH2OCaCl2.h"

#include <QCoreApplication>

#include <cstdint>
#include <string>

using namespace testsupport;
using Globals::ASnumber;
using Globals::MASSnumber;
using Globals::Mnumber;

namespace {

class TempH2ONaClCaCl2Test : public WindowTest {};

const char* const kEchoBoxes[] = {"massNaCl", "massCaCl2", "asNaCl",
                                  "asCaCl2",  "molNaCl",   "molCaCl2"};
const char* const kResults[] = {"Result1", "Result11", "Result2"};
const char* const kFields[] = {"field1", "field2", "field3", "field5", "field6", "field7"};
const std::int32_t kPhases[] = {1, 2, 3, 5, 6, 7};

constexpr const char* kSteele = " ˚C  (Steele.. et al., 2011)";
constexpr const char* kOakes = " ˚C  (Oakes et al., 1990)";
constexpr const char* kDash = " - ";
constexpr const char* kNotApplicable = " ---- ";

// What the window must show for a checked library temperature.
std::string Shown(const Globals::Checked& T, const char* suffix) {
    return T.ok ? display::Celsius(T.value) + suffix : kDash;
}

void TypeComposition(fw::Window* w, const char* nacl, const char* cacl2) {
    type(w, "dataEntry1", nacl);
    type(w, "dataEntry2", cacl2);
}

void ExpectResultsEmpty(fw::Window* w) {
    for (const char* name : kResults) EXPECT_EQ(read(w, name), "") << name;
}

TEST_F(TempH2ONaClCaCl2Test, OpensAsDesignedWithoutTouchingTheArrays) {
    MASSnumber(1) = 7.0;
    ASnumber(3) = 2.0;
    Mnumber(1) = 1.5;
    auto* w = TempH2ONaClCaCl2();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "Temperature: H2O - NaCl - CaCl2");
    EXPECT_EQ(w->width(), 475);
    EXPECT_EQ(w->height(), 607);
    EXPECT_TRUE(isOn(w, "Mass"));
    EXPECT_FALSE(isOn(w, "Mole"));
    EXPECT_FALSE(isOn(w, "Molality"));
    EXPECT_TRUE(isOn(w, "field1"));
    for (const char* f : {"field2", "field3", "field5", "field6", "field7"}) EXPECT_FALSE(isOn(w, f));
    EXPECT_FALSE(w->hasControl("field4"));

    const std::pair<const char*, const char*> texts[] = {
        {"Comp", "Composition"},
        {"StaticText1", "mass %"},
        {"calculate", "calculate"},
        {"Tm1", "Dissolution Temperature"},
        {"StaticText2", "as % = amount-of-substance percentage (\"mole\" percentage)"},
        {"StaticText3", "as %"},
        {"salt1", "NaCl"},
        {"salt2", "CaCl2"},
        {"StaticText4", "molality"},
        {"clarification", "phase diagram"},
        {"Density", "Density (ice field, Oakes et al., 1990)"},
        {"StaticText5", "mass %"},
        {"Mass", "mass %"},
        {"Mole", "as %"},
        {"Molality", "molality"},
        {"Field", "Select Field "},
        {"field1", "Ice"},
        {"field2", "Hydrohalite"},
        {"field3", "Halite"},
        {"field5", "Antarcticite"},
        {"field6", "Tetrahydrate"},
        {"field7", "Sinjarite"},
        {"dataEntry1", ""},
        {"dataEntry2", ""},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(read(w, name), text) << name;
    for (const char* name : kEchoBoxes) EXPECT_EQ(read(w, name), "") << name;
    ExpectResultsEmpty(w);

    EXPECT_EQ(MASSnumber(1), 7.0);
    EXPECT_EQ(ASnumber(3), 2.0);
    EXPECT_EQ(Mnumber(1), 1.5);
    EXPECT_EQ(MASSnumber(0), 0.0);
    EXPECT_EQ(MASSnumber(3), 0.0);
    EXPECT_EQ(TempH2ONaClCaCl2(), w);
}

// Both entries in each unit: the composition in all three units, equal to the library's
// conversions, whichever entry is typed first.
TEST_F(TempH2ONaClCaCl2Test, LiveConversionOfBothEntriesInEachUnit) {
    struct Case {
        const char* unit;
        const char* nacl;
        const char* cacl2;
        double mass1, mass3, as1, as3, mol1, mol3;  // reference values, three decimals
    };
    const Case cases[] = {
        {"Mass", "10", "5", 10, 5, 3.467, 0.913, 2.012, 0.530},
        {"Mole", "3", "1", 8.700, 5.507, 3, 1, 1.735, 0.578},
        {"Molality", "1", "0.5", 5.248, 4.983, 1.754, 0.877, 1, 0.5},
    };
    for (bool caCl2First : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.unit) + (caCl2First ? " CaCl2 first" : " NaCl first"));
            Globals::ResetState();
            auto* w = TempH2ONaClCaCl2();
            click(w, c.unit);
            // A calculation on screen, to see the edit empty it.
            TypeComposition(w, "1", "1");
            click(w, "calculate");
            ASSERT_NE(read(w, "Result1"), "");
            if (caCl2First) {
                type(w, "dataEntry2", c.cacl2);
                type(w, "dataEntry1", c.nacl);
            } else {
                TypeComposition(w, c.nacl, c.cacl2);
            }
            EXPECT_NEAR(MASSnumber(1), c.mass1, 5e-4);
            EXPECT_NEAR(MASSnumber(3), c.mass3, 5e-4);
            EXPECT_NEAR(ASnumber(1), c.as1, 5e-4);
            EXPECT_NEAR(ASnumber(3), c.as3, 5e-4);
            EXPECT_NEAR(Mnumber(1), c.mol1, 5e-4);
            EXPECT_NEAR(Mnumber(3), c.mol3, 5e-4);
            // The library converts the same composition to the same values.
            const double w1 = MASSnumber(1), w3 = MASSnumber(3), water = 100 - w1 - w3;
            EXPECT_NEAR(ASnumber(1), 100 * Globals::Amount(1, w1, 0.0, w3), 1e-9);
            EXPECT_NEAR(ASnumber(3), 100 * Globals::Amount(3, w1, 0.0, w3), 1e-9);
            EXPECT_NEAR(Mnumber(1), Globals::Molality(1, w1, water), 1e-9);
            EXPECT_NEAR(Mnumber(3), Globals::Molality(3, w3, water), 1e-9);

            EXPECT_EQ(read(w, "massNaCl"), fw::Str(MASSnumber(1)));
            EXPECT_EQ(read(w, "massCaCl2"), fw::Str(MASSnumber(3)));
            EXPECT_EQ(read(w, "asNaCl"), fw::Str(ASnumber(1)));
            EXPECT_EQ(read(w, "asCaCl2"), fw::Str(ASnumber(3)));
            EXPECT_EQ(read(w, "molNaCl"), fw::Str(Mnumber(1)));
            EXPECT_EQ(read(w, "molCaCl2"), fw::Str(Mnumber(3)));
            ExpectResultsEmpty(w);
            EXPECT_EQ(MASSnumber(2), 0.0);  // KCl belongs to other windows
            w->close();
            QCoreApplication::processEvents();
        }
    }
}

// The water left by each unit, where the unit writes it.
TEST_F(TempH2ONaClCaCl2Test, WaterOfEachUnit) {
    auto* w = TempH2ONaClCaCl2();
    TypeComposition(w, "10", "5");
    EXPECT_EQ(MASSnumber(0), 85.0);
    click(w, "Mole");
    TypeComposition(w, "3", "1");
    EXPECT_EQ(ASnumber(0), 96.0);
    EXPECT_NEAR(MASSnumber(0), 85.792, 5e-4);
    click(w, "Molality");
    MASSnumber(0) = ASnumber(0) = 42.0;
    TypeComposition(w, "1", "0.5");
    EXPECT_EQ(MASSnumber(0), 42.0);
    EXPECT_EQ(ASnumber(0), 42.0);
}

// Where a value cannot be derived from the two entries its box shows " - ", never an older one;
// a salt whose entry is empty shows nothing and is not taken from the arrays.
TEST_F(TempH2ONaClCaCl2Test, EchoBoxesShowOnlyWhatTheEntriesGive) {
    struct Case {
        const char* unit;
        const char* nacl;
        const char* cacl2;
        // massNaCl, massCaCl2, asNaCl, asCaCl2, molNaCl, molCaCl2; "=" = Str of the array value
        const char* shown[6];
    };
    const Case cases[] = {
        // Pure salt has amounts of substance but no molality; salts above 100 % have neither.
        {"Mass", "100", "0", {"100", "0", "100", "0", kDash, kDash}},
        {"Mass", "0", "100", {"0", "100", "0", "100", kDash, kDash}},
        {"Mass", "60", "50", {"60", "50", kDash, kDash, kDash, kDash}},
        {"Mole", "100", "0", {kDash, kDash, "100", "0", kDash, kDash}},
        {"Mole", "60", "50", {kDash, kDash, "60", "50", kDash, kDash}},
        // Negative amounts convert where the guards pass.
        {"Mass", "-5", "0", {"-5", "0", "=", "=", "=", "="}},
        {"Molality", "-20", "0", {kDash, kDash, "=", "=", "-20", "0"}},
        {"Molality", "-60", "0", {kDash, kDash, kDash, kDash, "-60", "0"}},
        // Half a composition: only the typed amount, nothing from the arrays.
        {"Mass", "10", "", {"10", "", "", "", "", ""}},
        {"Mole", "", "4", {"", "", "", "4", "", ""}},
        {"Molality", "2", "", {"", "", "", "", "2", ""}},
        {"Mass", "10", "abc", {"10", kDash, kDash, kDash, kDash, kDash}},
        {"Mass", "1,5", "x1", {"1.5", kDash, kDash, kDash, kDash, kDash}},
        {"Mass", "", "", {"", "", "", "", "", ""}},
    };
    auto* w = TempH2ONaClCaCl2();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " \"" + c.nacl + "\" \"" + c.cacl2 + "\"");
        click(w, c.unit);
        // Every array holds a value no entry gave, as another window may leave it.
        for (int i = 0; i < 4; ++i) MASSnumber(i) = ASnumber(i) = Mnumber(i) = 33.0;
        TypeComposition(w, c.nacl, c.cacl2);
        const double values[6] = {MASSnumber(1), MASSnumber(3), ASnumber(1),
                                  ASnumber(3),   Mnumber(1),    Mnumber(3)};
        for (int i = 0; i < 6; ++i) {
            const std::string expected =
                std::string(c.shown[i]) == "=" ? fw::Str(values[i]) : std::string(c.shown[i]);
            EXPECT_EQ(read(w, kEchoBoxes[i]), expected) << kEchoBoxes[i];
            // The old value never reappears.
            if (read(w, kEchoBoxes[i]) == "33") ADD_FAILURE() << kEchoBoxes[i];
        }
    }
}

// The typed amounts are stored as the user types; half a composition derives nothing.
TEST_F(TempH2ONaClCaCl2Test, HalfACompositionStoresOnlyTheTypedAmount) {
    auto* w = TempH2ONaClCaCl2();
    for (int i = 0; i < 4; ++i) MASSnumber(i) = ASnumber(i) = Mnumber(i) = 33.0;
    type(w, "dataEntry1", "12");
    EXPECT_EQ(MASSnumber(1), 12.0);
    EXPECT_EQ(MASSnumber(3), 33.0);
    EXPECT_EQ(MASSnumber(0), 33.0);
    EXPECT_EQ(ASnumber(1), 33.0);
    EXPECT_EQ(Mnumber(1), 33.0);
    type(w, "dataEntry2", "3");
    EXPECT_EQ(MASSnumber(3), 3.0);
    EXPECT_EQ(MASSnumber(0), 85.0);
    EXPECT_NEAR(Mnumber(1), Globals::Molality(1, 12, 85), 1e-12);
}

// Another temperature window writes the same arrays; this window still converts and calculates
// the composition its own entries show.
TEST_F(TempH2ONaClCaCl2Test, AnotherWindowsCompositionIsNeverUsed) {
    auto* w = TempH2ONaClCaCl2();
    type(w, "dataEntry1", "10");
    auto* other = TempH2OCaCl2();
    type(other, "dataEntry1", "20");
    ASSERT_EQ(MASSnumber(3), 20.0);

    click(w, "calculate");  // CaCl2 is not typed here: no result from the other window's 20
    EXPECT_EQ(read(w, "Result1"), kDash);
    EXPECT_EQ(read(w, "Result11"), "enter CaCl2");
    EXPECT_EQ(read(w, "asNaCl"), "");

    type(w, "dataEntry2", "5");
    type(other, "dataEntry1", "30");
    click(w, "calculate");
    EXPECT_EQ(MASSnumber(1), 10.0);
    EXPECT_EQ(MASSnumber(3), 5.0);
    EXPECT_EQ(read(w, "Result1"), Shown(Globals::FPD_Steele2011_Checked(1, 10, 5), kSteele));
    EXPECT_EQ(read(w, "Result11"), Shown(Globals::FPD_Oakes90_Checked(10, 5), kOakes));

    // Edited here in "as %" after the other window wrote its own "as %": the CaCl2 "as %" is
    // the one typed here.
    click(w, "Mole");
    TypeComposition(w, "3", "1");
    type(other, "dataEntry1", "25");
    type(w, "dataEntry1", "3.5");
    EXPECT_EQ(ASnumber(3), 1.0);
    EXPECT_EQ(read(w, "asCaCl2"), "1");
}

struct FieldCase {
    const char* nacl;
    const char* cacl2;  // mass %
    const char* field;
    std::int32_t phase;
    bool solves;  // whether the model gives a temperature there
};

// A composition in each field, and some where a model has no answer.
const FieldCase kFieldCases[] = {
    {"10", "5", "field1", 1, true},    {"22", "3", "field2", 2, true},
    {"20", "10", "field3", 3, true},   {"5", "35", "field5", 5, true},
    {"1", "52", "field6", 6, true},    {"1", "60", "field7", 7, true},
    // Tetrahydrate at a high NaCl ratio, beyond the ice liquidus.
    {"20", "20", "field6", 6, false},
    {"26.3", "0", "field2", 2, false}, {"0", "31", "field1", 1, false},
};

// Each field radio gives its model's temperature for the typed composition, the value of the
// library at the same input; the density line applies to the ice field alone.
TEST_F(TempH2ONaClCaCl2Test, EachFieldShowsItsDissolutionTemperature) {
    auto* w = TempH2ONaClCaCl2();
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.nacl + " / " + c.cacl2);
        TypeComposition(w, c.nacl, c.cacl2);
        click(w, c.field);
        ExpectResultsEmpty(w);
        click(w, "calculate");
        const double a = fw::Val(c.nacl), b = fw::Val(c.cacl2);
        const Globals::Checked TS = Globals::FPD_Steele2011_Checked(c.phase, a, b);
        EXPECT_EQ(TS.ok, c.solves);
        EXPECT_EQ(read(w, "Result1"), Shown(TS, kSteele));
        if (c.phase == 1) {
            const Globals::Checked TO = Globals::FPD_Oakes90_Checked(a, b);
            EXPECT_EQ(read(w, "Result11"), Shown(TO, kOakes));
            if (TO.ok) {
                const Globals::Checked rho = Globals::Density_Oakes90_Checked(TO.value, a / (a + b));
                ASSERT_TRUE(rho.ok);
                EXPECT_EQ(read(w, "Result2"), fw::Str(rho.value) + " g/cc");
            } else {
                EXPECT_EQ(read(w, "Result2"), kDash);
            }
        } else {
            EXPECT_EQ(read(w, "Result11"), "");
            EXPECT_EQ(read(w, "Result2"), kNotApplicable);
        }
    }
}

// Exact texts for the published reference temperatures.
TEST_F(TempH2ONaClCaCl2Test, ShownTemperaturesToTheCharacter) {
    struct Case {
        const char* nacl;
        const char* cacl2;
        const char* field;
        const char* result1;
        const char* result11;
    };
    const Case cases[] = {
        {"10", "0", "field1", "-6.46 ˚C  (Steele.. et al., 2011)", nullptr},
        {"0", "20", "field1", "-18.83 ˚C  (Steele.. et al., 2011)", nullptr},
        {"0", "10", "field1", nullptr, "-5.85 ˚C  (Oakes et al., 1990)"},
        {"23.2", "0", "field1", nullptr, "-21.26 ˚C  (Oakes et al., 1990)"},
        {"0", "30.4", "field1", nullptr, "-50.34 ˚C  (Oakes et al., 1990)"},
        {"30", "0", "field3", "153.42 ˚C  (Steele.. et al., 2011)", nullptr},
        {"0", "52", "field6", "37.95 ˚C  (Steele.. et al., 2011)", nullptr},
        {"0", "60", "field7", "96.78 ˚C  (Steele.. et al., 2011)", nullptr},
        // No salt: pure water, 0 ˚C by both models, and no density of a salt solution.
        {"0", "0", "field1", "0.00 ˚C  (Steele.. et al., 2011)", "0.00 ˚C  (Oakes et al., 1990)"},
    };
    auto* w = TempH2ONaClCaCl2();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.nacl + " / " + c.cacl2);
        click(w, c.field);
        TypeComposition(w, c.nacl, c.cacl2);
        click(w, "calculate");
        if (c.result1) {
            EXPECT_EQ(read(w, "Result1"), c.result1);
        }
        if (c.result11) {
            EXPECT_EQ(read(w, "Result11"), c.result11);
        }
    }
    EXPECT_EQ(read(w, "Result2"), kNotApplicable);  // the last case: no salt
}

// The density follows the Oakes temperature, not the Steele one, at the typed mass ratio.
TEST_F(TempH2ONaClCaCl2Test, DensityInTheIceField) {
    struct Case {
        const char* nacl;
        const char* cacl2;
        double ratio;
    };
    const Case cases[] = {{"10", "0", 1.0}, {"0", "10", 0.0}, {"8", "8", 0.5}, {"3", "12", 0.2}};
    auto* w = TempH2ONaClCaCl2();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nacl) + " / " + c.cacl2);
        TypeComposition(w, c.nacl, c.cacl2);
        pressReturn(w);
        const Globals::Checked TO = Globals::FPD_Oakes90_Checked(fw::Val(c.nacl), fw::Val(c.cacl2));
        ASSERT_TRUE(TO.ok);
        const Globals::Checked rho = Globals::Density_Oakes90_Checked(TO.value, c.ratio);
        ASSERT_TRUE(rho.ok);
        EXPECT_EQ(read(w, "Result2"), fw::Str(rho.value) + " g/cc");
        EXPECT_GT(rho.value, 1.0);
    }
    // A negative NaCl content is no composition: no temperature and no density.
    TypeComposition(w, "-2", "10");
    click(w, "calculate");
    EXPECT_EQ(read(w, "Result11"), "composition out of range");
    EXPECT_EQ(read(w, "Result2"), kDash);
}

// Everything "calculate" may write to, to see it write nothing.
struct ModuleState {
    double arrays[3][4];
    double Tbb, SalCaCl2T, TempCaCl2Mass;
    std::int32_t Pbb, Systeem, SalCaCl2Phase, TempCaCl2Phase;

    static ModuleState Now() {
        ModuleState s{};
        for (int i = 0; i < 4; ++i) {
            s.arrays[0][i] = MASSnumber(i);
            s.arrays[1][i] = ASnumber(i);
            s.arrays[2][i] = Mnumber(i);
        }
        s.Tbb = Globals::Tbb;
        s.SalCaCl2T = Globals::SalCaCl2T;
        s.TempCaCl2Mass = Globals::TempCaCl2Mass;
        s.Pbb = Globals::Pbb;
        s.Systeem = Globals::Systeem;
        s.SalCaCl2Phase = Globals::SalCaCl2Phase;
        s.TempCaCl2Phase = Globals::TempCaCl2Phase;
        return s;
    }
    bool operator==(const ModuleState&) const = default;
};

// "calculate" needs a number in both entries that together make a composition: no negative
// amount, no salts above 100 mass %, nothing too large to hold. Otherwise it shows no result,
// says why, and writes nothing beyond what the live conversion stores.
TEST_F(TempH2ONaClCaCl2Test, NoCompositionNoResult) {
    struct Case {
        const char* unit;
        const char* nacl;
        const char* cacl2;
        const char* message;
    };
    const Case cases[] = {
        {"Mass", "", "", "enter NaCl, CaCl2"},
        {"Mass", "10", "", "enter CaCl2"},
        {"Mass", "", "5", "enter NaCl"},
        {"Mass", "abc", "5", "enter NaCl"},
        {"Mass", "5", "1e999", "composition out of range"},
        {"Mass", "-1e999", "5", "composition out of range"},
        {"Mass", "60", "50", "composition out of range"},
        {"Mass", "0", "101", "composition out of range"},
        {"Mass", "100.3", "0", "composition out of range"},
        {"Mass", "-1", "20", "composition out of range"},
        {"Mass", "10", "-0.5", "composition out of range"},
        {"Mole", "60", "50", "composition out of range"},
        {"Mole", "100", "0", "composition out of range"},
        {"Mole", "-1", "20", "composition out of range"},
        {"Molality", "-20", "0", "composition out of range"},
        {"Molality", "2", "-0.1", "composition out of range"},
    };
    auto* w = TempH2ONaClCaCl2();
    for (const char* field : {"field1", "field3", "field7"}) {
        click(w, field);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(field) + " " + c.unit + " \"" + c.nacl + "\" \"" + c.cacl2 + "\"");
            click(w, "Mass");
            TypeComposition(w, "10", "5");  // a composition in the arrays to ignore
            click(w, "calculate");
            click(w, c.unit);
            TypeComposition(w, c.nacl, c.cacl2);
            const ModuleState before = ModuleState::Now();
            click(w, "calculate");
            EXPECT_EQ(read(w, "Result1"), kDash);
            EXPECT_EQ(read(w, "Result11"), c.message);
            EXPECT_EQ(read(w, "Result2"), std::string(field) == "field1" ? kDash : kNotApplicable);
            EXPECT_TRUE(ModuleState::Now() == before);
            // A unit click is a change of input: the message goes with the results.
            click(w, "Molality");
            ExpectResultsEmpty(w);
        }
    }
}

// A solid needs its own salt: where the composition has none, the model's no-salt value is no
// melting point of that solid. Ice melts at 0 ˚C in pure water.
TEST_F(TempH2ONaClCaCl2Test, MissingSaltNoMeltingPoint) {
    struct Case {
        const char* unit;
        const char* nacl;
        const char* cacl2;
        const char* field;
        const char* message;
    };
    const Case cases[] = {
        {"Mass", "0", "0", "field2", "no NaCl in this composition"},
        {"Mass", "0", "0", "field3", "no NaCl in this composition"},
        {"Mass", "0", "0", "field5", "no CaCl2 in this composition"},
        {"Mass", "0", "0", "field6", "no CaCl2 in this composition"},
        {"Mass", "0", "0", "field7", "no CaCl2 in this composition"},
        {"Mass", "0", "30", "field2", "no NaCl in this composition"},
        {"Mole", "0", "5", "field3", "no NaCl in this composition"},
        {"Mass", "10", "0", "field5", "no CaCl2 in this composition"},
        {"Molality", "3", "0", "field7", "no CaCl2 in this composition"},
    };
    auto* w = TempH2ONaClCaCl2();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.unit + " " + c.nacl + " / " + c.cacl2);
        click(w, c.unit);
        click(w, c.field);
        TypeComposition(w, c.nacl, c.cacl2);
        click(w, "calculate");
        EXPECT_EQ(read(w, "Result1"), kDash);
        EXPECT_EQ(read(w, "Result11"), c.message);
        EXPECT_EQ(read(w, "Result2"), kNotApplicable);
    }
    click(w, "Mass");
    click(w, "field1");
    TypeComposition(w, "0", "0");
    click(w, "calculate");
    EXPECT_EQ(read(w, "Result1"), "0.00 ˚C  (Steele.. et al., 2011)");
    EXPECT_EQ(read(w, "Result11"), "0.00 ˚C  (Oakes et al., 1990)");
}

// Exactly 100 mass % of one salt is a composition, pure salt: the models answer for it.
TEST_F(TempH2ONaClCaCl2Test, PureSaltIsAComposition) {
    struct Case {
        const char* nacl;
        const char* cacl2;
        const char* field;
        std::int32_t phase;
    };
    const Case cases[] = {{"100", "0", "field3", 3}, {"0", "100", "field7", 7}};
    auto* w = TempH2ONaClCaCl2();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        click(w, c.field);
        TypeComposition(w, c.nacl, c.cacl2);
        click(w, "calculate");
        EXPECT_EQ(read(w, "Result1"),
                  Shown(Globals::FPD_Steele2011_Checked(c.phase, fw::Val(c.nacl), fw::Val(c.cacl2)),
                        kSteele));
        EXPECT_EQ(read(w, "Result11"), "");
    }
}

TEST_F(TempH2ONaClCaCl2Test, UnitRadiosEmptyTheWindowAndKeepTheArrays) {
    struct Case {
        const char* radio;
        const char* label;
    };
    const Case cases[] = {{"Mole", "as %"}, {"Molality", "mole / kg H2O"}, {"Mass", "mass %"}};
    auto* w = TempH2ONaClCaCl2();
    click(w, "field2");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radio);
        TypeComposition(w, "20", "4");
        click(w, "calculate");
        ASSERT_NE(read(w, "Result1"), "");
        const double mass1 = MASSnumber(1), as3 = ASnumber(3), mol1 = Mnumber(1);
        click(w, c.radio);
        EXPECT_TRUE(isOn(w, c.radio));
        EXPECT_TRUE(isOn(w, "field2"));  // the two radio sets are independent
        EXPECT_EQ(read(w, "StaticText1"), c.label);
        for (const char* name : {"dataEntry1", "dataEntry2"}) EXPECT_EQ(read(w, name), "");
        for (const char* name : kEchoBoxes) EXPECT_EQ(read(w, name), "") << name;
        ExpectResultsEmpty(w);
        EXPECT_EQ(MASSnumber(1), mass1);
        EXPECT_EQ(ASnumber(3), as3);
        EXPECT_EQ(Mnumber(1), mol1);
        // Nothing typed in the new unit yet: no result from the stored composition.
        click(w, "calculate");
        EXPECT_EQ(read(w, "Result1"), kDash);
        EXPECT_EQ(read(w, "Result11"), "enter NaCl, CaCl2");
    }
    // Clicking the radio that is already on empties the window as well.
    TypeComposition(w, "20", "4");
    click(w, "Mass");
    EXPECT_EQ(read(w, "dataEntry1"), "");
}

// A field radio empties the results only; "calculate" then answers for the new field.
TEST_F(TempH2ONaClCaCl2Test, FieldRadiosEmptyTheResultsOnly) {
    auto* w = TempH2ONaClCaCl2();
    click(w, "Mole");
    TypeComposition(w, "3", "1");
    const double a = MASSnumber(1), b = MASSnumber(3);
    std::string echoes[6];
    for (int i = 0; i < 6; ++i) echoes[i] = read(w, kEchoBoxes[i]);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kFields[i]);
        click(w, "calculate");
        ASSERT_NE(read(w, "Result1"), "");
        click(w, kFields[(i + 1) % 6]);
        ExpectResultsEmpty(w);
        EXPECT_TRUE(isOn(w, "Mole"));
        EXPECT_EQ(read(w, "StaticText1"), "as %");
        EXPECT_EQ(read(w, "dataEntry1"), "3");
        EXPECT_EQ(read(w, "dataEntry2"), "1");
        for (int k = 0; k < 6; ++k) EXPECT_EQ(read(w, kEchoBoxes[k]), echoes[k]);
        click(w, "calculate");
        EXPECT_EQ(read(w, "Result1"),
                  Shown(Globals::FPD_Steele2011_Checked(kPhases[(i + 1) % 6], a, b), kSteele));
    }
}

// Return presses "calculate", the first default button; "phase diagram" opens one note window
// and changes nothing in this one.
TEST_F(TempH2ONaClCaCl2Test, ReturnCalculatesAndTheNoteButtonOpensOneDetails5) {
    auto* w = TempH2ONaClCaCl2();
    TypeComposition(w, "10", "5");
    pressReturn(w);
    EXPECT_EQ(read(w, "Result1"), Shown(Globals::FPD_Steele2011_Checked(1, 10, 5), kSteele));
    EXPECT_EQ(fw::ImplicitWindow("Details5.Details5"), nullptr);

    std::string before[9];
    const char* shown[9] = {"dataEntry1", "dataEntry2", "massNaCl", "asCaCl2", "molNaCl",
                            "Result1",    "Result11",   "Result2",  "StaticText1"};
    for (int i = 0; i < 9; ++i) before[i] = read(w, shown[i]);
    const double mass3 = MASSnumber(3);

    click(w, "clarification");
    fw::Window* note = fw::ImplicitWindow("Details5.Details5");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    click(w, "clarification");
    int open = 0;
    for (fw::Window* x : fw::OpenWindows()) open += x->fullClassName() == "Details5.Details5";
    EXPECT_EQ(open, 1);
    EXPECT_EQ(fw::ImplicitWindow("Details5.Details5"), note);

    for (int i = 0; i < 9; ++i) EXPECT_EQ(read(w, shown[i]), before[i]) << shown[i];
    EXPECT_EQ(MASSnumber(3), mass3);
    EXPECT_TRUE(isOn(w, "Mass"));
    EXPECT_TRUE(isOn(w, "field1"));
    click(w, "calculate");
    EXPECT_EQ(read(w, "Result1"), before[5]);
    EXPECT_EQ(read(w, "Result2"), before[7]);
}

// Closed, the window comes back from its design; the arrays keep the last composition.
TEST_F(TempH2ONaClCaCl2Test, ReopenedAfterCloseStartsFromTheDesign) {
    auto* w = TempH2ONaClCaCl2();
    click(w, "Molality");
    click(w, "field7");
    TypeComposition(w, "1", "2");
    click(w, "calculate");
    const double mol3 = Mnumber(3);
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(fw::ImplicitWindow("TempH2ONaClCaCl2.TempH2ONaClCaCl2"), nullptr);
    auto* again = TempH2ONaClCaCl2();
    EXPECT_TRUE(isOn(again, "Mass"));
    EXPECT_TRUE(isOn(again, "field1"));
    EXPECT_EQ(read(again, "StaticText1"), "mass %");
    EXPECT_EQ(read(again, "dataEntry2"), "");
    for (const char* name : kEchoBoxes) EXPECT_EQ(read(again, name), "") << name;
    ExpectResultsEmpty(again);
    EXPECT_EQ(Mnumber(3), mol3);
}

}  // namespace
