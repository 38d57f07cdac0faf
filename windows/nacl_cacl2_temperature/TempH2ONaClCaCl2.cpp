#include "windows/nacl_cacl2_temperature/TempH2ONaClCaCl2.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "windows/common/Display.h"
#include "windows/common/Entry.h"
#include "windows/nacl_cacl2_temperature/Details5.h"
#include "windows/single_salt/LiveConversion.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Temperature: H2O - NaCl - CaCl2", 475, 607};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"field1", "field2", "field3", "field5", "field6", "field7"},  // fields
    {"Mass", "Mole", "Molality"},  // units
    {"salt1", "salt2"},  // salts
    {"StaticText5", "StaticText3", "StaticText4"},  // echo boxes: headings
    {"massNaCl", "massCaCl2", "asNaCl", "asCaCl2", "molNaCl", "molCaCl2"},  // echo boxes
    {"Tm1", "Density"},  // results: captions
    {"Result1", "Result11", "Result2"},  // results
};

constexpr double kMw = 18.01528;                     // g/mol water
constexpr double kMNaCl = 58.462468;                 // g/mol
constexpr double kMCaCl2 = 111.0234;                 // g/mol
constexpr double kHundredMNaCl = 5846.2468;          // 100 x kMNaCl, as stored
constexpr double kHundredMCaCl2 = 11102.34;          // 100 x kMCaCl2, as stored
constexpr double kWaterPerKg = 55.508435061791985;   // 1000 / kMw, as stored

constexpr const char* kSteeleSuffix = " ˚C  (Steele.. et al., 2011)";
constexpr const char* kOakesSuffix = " ˚C  (Oakes et al., 1990)";
constexpr const char* kDensityUnit = " g/cc";
constexpr const char* kNotApplicable = " ---- ";  // a result that does not apply here
constexpr const char* kOutOfRange = "composition out of range";

// Everything a unit change makes meaningless, in the order it is emptied.
constexpr std::initializer_list<const char*> kClearedByUnit = {
    "massNaCl", "massCaCl2",  "asNaCl",  "asCaCl2",  "molNaCl", "molCaCl2",
    "dataEntry1", "dataEntry2", "Result1", "Result11", "Result2",
};

using EntryValue = entry::Amount;

// What the conversion of the two entries gave.
struct Conversion {
    EntryValue nacl, cacl2;
    bool mass = false;  // MASSnumber(1) and (3) hold the composition the entries show
};

// The live conversion of the window: both entries, in the unit of the radio that is on, stored
// in the shared composition arrays and converted into the other two units, shown in the echo
// boxes; the results of an earlier composition are emptied. The other salt always comes from
// this window's other entry, never from what another window left in the arrays: with only one
// entry holding a number nothing but that number is stored, and every value that would need the
// missing salt stays empty (or shows " - " when the other entry holds text that is no number).
Conversion ConvertEntries(fw::Window& w) {
    using Globals::ASnumber;
    using Globals::MASSnumber;
    using Globals::Mnumber;

    Conversion c;
    c.nacl = entry::ReadAmount(w, "dataEntry1");
    c.cacl2 = entry::ReadAmount(w, "dataEntry2");
    const bool both = c.nacl.number && c.cacl2.number;

    // Which unit holds the typed values, and which units were derived for both salts.
    Globals::CompositionArray* typed = nullptr;
    bool massOk = false;
    bool asOk = false;
    bool molOk = false;

    if (w.value("Mass")) {
        typed = &MASSnumber;
        if (c.nacl.number) MASSnumber(1) = c.nacl.value;
        if (c.cacl2.number) MASSnumber(3) = c.cacl2.value;
        if (both) {
            MASSnumber(0) = (100 - MASSnumber(1)) - MASSnumber(3);
            massOk = true;
            const double n = ((MASSnumber(0) / kMw) + (MASSnumber(1) / kMNaCl)) +
                             (MASSnumber(3) / kMCaCl2);
            // Salt without water (100 mass % in all) still has amounts of substance; a
            // molality needs water.
            if (n > 0 && MASSnumber(0) >= 0) {
                ASnumber(1) = (100 * (MASSnumber(1) / kMNaCl)) / n;
                ASnumber(3) = (100 * (MASSnumber(3) / kMCaCl2)) / n;
                asOk = true;
            }
            if (n > 0 && MASSnumber(0) > 0) {
                const double k = 1000 / MASSnumber(0);
                Mnumber(1) = (MASSnumber(1) * k) / kMNaCl;
                Mnumber(3) = (MASSnumber(3) * k) / kMCaCl2;
                molOk = true;
            }
        }
    }
    if (w.value("Mole")) {
        typed = &ASnumber;
        if (c.nacl.number) ASnumber(1) = c.nacl.value;
        if (c.cacl2.number) ASnumber(3) = c.cacl2.value;
        if (both) {
            ASnumber(0) = (100 - ASnumber(1)) - ASnumber(3);
            asOk = true;
            const double g = ((ASnumber(0) * kMw) + (ASnumber(1) * kMNaCl)) + (ASnumber(3) * kMCaCl2);
            if (g > 0 && ASnumber(0) > 0) {
                MASSnumber(1) = ((100 * ASnumber(1)) * kMNaCl) / g;
                MASSnumber(3) = ((100 * ASnumber(3)) * kMCaCl2) / g;
                MASSnumber(0) = (100 - MASSnumber(1)) - MASSnumber(3);
                const double k = 1000 / MASSnumber(0);
                Mnumber(1) = (MASSnumber(1) * k) / kMNaCl;
                Mnumber(3) = (MASSnumber(3) * k) / kMCaCl2;
                massOk = molOk = true;
            }
        }
    }
    if (w.value("Molality")) {
        typed = &Mnumber;
        if (c.nacl.number) Mnumber(1) = c.nacl.value;
        if (c.cacl2.number) Mnumber(3) = c.cacl2.value;
        if (both) {
            molOk = true;
            const double h = (1000 + (Mnumber(1) * kMNaCl)) + (Mnumber(3) * kMCaCl2);
            if (h > 0) {
                MASSnumber(1) = (kHundredMNaCl * Mnumber(1)) / h;
                MASSnumber(3) = (kHundredMCaCl2 * Mnumber(3)) / h;
                massOk = true;
            }
            const double q = (Mnumber(1) + Mnumber(3)) + kWaterPerKg;
            if (q > 0) {
                ASnumber(1) = (100 * Mnumber(1)) / q;
                ASnumber(3) = (100 * Mnumber(3)) / q;
                asOk = true;
            }
        }
    }

    // An echo box shows what the entries give, never an older value: the typed value in its own
    // unit, a derived value where it could be derived and " - " where it could not. Nothing is
    // shown for a salt whose entry is empty, nor, while the other entry is empty, in a box that
    // waits for the other salt.
    auto echo = [&](const char* box, const EntryValue& own, const EntryValue& other,
                    Globals::CompositionArray& unit, bool derived, std::int32_t comp) {
        if (!own.number) {
            w.setText(box, own.blank ? "" : display::kNoResult);
        } else if (&unit == typed || (both && derived)) {
            w.setText(box, fw::Str(unit(comp)));
        } else if (!both && other.blank) {
            w.setText(box, "");
        } else {
            w.setText(box, display::kNoResult);
        }
    };
    echo("massNaCl", c.nacl, c.cacl2, MASSnumber, massOk, 1);
    echo("massCaCl2", c.cacl2, c.nacl, MASSnumber, massOk, 3);
    echo("asNaCl", c.nacl, c.cacl2, ASnumber, asOk, 1);
    echo("asCaCl2", c.cacl2, c.nacl, ASnumber, asOk, 3);
    echo("molNaCl", c.nacl, c.cacl2, Mnumber, molOk, 1);
    echo("molCaCl2", c.cacl2, c.nacl, Mnumber, molOk, 3);

    w.setText("Result1", "");
    w.setText("Result11", "");
    w.setText("Result2", "");

    c.mass = massOk && std::isfinite(MASSnumber(1)) && std::isfinite(MASSnumber(3));
    return c;
}

// A temperature in kelvin with its unit and citation, or " - " when the solve failed.
std::string TemperatureText(const Globals::Checked& T, const char* suffix) {
    return T.ok ? display::Celsius(T.value) + suffix : std::string(display::kNoResult);
}

// Empties the three results when `radio` is on: they belonged to another choice.
void ClearResults(fw::Window& w, const char* radio) {
    if (!w.value(radio)) return;
    w.setText("Result1", "");
    w.setText("Result11", "");
    w.setText("Result2", "");
}

}  // namespace

TempH2ONaClCaCl2::TempH2ONaClCaCl2()
    : fw::Window(
          "TempH2ONaClCaCl2.TempH2ONaClCaCl2", kWindow,
          {
              {Kind::StaticText, "Comp", "", 20, 20, 120, 25, "Composition", 18, fw::Multiline},
              {Kind::EditField, "dataEntry1", "", 136, 80, 100, 20, "", 14},
              {Kind::StaticText, "StaticText1", "", 136, 50, 150, 20, "mass %", 16},
              {Kind::PushButton, "calculate", "", 310, 445, 100, 30, "calculate", 18, fw::Default},
              {Kind::StaticText, "Tm1", "", 20, 495, 170, 20, "Dissolution Temperature", 14, fw::Multiline},
              {Kind::StaticText, "StaticText2", "", 130, 150, 305, 12, "as % = amount-of-substance percentage (\"mole\" percentage)", 10, fw::Multiline},
              {Kind::EditField, "dataEntry2", "", 136, 110, 100, 20, "", 14},
              {Kind::StaticText, "StaticText3", "", 175, 175, 44, 20, "as %", 16},
              {Kind::StaticText, "salt1", "", 80, 80, 50, 20, "NaCl", 16},
              {Kind::StaticText, "salt2", "", 80, 110, 50, 20, "CaCl2", 16},
              {Kind::StaticText, "StaticText4", "", 305, 175, 72, 20, "molality", 16},
              {Kind::Rectangle, "Rectangle1", "", 172, 203, 106, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::StaticText, "asNaCl", "Rectangle1", 175, 205, 100, 20, "", 16},
              {Kind::Rectangle, "Rectangle2", "", 172, 233, 106, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::StaticText, "asCaCl2", "Rectangle2", 175, 235, 100, 20, "", 16},
              {Kind::Rectangle, "Rectangle3", "", 302, 203, 106, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::StaticText, "molNaCl", "Rectangle3", 305, 205, 100, 20, "", 16},
              {Kind::Rectangle, "Rectangle4", "", 302, 233, 106, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::StaticText, "molCaCl2", "Rectangle4", 305, 235, 100, 20, "", 16},
              {Kind::Rectangle, "Rectangle5", "", 206, 493, 250, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::StaticText, "Result1", "Rectangle5", 213, 495, 240, 20, "", 14},
              {Kind::PushButton, "clarification", "", 340, 315, 110, 25, "phase diagram", 12, fw::Default},
              {Kind::Rectangle, "Rectangle6", "", 310, 563, 136, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::StaticText, "Result2", "Rectangle6", 318, 565, 120, 20, "", 14},
              {Kind::StaticText, "Density", "", 20, 565, 259, 20, "Density (ice field, Oakes et al., 1990)", 14, fw::Multiline},
              {Kind::StaticText, "StaticText5", "", 40, 175, 65, 20, "mass %", 16},
              {Kind::Rectangle, "Rectangle7", "", 37, 203, 106, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::StaticText, "massNaCl", "Rectangle7", 40, 205, 100, 20, "", 16},
              {Kind::Rectangle, "Rectangle8", "", 37, 233, 106, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::StaticText, "massCaCl2", "Rectangle8", 40, 235, 100, 20, "", 16},
              {Kind::GroupBox, "GroupBox1", "", 340, 50, 90, 90, "", 0, fw::Plain, fw::Black, "System"},
              {Kind::RadioButton, "Mass", "GroupBox1", 347, 60, 75, 20, "mass %", 12, fw::On},
              {Kind::RadioButton, "Mole", "GroupBox1", 347, 85, 75, 20, "as %", 12},
              {Kind::RadioButton, "Molality", "GroupBox1", 347, 110, 75, 20, "molality", 12},
              {Kind::GroupBox, "Field", "", 30, 280, 145, 185, "Select Field ", 16, fw::Italic},
              {Kind::RadioButton, "field1", "Field", 45, 310, 110, 20, "Ice", 14, fw::On},
              {Kind::RadioButton, "field2", "Field", 45, 335, 110, 20, "Hydrohalite", 14},
              {Kind::RadioButton, "field3", "Field", 45, 360, 110, 20, "Halite", 14},
              {Kind::RadioButton, "field5", "Field", 45, 385, 110, 20, "Antarcticite", 14},
              {Kind::RadioButton, "field6", "Field", 45, 410, 110, 20, "Tetrahydrate", 14},
              {Kind::RadioButton, "field7", "Field", 45, 435, 110, 20, "Sinjarite", 14},
              {Kind::Rectangle, "Rectangle9", "", 206, 523, 250, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::StaticText, "Result11", "Rectangle9", 213, 525, 240, 20, "", 14},
          }, kTextGroups) {
    onTextChange("dataEntry1", [this] { dataEntry1_TextChange(); });
    onAction("calculate", [this] { calculate_Action(); });
    onTextChange("dataEntry2", [this] { dataEntry2_TextChange(); });
    onAction("clarification", [this] { clarification_Action(); });
    onAction("Mass", [this] { Mass_Action(); });
    onAction("Mole", [this] { Mole_Action(); });
    onAction("Molality", [this] { Molality_Action(); });
    onAction("field1", [this] { field1_Action(); });
    onAction("field2", [this] { field2_Action(); });
    onAction("field3", [this] { field3_Action(); });
    onAction("field5", [this] { field5_Action(); });
    onAction("field6", [this] { field6_Action(); });
    onAction("field7", [this] { field7_Action(); });
}

void TempH2ONaClCaCl2::dataEntry1_TextChange() { ConvertEntries(*this); }

void TempH2ONaClCaCl2::dataEntry2_TextChange() { ConvertEntries(*this); }

void TempH2ONaClCaCl2::calculate_Action() {
    // The window calculates the composition it shows: both entries, converted again, never a
    // composition typed into another window or left over from before a change of unit.
    const Conversion c = ConvertEntries(*this);
    const bool ice = value("field1");
    // A negative amount, or salts above 100 mass % together, is no solution at all.
    const bool composition =
        c.mass && entry::IsComposition(Globals::MASSnumber(1), Globals::MASSnumber(3));
    if (!composition) {
        // A number too large to hold ("1e999") is typed, but out of range like salts above 100 %.
        const bool nacl = fw::IsNumber(text("dataEntry1"));
        const bool cacl2 = fw::IsNumber(text("dataEntry2"));
        const char* message = !nacl && !cacl2 ? "enter NaCl, CaCl2"
                              : !nacl         ? "enter NaCl"
                              : !cacl2        ? "enter CaCl2"
                                              : kOutOfRange;
        setText("Result1", display::kNoResult);
        setText("Result11", message);
        setText("Result2", ice ? display::kNoResult : kNotApplicable);
        return;
    }

    const double a = Globals::MASSnumber(1);
    const double b = Globals::MASSnumber(3);
    std::int32_t phase = 0;
    Globals::Checked TO;
    if (ice) {
        TO = Globals::FPD_Oakes90_Checked(a, b);
        phase = 1;
    }
    if (value("field2")) phase = 2;
    if (value("field3")) phase = 3;
    if (value("field5")) phase = 5;
    if (value("field6")) phase = 6;
    if (value("field7")) phase = 7;
    // A solid needs its own salt: without it the model's no-salt 273.15 K is no melting point.
    const char* missing = (phase == 2 || phase == 3) && !(a > 0)   ? "no NaCl in this composition"
                          : phase >= 5 && phase <= 7 && !(b > 0) ? "no CaCl2 in this composition"
                                                                 : nullptr;
    if (missing != nullptr) {
        setText("Result1", display::kNoResult);
        setText("Result11", missing);
        setText("Result2", kNotApplicable);
        return;
    }
    const Globals::Checked TS = Globals::FPD_Steele2011_Checked(phase, a, b);

    setText("Result1", TemperatureText(TS, kSteeleSuffix));
    if (!ice) {
        setText("Result2", kNotApplicable);
        return;
    }
    setText("Result11", TemperatureText(TO, kOakesSuffix));
    const double s = a + b;
    if (!(s > 0)) {
        // No salt: no mass ratio, so no density of a salt solution.
        setText("Result2", kNotApplicable);
    } else if (!TO.ok || !(TO.value > 0)) {
        // The density follows from the Oakes temperature: without one there is none.
        setText("Result2", display::kNoResult);
    } else {
        const Globals::Checked rho = Globals::Density_Oakes90_Checked(TO.value, a / s);
        setText("Result2", rho.ok ? fw::Str(rho.value) + kDensityUnit
                                  : std::string(display::kNoResult));
    }
}

void TempH2ONaClCaCl2::clarification_Action() { Details5()->Show(); }

void TempH2ONaClCaCl2::Mass_Action() {
    ChangeUnit(*this, "Mass", "mass %", kClearedByUnit);
}

void TempH2ONaClCaCl2::Mole_Action() {
    ChangeUnit(*this, "Mole", "as %", kClearedByUnit);
}

void TempH2ONaClCaCl2::Molality_Action() {
    ChangeUnit(*this, "Molality", "mole / kg H2O", kClearedByUnit);
}

void TempH2ONaClCaCl2::field1_Action() { ClearResults(*this, "field1"); }
void TempH2ONaClCaCl2::field2_Action() { ClearResults(*this, "field2"); }
void TempH2ONaClCaCl2::field3_Action() { ClearResults(*this, "field3"); }
void TempH2ONaClCaCl2::field5_Action() { ClearResults(*this, "field5"); }
void TempH2ONaClCaCl2::field6_Action() { ClearResults(*this, "field6"); }
void TempH2ONaClCaCl2::field7_Action() { ClearResults(*this, "field7"); }

class TempH2ONaClCaCl2* TempH2ONaClCaCl2() {
    return fw::ImplicitInstance<class TempH2ONaClCaCl2>("TempH2ONaClCaCl2.TempH2ONaClCaCl2");
}
