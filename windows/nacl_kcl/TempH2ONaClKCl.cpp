/*
 * Computes the dissolution temperature of an H2O-NaCl-KCl liquid from a composition typed in two
 * entries and the phase field chosen by radio. ConvertNaClKCl reads the entries in the selected
 * unit and fills the six echo boxes; it runs on every keystroke and again at the start of
 * calculate_Action, which then reads the salt mass % from Globals::MASSnumber. Each field radio
 * maps through kFields to a phase code that picks the freezing model. Changing field or unit
 * clears the result, and changing unit also empties the entries and echoes, so no result stands
 * under stale inputs.
 */
#include "windows/nacl_kcl/TempH2ONaClKCl.h"

#include "pictures/Pictures.h"
#include "equations/Globals.h"
#include "framework/Text.h"
#include "windows/common/Display.h"
#include "windows/common/Entry.h"
#include "windows/nacl_kcl/NaClKClConversion.h"

#include <cstdint>
#include <string>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Temperature: H2O - NaCl - KCl", 450, 720};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"field1", "field2", "field3", "field4"},  // fields
    {"Mass", "Mole", "Molality"},  // units
    {"salt1", "salt2"},  // salts
    {"StaticText2", "StaticText3"},  // echo boxes: headings
    {"massNaCl", "massKCl", "asNaCl", "asKCl", "molNaCl", "molKCl"},  // echo boxes
    {"Tm1", "Tm2", "Result1"},  // result line
};

// Each "\r" starts a new line in the multiline static text that shows these points beside the
// phase diagram.
constexpr const char* kReferences =
    "Reference points:\r"
    " 1. Eutectic point = 20.36 mass% NaCl, 5.56 mass% KCl (-22.9 ˚C)\r"
    " 2. Peritectic point = 22.33 mass% NaCl, 7.05 mass% KCl (-2.3 ˚C)\r"
    " 3. Binary eutectics = 23.16 mass% NaCl, 0 mass% KCl (-21.2 ˚C)\r"
    "                              = 0 mass% NaCl, 19.62 mass% KCl (-10.7 ˚C)\r"
    " 4. Binary peritectic = 26.24 mass% NaCl, 0 mass% KCl (+0.1 ˚C)";

constexpr const char* kAsNote = "as % = amount-of-substance percentage (\"mole\" percentage)";

constexpr const char* kFootnote = "An improved model is found in another program.";

// A framed echo box: the rectangle's border is black, its fill white.
constexpr std::uint32_t kFrameFill = fw::White;

// Field radios: the radio's number is the phase code of its field. `salt` is the component
// index of the salt its solid is made of (0 for ice); a liquid without that salt has no
// dissolution temperature of that solid, and the result box says `noSalt` instead.
struct FieldRadio {
    // Control name of the radio, looked up with value() to see whether it is on.
    const char* radio;
    // Shown in "Tm2" beside the result, so the line names the solid whose dissolution temperature
    // it gives.
    const char* name;
    // Index passed to Globals::MASSnumber: 1 is NaCl, 2 is KCl; 0 skips the missing-salt check.
    int salt;
    const char* noSalt;
};
// Order matters: entry k-1 must be the radio for phase code k, because both calculate_Action and
// ChooseField index this array with the code. Hydrohalite and halite both need NaCl, sylvite needs
// KCl, and ice needs neither.
constexpr FieldRadio kFields[] = {{"field1", "Ice", 0, ""},
                                  {"field2", "Hydrohalite", 1, "no NaCl"},
                                  {"field3", "Halite", 1, "no NaCl"},
                                  {"field4", "Sylvite", 2, "no KCl"}};

// What the result box says for a composition that is none: a negative salt, salts above
// 100 mass % together, or an amount no mass % can be derived from.
constexpr const char* kOutOfRange = "out of range";

}  // namespace

// Builds every control from the design list first, then sets the canvas picture and binds the
// handlers, since those calls look controls up by name.
TempH2ONaClKCl::TempH2ONaClKCl()
    : fw::Window(
          "TempH2ONaClKCl.TempH2ONaClKCl", kWindow,
          {
              // kind, name, parent, left, top, width, height, text, size, style, colour, font,
              // index, fill
              {Kind::StaticText, "Comp", "", 20, 20, 120, 25, "Composition", 18, fw::Multiline},
              {Kind::PushButton, "calculate", "", 180, 610, 100, 30, "calculate", 18,
               fw::Default},
              {Kind::StaticText, "Tm1", "", 20, 665, 175, 20, "Dissolution Temperature", 14,
               fw::Multiline},
              {Kind::GroupBox, "Field", "", 290, 277, 140, 160, "Select Field ", 16, fw::Italic},
              {Kind::RadioButton, "field1", "Field", 305, 312, 105, 20, "Ice", 14, fw::On},
              {Kind::RadioButton, "field2", "Field", 305, 342, 105, 20, "Hydrohalite", 14},
              {Kind::RadioButton, "field3", "Field", 305, 372, 105, 20, "Halite", 14},
              {Kind::RadioButton, "field4", "Field", 305, 402, 105, 20, "Sylvite", 14},
              {Kind::StaticText, "references", "", 20, 512, 340, 80, kReferences, 10,
               fw::Multiline},
              {Kind::StaticText, "Tm2", "", 200, 665, 90, 20, "Ice", 14, fw::Multiline},
              {Kind::Rectangle, "Rectangle5", "", 297, 663, 136, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, kFrameFill},
              {Kind::StaticText, "Result1", "Rectangle5", 305, 665, 120, 20, "", 14},
              {Kind::EditField, "dataEntry1", "", 135, 80, 100, 20, "", 14},
              {Kind::StaticText, "StaticText3", "", 305, 175, 70, 20, "molality", 16},
              {Kind::Rectangle, "Rectangle6", "", 172, 203, 106, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, kFrameFill},
              {Kind::StaticText, "asNaCl", "Rectangle6", 175, 205, 100, 20, "", 16},
              {Kind::Rectangle, "Rectangle7", "", 172, 233, 106, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, kFrameFill},
              {Kind::StaticText, "asKCl", "Rectangle7", 175, 235, 100, 20, "", 16},
              {Kind::Rectangle, "Rectangle8", "", 302, 203, 106, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, kFrameFill},
              {Kind::StaticText, "molNaCl", "Rectangle8", 305, 205, 100, 20, "", 16},
              {Kind::Rectangle, "Rectangle9", "", 302, 233, 106, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, kFrameFill},
              {Kind::StaticText, "molKCl", "Rectangle9", 305, 235, 100, 20, "", 16},
              {Kind::StaticText, "StaticText1", "", 135, 50, 150, 20, "mass %", 16},
              {Kind::StaticText, "StaticText2", "", 40, 175, 65, 20, "mass %", 16, fw::Plain,
               fw::Black, "system", 0},
              {Kind::Rectangle, "Rectangle10", "", 37, 203, 106, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, kFrameFill},
              {Kind::StaticText, "massNaCl", "Rectangle10", 40, 205, 100, 20, "", 16},
              {Kind::Rectangle, "Rectangle11", "", 37, 233, 106, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, kFrameFill},
              {Kind::StaticText, "massKCl", "Rectangle11", 40, 235, 100, 20, "", 16},
              {Kind::GroupBox, "GroupBox1", "", 340, 50, 90, 90, ""},
              {Kind::RadioButton, "Mass", "GroupBox1", 347, 60, 75, 20, "mass %", 12, fw::On},
              {Kind::RadioButton, "Mole", "GroupBox1", 347, 85, 75, 20, "as %", 12},
              {Kind::RadioButton, "Molality", "GroupBox1", 347, 110, 75, 20, "molality", 12},
              {Kind::StaticText, "StaticText8", "", 130, 150, 305, 12, kAsNote, 10,
               fw::Multiline},
              {Kind::EditField, "dataEntry2", "", 135, 110, 100, 20, "", 14},
              {Kind::StaticText, "StaticText2", "", 175, 175, 40, 20, "as %", 16, fw::Plain,
               fw::Black, "system", 1},
              {Kind::StaticText, "salt1", "", 80, 80, 50, 20, "NaCl", 16},
              {Kind::StaticText, "salt2", "", 80, 110, 50, 20, "KCl", 16},
              {Kind::Canvas, "Canvas1", "", 20, 280, 252, 226},
              {Kind::StaticText, "Maximum1", "", 160, 700, 270, 15, kFootnote, 10,
               fw::Multiline},
          }, kTextGroups) {
    setPicture("Canvas1", fields2());
    onAction("calculate", [this] { calculate_Action(); });
    onAction("field1", [this] { field1_Action(); });
    onAction("field2", [this] { field2_Action(); });
    onAction("field3", [this] { field3_Action(); });
    onAction("field4", [this] { field4_Action(); });
    onTextChange("dataEntry1", [this] { dataEntry1_TextChange(); });
    onAction("Mass", [this] { Mass_Action(); });
    onAction("Mole", [this] { Mole_Action(); });
    onAction("Molality", [this] { Molality_Action(); });
    onTextChange("dataEntry2", [this] { dataEntry2_TextChange(); });
}

// Reports one temperature in "Result1", or a message saying why there is none. It needs a typed
// composition with known mass %, a salt present for the chosen solid, and a model answer above 0
// K.
void TempH2ONaClKCl::calculate_Action() {
    // The composition shown in this window's entries, not one stored by another window or left
    // over from before a unit change.
    const NaClKClComposition composition = ConvertNaClKCl(*this);
    // Nothing usable was typed; ConvertNaClKCl supplies the text that says what is missing.
    if (!composition.typed) {
        setText("Result1", composition.missing);
        return;
    }
    // Mass % NaCl and KCl as ConvertNaClKCl just stored them; reading them before that call would
    // pick up an older composition.
    const double w1 = Globals::MASSnumber(1);
    const double w2 = Globals::MASSnumber(2);
    // massKnown is false when the typed amount gives no mass %; IsComposition rejects, for
    // example, 80 mass % NaCl with 30 mass % KCl, which sums above 100.
    if (!composition.massKnown || !entry::IsComposition(w1, w2)) {
        setText("Result1", kOutOfRange);
        return;
    }
    Globals::Checked kelvin;  // not ok while no field radio is on
    // Every radio that is on overwrites kelvin, so the result comes from the last one on in field
    // order; with none on, kelvin stays not ok.
    for (std::int32_t phase = 1; phase <= 4; ++phase) {
        const FieldRadio& field = kFields[phase - 1];
        if (!value(field.radio)) continue;
        // Example: sylvite with 0 mass % KCl stops here and shows "no KCl" instead of asking the
        // model.
        if (field.salt != 0 && Globals::MASSnumber(field.salt) == 0) {
            setText("Result1", field.noSalt);
            return;
        }
        // Ice uses the Hall87 closed form, which cannot fail and is marked ok. The salt fields go
        // to the checked Sterner88 solve with the phase code, and that solve may report failure.
        kelvin = phase == 1 ? Globals::Checked{Globals::FPD_Hall87(w1, w2), true}  // closed form
                            : Globals::FPD_Sterner88_Checked(phase, w1, w2);
    }
    // A failed solve, or a model value at or below 0 K, is no temperature.
    if (kelvin.ok && kelvin.value > 0) {
        // kelvin.value is in kelvin, and display::Celsius turns it into the text shown with the ˚C
        // unit.
        setText("Result1", display::Celsius(kelvin.value) + " ˚C");
    } else {
        setText("Result1", display::kNoResult);
    }
}

namespace {

// Shared by the four field handlers. It does nothing when its radio is not on, so only the radio
// that became selected relabels the result line.
void ChooseField(fw::Window& window, int k) {
    const FieldRadio& field = kFields[k - 1];
    if (!window.value(field.radio)) return;
    window.setText("Tm2", field.name);
    // Clears the old temperature so it is not read as belonging to the newly named field.
    window.setText("Result1", "");
}

// Shared by the three unit handlers. It acts only when the named radio is on and relabels the
// entry heading with the unit.
void ChooseUnit(fw::Window& window, const char* radio, const char* unitLabel) {
    if (!window.value(radio)) return;
    window.setText("StaticText1", unitLabel);
    // The typed numbers, their echoes and the result all belong to the old unit. For example, "10"
    // read as molality is not 10 mass %, so all nine boxes are emptied.
    for (const char* name : {"massNaCl", "massKCl", "asNaCl", "asKCl", "molNaCl", "molKCl",
                             "dataEntry1", "dataEntry2", "Result1"})
        window.setText(name, "");
}

}  // namespace

// The argument is the phase code and so also the kFields index plus one.
void TempH2ONaClKCl::field1_Action() { ChooseField(*this, 1); }
void TempH2ONaClKCl::field2_Action() { ChooseField(*this, 2); }
void TempH2ONaClKCl::field3_Action() { ChooseField(*this, 3); }
void TempH2ONaClKCl::field4_Action() { ChooseField(*this, 4); }

// Each edit re-runs the conversion, so the echo boxes follow the entries as they are typed;
// calculate_Action converts again on its own.
void TempH2ONaClKCl::dataEntry1_TextChange() { ConvertNaClKCl(*this); }
void TempH2ONaClKCl::dataEntry2_TextChange() { ConvertNaClKCl(*this); }

void TempH2ONaClKCl::Mass_Action() { ChooseUnit(*this, "Mass", "mass %"); }
void TempH2ONaClKCl::Mole_Action() { ChooseUnit(*this, "Mole", "as %"); }
void TempH2ONaClKCl::Molality_Action() { ChooseUnit(*this, "Molality", "mole / kg H2O"); }

// Returns the window registered under this design name, building it from its design if it is not
// open.
class TempH2ONaClKCl* TempH2ONaClKCl() {
    return fw::ImplicitInstance<class TempH2ONaClKCl>("TempH2ONaClKCl.TempH2ONaClKCl");
}
