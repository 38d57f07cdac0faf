// The H2O-NaCl-KCl temperature window as a user drives it: NaCl and KCl typed in one of three
// units and converted live, a phase field chosen, and the dissolution temperature of that field
// for the window's own composition.
#include "pictures/Pictures.h"
#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"
#include "tests/windows/nacl_kcl/ModuleState.h"
#include "windows/nacl_kcl/TempH2ONaClKCl.h"

#include <QImage>
#include <QPixmap>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

using namespace testsupport;
using Globals::ASnumber;
using Globals::MASSnumber;
using Globals::Mnumber;

namespace {

const char* const kDash = " - ";
const char* const kEchoBoxes[] = {"massNaCl", "massKCl", "asNaCl", "asKCl", "molNaCl", "molKCl"};

std::string Shown(const Globals::Checked& t) {
    if (!t.ok || !(t.value > 0)) return kDash;
    return fw::Format(t.value - 273.15, t.value < 273.15 ? "-#.##" : "#.##") + " ˚C";
}

// The temperature the library gives for phase field `phase` at (wNaCl, wKCl) mass %.
Globals::Checked Library(std::int32_t phase, double wNaCl, double wKCl) {
    if (phase == 1) return {Globals::FPD_Hall87(wNaCl, wKCl), true};
    return Globals::FPD_Sterner88_Checked(phase, wNaCl, wKCl);
}

void Enter(fw::Window* w, const char* unit, const char* nacl, const char* kcl) {
    click(w, unit);
    type(w, "dataEntry1", nacl);
    type(w, "dataEntry2", kcl);
}

class TempH2ONaClKClTest : public WindowTest {};

TEST_F(TempH2ONaClKClTest, OpensAsDesigned) {
    auto* w = TempH2ONaClKCl();
    EXPECT_EQ(w->windowTitle().toStdString(), "Temperature: H2O - NaCl - KCl");
    EXPECT_EQ(w->width(), 450);
    EXPECT_EQ(w->height(), 720);

    const std::pair<const char*, const char*> texts[] = {
        {"Comp", "Composition"},
        {"calculate", "calculate"},
        {"Tm1", "Dissolution Temperature"},
        {"Field", "Select Field "},
        {"field1", "Ice"},
        {"field2", "Hydrohalite"},
        {"field3", "Halite"},
        {"field4", "Sylvite"},
        {"references",
         "Reference points:\r"
         " 1. Eutectic point = 20.36 mass% NaCl, 5.56 mass% KCl (-22.9 ˚C)\r"
         " 2. Peritectic point = 22.33 mass% NaCl, 7.05 mass% KCl (-2.3 ˚C)\r"
         " 3. Binary eutectics = 23.16 mass% NaCl, 0 mass% KCl (-21.2 ˚C)\r"
         "                              = 0 mass% NaCl, 19.62 mass% KCl (-10.7 ˚C)\r"
         " 4. Binary peritectic = 26.24 mass% NaCl, 0 mass% KCl (+0.1 ˚C)"},
        {"Tm2", "Ice"},
        {"StaticText3", "molality"},
        {"StaticText1", "mass %"},
        {"GroupBox1", ""},
        {"Mass", "mass %"},
        {"Mole", "as %"},
        {"Molality", "molality"},
        {"StaticText8", "as % = amount-of-substance percentage (\"mole\" percentage)"},
        {"salt1", "NaCl"},
        {"salt2", "KCl"},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(read(w, name), text) << name;
    EXPECT_EQ(read(w, "StaticText8").size(), 57u);
    EXPECT_EQ(read(w, "StaticText2", 0), "mass %");
    EXPECT_EQ(read(w, "StaticText2", 1), "as %");
    EXPECT_FALSE(read(w, "Maximum1").empty());
    for (const char* name : {"dataEntry1", "dataEntry2", "Result1"}) EXPECT_EQ(read(w, name), "");
    for (const char* name : kEchoBoxes) EXPECT_EQ(read(w, name), "") << name;
    EXPECT_TRUE(isOn(w, "field1"));
    for (const char* name : {"field2", "field3", "field4", "Mole", "Molality"})
        EXPECT_FALSE(isOn(w, name)) << name;
    EXPECT_TRUE(isOn(w, "Mass"));

    // Every control where the design puts it, in window coordinates.
    struct Box {
        const char* name;
        int index, left, top, width, height;
    };
    const Box boxes[] = {
        {"Comp", -1, 20, 20, 120, 25},          {"calculate", -1, 180, 610, 100, 30},
        {"Tm1", -1, 20, 665, 175, 20},          {"Field", -1, 290, 277, 140, 160},
        {"field1", -1, 305, 312, 105, 20},      {"field2", -1, 305, 342, 105, 20},
        {"field3", -1, 305, 372, 105, 20},      {"field4", -1, 305, 402, 105, 20},
        {"references", -1, 20, 512, 340, 80},   {"Tm2", -1, 200, 665, 90, 20},
        {"Rectangle5", -1, 297, 663, 136, 24},  {"Result1", -1, 305, 665, 120, 20},
        {"dataEntry1", -1, 135, 80, 100, 20},   {"StaticText3", -1, 305, 175, 70, 20},
        {"Rectangle6", -1, 172, 203, 106, 24},  {"asNaCl", -1, 175, 205, 100, 20},
        {"Rectangle7", -1, 172, 233, 106, 24},  {"asKCl", -1, 175, 235, 100, 20},
        {"Rectangle8", -1, 302, 203, 106, 24},  {"molNaCl", -1, 305, 205, 100, 20},
        {"Rectangle9", -1, 302, 233, 106, 24},  {"molKCl", -1, 305, 235, 100, 20},
        {"StaticText1", -1, 135, 50, 150, 20},  {"StaticText2", 0, 40, 175, 65, 20},
        {"Rectangle10", -1, 37, 203, 106, 24},  {"massNaCl", -1, 40, 205, 100, 20},
        {"Rectangle11", -1, 37, 233, 106, 24},  {"massKCl", -1, 40, 235, 100, 20},
        {"GroupBox1", -1, 340, 50, 90, 90},     {"Mass", -1, 347, 60, 75, 20},
        {"Mole", -1, 347, 85, 75, 20},          {"Molality", -1, 347, 110, 75, 20},
        {"StaticText8", -1, 130, 150, 305, 12}, {"dataEntry2", -1, 135, 110, 100, 20},
        {"StaticText2", 1, 175, 175, 40, 20},   {"salt1", -1, 80, 80, 50, 20},
        {"salt2", -1, 80, 110, 50, 20},         {"Canvas1", -1, 20, 280, 252, 226},
        {"Maximum1", -1, 160, 700, 270, 15},
    };
    for (const Box& b : boxes) {
        QWidget* c = w->control(b.name, b.index);
        EXPECT_EQ(c->mapTo(w, QPoint(0, 0)), QPoint(b.left, b.top)) << b.name;
        EXPECT_EQ(c->size(), QSize(b.width, b.height)) << b.name;
    }

    // The picture of the fields is drawn as it is.
    ASSERT_NE(fields2(), nullptr);
    EXPECT_EQ(fields2()->deviceIndependentSize().toSize(), QSize(252, 226));
    EXPECT_EQ(w->control("Canvas1")->grab().toImage().convertToFormat(QImage::Format_RGB32),
              fields2()->toImage().convertToFormat(QImage::Format_RGB32));
}

// Both entries in one unit: the six echo boxes and the stored composition.
TEST_F(TempH2ONaClKClTest, LiveConversionInEachUnit) {
    struct Case {
        const char* unit;
        const char* nacl;
        const char* kcl;
        const char* shown[6];  // massNaCl, massKCl, asNaCl, asKCl, molNaCl, molKCl
        double w0;             // mass % water stored
    };
    const Case cases[] = {
        {"Mass", "10", "5", {"10", "5", "3.45115", "1.352815", "2.012352", "0.7888213"}, 85},
        {"Mass", "12", "5", {"12", "5", "4.206568", "1.374109", "2.473011", "0.807829"}, 83},
        {"Mass", "0", "0", {"0", "0", "0", "0", "0", "0"}, 100},
        {"Mass", "-5", "0", {"-5", "0", "-1.48924", "0", "-0.8145234", "0"}, 105},
        {"Mole", "3", "1", {"8.86052", "3.767327", "3", "1", "1.734639", "0.5782129"}, 87.372153},
        {"Molality", "1", "0", {"5.523339", "0", "1.769647", "0", "1", "0"}, 94.476661},
        {"Molality", "1", "0.5", {"5.335393", "3.402763", "1.754126", "0.8770632", "1", "0.5"},
         91.261844},
        {"Molality", "1,5", "0", {"8.062353", "0", "2.63119", "0", "1.5", "0"}, 91.937647},
    };
    auto* w = TempH2ONaClKCl();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.nacl + " / " + c.kcl);
        Enter(w, c.unit, c.nacl, c.kcl);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(read(w, kEchoBoxes[k]), c.shown[k]) << kEchoBoxes[k];
        EXPECT_EQ(read(w, "massNaCl"), fw::Str(MASSnumber(1)));
        EXPECT_EQ(read(w, "massKCl"), fw::Str(MASSnumber(2)));
        EXPECT_EQ(read(w, "asNaCl"), fw::Str(ASnumber(1)));
        EXPECT_EQ(read(w, "asKCl"), fw::Str(ASnumber(2)));
        EXPECT_EQ(read(w, "molNaCl"), fw::Str(Mnumber(1)));
        EXPECT_EQ(read(w, "molKCl"), fw::Str(Mnumber(2)));
        EXPECT_NEAR(MASSnumber(0), c.w0, 1e-5);
        EXPECT_NEAR(MASSnumber(0) + MASSnumber(1) + MASSnumber(2), 100, 1e-12);
    }
}

// Where a value cannot be derived from the two entries, its echo box shows " - ", never a
// value from an earlier edit, and "calculate" does not use an older mass %.
TEST_F(TempH2ONaClKClTest, GuardsShowDashes) {
    struct Case {
        const char* unit;
        const char* nacl;
        const char* kcl;
        const char* shown[6];
        const char* result;  // after "calculate" in the ice field; nullptr: the model's answer
    };
    const Case cases[] = {
        // No water left: no molality. 100 mass % of salt is still 100 "as %" of salt.
        {"Mass", "100", "0", {"100", "0", "100", "0", kDash, kDash}, nullptr},
        {"Mass", "60", "40", {"60", "40", "65.67485", "34.32515", kDash, kDash}, nullptr},
        // A salt content above 100 mass % that still leaves a positive amount of substance: the
        // echo keeps its arithmetic, but it is no composition to calculate with.
        {"Mass", "105", "0", {"105", "0", "118.2776", "0", kDash, kDash}, "out of range"},
        // No positive amount of substance: no "as %" either.
        {"Mass", "150", "0", {"150", "0", kDash, kDash, kDash, kDash}, "out of range"},
        // 100 "as %" of salt or more: no mass %, so no temperature.
        {"Mole", "100", "0", {kDash, kDash, "100", "0", kDash, kDash}, "out of range"},
        {"Mole", "150", "0", {kDash, kDash, "150", "0", kDash, kDash}, "out of range"},
        {"Mole", "60", "40", {kDash, kDash, "60", "40", kDash, kDash}, "out of range"},
        // A negative molality below -17.1 mol/kg leaves no solution mass.
        {"Molality", "-20", "0", {kDash, kDash, "-56.32465", "0", kDash, kDash}, "out of range"},
    };
    auto* w = TempH2ONaClKCl();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.nacl + " / " + c.kcl);
        // A full composition first, so every box and array holds a value.
        Enter(w, "Mass", "10", "5");
        click(w, "calculate");
        Enter(w, c.unit, c.nacl, c.kcl);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(read(w, kEchoBoxes[k]), c.shown[k]) << kEchoBoxes[k];
        // No molality is kept for a later conversion to start from.
        EXPECT_EQ(Mnumber(1), 0.0);
        EXPECT_EQ(Mnumber(2), 0.0);
        click(w, "calculate");
        if (c.result) {
            EXPECT_EQ(read(w, "Result1"), c.result);
        } else {
            EXPECT_EQ(read(w, "Result1"), Shown(Library(1, MASSnumber(1), MASSnumber(2))));
        }
    }
}

// Until both entries hold numbers the window derives nothing: the other salt is never taken
// from the shared arrays, and "calculate" names what is missing.
TEST_F(TempH2ONaClKClTest, HalfACompositionDerivesNothing) {
    struct Case {
        const char* unit;
        const char* nacl;
        const char* kcl;
        const char* shown[6];
        const char* result;
    };
    const Case cases[] = {
        {"Mass", "10", "", {"10", "", "", "", "", ""}, "enter KCl"},
        {"Mass", "", "5", {"", "5", "", "", "", ""}, "enter NaCl"},
        {"Mass", "", "", {"", "", "", "", "", ""}, "enter NaCl, KCl"},
        {"Mole", "3", "", {"", "", "3", "", "", ""}, "enter KCl"},
        {"Molality", "", "0.5", {"", "", "", "", "", "0.5"}, "enter NaCl"},
        {"Mass", "10", "x", {"10", kDash, kDash, kDash, kDash, kDash}, "enter KCl"},
        {"Mass", "abc", "5", {kDash, "5", kDash, kDash, kDash, kDash}, "enter NaCl"},
        // A number, though too large to be finite: typed, but out of range.
        {"Mass", "1e999", "5", {kDash, "5", kDash, kDash, kDash, kDash}, "out of range"},
        {"Mass", "1e999", "", {kDash, "", kDash, "", kDash, ""}, "enter KCl"},
        {"Mole", "x", "", {kDash, "", kDash, "", kDash, ""}, "enter NaCl, KCl"},
    };
    auto* w = TempH2ONaClKCl();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " \"" + c.nacl + "\" / \"" + c.kcl + "\"");
        Enter(w, "Mass", "20.36", "5.56");
        click(w, "calculate");
        ASSERT_EQ(read(w, "Result1"), "-22.91 ˚C");
        // Another window's composition in the arrays must not show up here.
        MASSnumber(1) = MASSnumber(2) = 33;
        ASnumber(1) = ASnumber(2) = 33;
        Mnumber(1) = Mnumber(2) = 33;
        Enter(w, c.unit, c.nacl, c.kcl);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(read(w, kEchoBoxes[k]), c.shown[k]) << kEchoBoxes[k];
        click(w, "calculate");
        EXPECT_EQ(read(w, "Result1"), c.result);
        pressReturn(w);
        EXPECT_EQ(read(w, "Result1"), c.result);
    }
}

TEST_F(TempH2ONaClKClTest, EachFieldMatchesTheLibrary) {
    struct Case {
        const char* unit;
        const char* nacl;
        const char* kcl;
        const char* known[4];  // texts known independently, or nullptr: the library's
    };
    const Case cases[] = {
        {"Mass", "20.36", "5.56", {"-22.91 ˚C", nullptr, nullptr, nullptr}},  // the eutectic
        {"Mass", "5.56", "20.36", {"-17.40 ˚C", nullptr, nullptr, nullptr}},  // not symmetric
        // Ice melts at 0 ˚C from pure water; a salt's solid needs its salt in the liquid.
        {"Mass", "0", "0", {"0.00 ˚C", "no NaCl", "no NaCl", "no KCl"}},
        {"Mass", "0", "10", {nullptr, "no NaCl", "no NaCl", nullptr}},
        {"Mass", "0", "100", {nullptr, "no NaCl", "no NaCl", nullptr}},      // pure KCl
        {"Molality", "0", "1", {nullptr, "no NaCl", "no NaCl", nullptr}},
        {"Mole", "2", "0", {nullptr, nullptr, nullptr, "no KCl"}},
        {"Mass", "10", "5", {"-9.72 ˚C", nullptr, nullptr, nullptr}},
        {"Mass", "26", "5", {nullptr, nullptr, nullptr, nullptr}},
        {"Mass", "30", "10", {nullptr, nullptr, nullptr, nullptr}},
        {"Mass", "5", "30", {nullptr, nullptr, nullptr, nullptr}},
        {"Mass", "100", "0", {kDash, nullptr, nullptr, "no KCl"}},  // Hall's fit below 0 K
        {"Mass", "5", "0", {nullptr, nullptr, kDash, "no KCl"}},    // halite solve fails
        {"Mole", "3", "1", {"-7.94 ˚C", nullptr, kDash, nullptr}},
        {"Molality", "1", "0.5", {"-5.04 ˚C", nullptr, nullptr, nullptr}},
        {"Molality", "6", "1", {nullptr, nullptr, nullptr, nullptr}},
    };
    auto* w = TempH2ONaClKCl();
    for (const Case& c : cases) {
        Enter(w, c.unit, c.nacl, c.kcl);
        const double w1 = MASSnumber(1);
        const double w2 = MASSnumber(2);
        for (std::int32_t phase = 1; phase <= 4; ++phase) {
            SCOPED_TRACE(std::string(c.unit) + " " + c.nacl + " / " + c.kcl + " field " +
                         std::to_string(phase));
            const std::string radio = "field" + std::to_string(phase);
            click(w, radio);
            EXPECT_EQ(read(w, "Result1"), "");
            click(w, "calculate");
            const std::string shown = read(w, "Result1");
            const char* known = c.known[phase - 1];
            EXPECT_EQ(shown, known ? std::string(known) : Shown(Library(phase, w1, w2)));
            // The entries, not the arrays, are the composition: the same after another window
            // stored a different one.
            MASSnumber(1) = 12;
            MASSnumber(2) = 3;
            pressReturn(w);
            EXPECT_EQ(read(w, "Result1"), shown);
            EXPECT_EQ(MASSnumber(1), w1);
            EXPECT_EQ(MASSnumber(2), w2);
        }
        click(w, "field1");
    }
}

// A composition that is none, a negative salt or salts above 100 mass % in all, gives no
// temperature in any field and writes nothing beyond what the typing wrote; exactly 100 mass %
// of one salt is pure salt and gives one.
TEST_F(TempH2ONaClKClTest, ACompositionThatIsNoneGivesNoTemperature) {
    struct Case {
        const char* unit;
        const char* nacl;
        const char* kcl;
    };
    const Case cases[] = {
        {"Mass", "10", "-5"},     {"Mass", "-5", "10"},    {"Mass", "-0.001", "0"},
        {"Mass", "100.3", "0"},   {"Mass", "0", "100.3"},  {"Mass", "60", "40.001"},
        {"Mass", "150", "0"},     {"Mole", "-1", "2"},     {"Mole", "2", "-1"},
        {"Molality", "-1", "0"},  {"Molality", "2", "-0.5"}, {"Mass", "1e400", "5"},
        {"Molality", "5", "-1e400"},
    };
    auto* w = TempH2ONaClKCl();
    for (const Case& c : cases) {
        for (const char* field : {"field1", "field2", "field3", "field4"}) {
            SCOPED_TRACE(std::string(c.unit) + " " + c.nacl + " / " + c.kcl + ", " + field);
            click(w, field);
            Enter(w, c.unit, c.nacl, c.kcl);
            const std::vector<double> state = ModuleState();
            click(w, "calculate");
            EXPECT_EQ(read(w, "Result1"), "out of range");
            EXPECT_EQ(ModuleState(), state);
        }
    }
    // The echo keeps its arithmetic for what was typed.
    Enter(w, "Mass", "10", "-5");
    EXPECT_EQ(read(w, "massKCl"), "-5");
    EXPECT_EQ(read(w, "asKCl"), fw::Str(ASnumber(2)));
    EXPECT_LT(ASnumber(2), 0.0);

    // Pure salt: 100 "as %" and no molality, and the salt's own melting point.
    struct Pure {
        const char* nacl;
        const char* kcl;
        const char* field;
        int salt;
    };
    const Pure pure[] = {{"100", "0", "field3", 1}, {"0", "100", "field4", 2}};
    for (const Pure& p : pure) {
        SCOPED_TRACE(p.field);
        click(w, p.field);
        Enter(w, "Mass", p.nacl, p.kcl);
        EXPECT_EQ(read(w, p.salt == 1 ? "asNaCl" : "asKCl"), "100");
        EXPECT_EQ(read(w, "molNaCl"), kDash);
        EXPECT_EQ(read(w, "molKCl"), kDash);
        click(w, "calculate");
        const Globals::Checked T = Library(p.salt == 1 ? 3 : 4, MASSnumber(1), MASSnumber(2));
        ASSERT_TRUE(T.ok);
        EXPECT_EQ(read(w, "Result1"), Shown(T));
    }
}

TEST_F(TempH2ONaClKClTest, FieldRadiosNameTheFieldAndEmptyTheResult) {
    const std::pair<const char*, const char*> fields[] = {
        {"field2", "Hydrohalite"}, {"field3", "Halite"}, {"field4", "Sylvite"}, {"field1", "Ice"}};
    auto* w = TempH2ONaClKCl();
    Enter(w, "Mass", "10", "5");
    for (const auto& [radio, name] : fields) {
        SCOPED_TRACE(radio);
        click(w, "calculate");
        ASSERT_NE(read(w, "Result1"), "");
        click(w, radio);
        EXPECT_TRUE(isOn(w, radio));
        EXPECT_EQ(read(w, "Tm2"), name);
        EXPECT_EQ(read(w, "Result1"), "");
        EXPECT_EQ(read(w, "dataEntry1"), "10");
        EXPECT_EQ(read(w, "dataEntry2"), "5");
        EXPECT_EQ(read(w, "asNaCl"), "3.45115");
        // Clicking the radio that is already on empties the result too.
        click(w, "calculate");
        click(w, radio);
        EXPECT_EQ(read(w, "Result1"), "");
    }
}

TEST_F(TempH2ONaClKClTest, UnitRadiosSetTheLabelAndEmptyTheWindow) {
    const std::pair<const char*, const char*> units[] = {
        {"Molality", "mole / kg H2O"}, {"Mole", "as %"}, {"Mass", "mass %"}};
    auto* w = TempH2ONaClKCl();
    for (const auto& [radio, label] : units) {
        SCOPED_TRACE(radio);
        type(w, "dataEntry1", "2");
        type(w, "dataEntry2", "1");
        click(w, "calculate");
        const double stored[] = {MASSnumber(1), MASSnumber(2), ASnumber(1), Mnumber(2)};
        click(w, radio);
        EXPECT_TRUE(isOn(w, radio));
        EXPECT_EQ(read(w, "StaticText1"), label);
        for (const char* name : kEchoBoxes) EXPECT_EQ(read(w, name), "") << name;
        for (const char* name : {"dataEntry1", "dataEntry2", "Result1"})
            EXPECT_EQ(read(w, name), "") << name;
        EXPECT_EQ(read(w, "Tm2"), "Ice");
        // Nothing is converted into the new unit.
        EXPECT_EQ(MASSnumber(1), stored[0]);
        EXPECT_EQ(MASSnumber(2), stored[1]);
        EXPECT_EQ(ASnumber(1), stored[2]);
        EXPECT_EQ(Mnumber(2), stored[3]);
    }
    // What was typed before the change is not used after it.
    Enter(w, "Mass", "10", "5");
    click(w, "Mole");
    type(w, "dataEntry1", "3");
    EXPECT_EQ(read(w, "asNaCl"), "3");
    EXPECT_EQ(read(w, "massKCl"), "");
    click(w, "calculate");
    EXPECT_EQ(read(w, "Result1"), "enter KCl");
}

// Every edit of either entry empties the result, also when the composition stays the same.
TEST_F(TempH2ONaClKClTest, EditsEmptyTheResult) {
    auto* w = TempH2ONaClKCl();
    Enter(w, "Mass", "10", "5");
    for (const char* entry : {"dataEntry1", "dataEntry2"}) {
        click(w, "calculate");
        ASSERT_EQ(read(w, "Result1"), "-9.72 ˚C");
        type(w, entry, read(w, entry));
        EXPECT_EQ(read(w, "Result1"), "") << entry;
    }
    // Each keystroke converts: the arrays end as for the whole text.
    type(w, "dataEntry1", "12");
    EXPECT_EQ(MASSnumber(1), 12.0);
    EXPECT_EQ(read(w, "asNaCl"), "4.206568");
}

TEST_F(TempH2ONaClKClTest, ReopenedAfterCloseIsFresh) {
    auto* w = TempH2ONaClKCl();
    Enter(w, "Molality", "2", "1");
    click(w, "field3");
    click(w, "calculate");
    EXPECT_EQ(TempH2ONaClKCl(), w);  // open: the same window
    w->close();
    auto* again = TempH2ONaClKCl();
    EXPECT_TRUE(isOn(again, "Mass"));
    EXPECT_TRUE(isOn(again, "field1"));
    EXPECT_EQ(read(again, "Tm2"), "Ice");
    EXPECT_EQ(read(again, "StaticText1"), "mass %");
    for (const char* name : kEchoBoxes) EXPECT_EQ(read(again, name), "") << name;
    EXPECT_EQ(read(again, "dataEntry1"), "");
    // Nothing typed here yet: nothing to calculate, whatever the arrays still hold.
    click(again, "calculate");
    EXPECT_EQ(read(again, "Result1"), "enter NaCl, KCl");
}

}  // namespace
