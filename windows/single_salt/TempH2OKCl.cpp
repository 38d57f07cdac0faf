/*
 * Computes the dissolution temperature of an H2O-KCl composition typed in mass %, as % or
 * molality. Entry edits and unit changes run through the LiveConversion helpers with kKClUnits.
 * calculate_Action converts the entry again and uses the mass % to choose between ice, from the
 * closed-form Hall model, and sylvite, from the Sterner model solved with a success flag. It then
 * writes one result row with its citation.
 */
#include "windows/single_salt/TempH2OKCl.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "windows/common/Display.h"
#include "windows/single_salt/Data3.h"
#include "windows/single_salt/LiveConversion.h"

#include <string>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Temperature: H2O - KCl", 477, 395};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"Mass", "Mole", "Molality"},  // units
    {"StaticText4", "StaticText5", "StaticText3"},  // echo boxes: headings
    {"massKCl", "asKCl", "molKCl"},  // echo boxes
    {"DisPhase1", "Tm1"},  // captions
};

// Everything a unit change makes meaningless, in the order it is emptied.
constexpr std::initializer_list<const char*> kClearedByUnit = {
    "massKCl", "asKCl", "molKCl", "dataEntry1", "DisPhase2", "Result1a", "Result1b",
};

}  // namespace

TempH2OKCl::TempH2OKCl()
    : fw::Window(
          "TempH2OKCl.TempH2OKCl", kWindow,
          {
              {Kind::StaticText, "Tm", "", 20, 20, 156, 25, "Composition KCl", 18, fw::Multiline},
              {Kind::EditField, "dataEntry1", "", 40, 55, 100, 20, "", 14},
              {Kind::StaticText, "StaticText1", "", 155, 55, 130, 20, "mass %", 16},
              {Kind::GroupBox, "GroupBox1", "", 311, 55, 90, 90, "", 0, fw::Plain, fw::Black,
               "System"},
              {Kind::RadioButton, "Mass", "GroupBox1", 318, 65, 75, 20, "mass %", 12, fw::On},
              {Kind::RadioButton, "Mole", "GroupBox1", 318, 90, 75, 20, "as %", 12},
              {Kind::RadioButton, "Molality", "GroupBox1", 318, 115, 75, 20, "molality", 12},
              {Kind::PushButton, "calculate", "", 20, 265, 100, 30, "calculate", 18, fw::Default},
              {Kind::StaticText, "Tm1", "", 20, 355, 210, 20, "Dissolution Temperature:", 16,
               fw::Multiline},
              {Kind::StaticText, "StaticText2", "", 100, 155, 305, 12,
               "as % = amount-of-substance percentage (\"mole\" percentage)", 10, fw::Multiline},
              {Kind::StaticText, "DisPhase1", "", 20, 320, 145, 20, "Dissolving phase:", 16,
               fw::Multiline},
              {Kind::StaticText, "DisPhase2", "", 170, 320, 150, 20, "", 16, fw::Multiline},
              {Kind::StaticText, "StaticText3", "", 305, 185, 70, 20, "molality", 16},
              {Kind::Rectangle, "Rectangle2", "", 172, 213, 106, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, fw::White},
              {Kind::StaticText, "asKCl", "Rectangle2", 180, 215, 90, 20, "", 16},
              {Kind::Rectangle, "Rectangle3", "", 302, 213, 106, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, fw::White},
              {Kind::StaticText, "molKCl", "Rectangle3", 310, 215, 90, 20, "", 16},
              {Kind::StaticText, "StaticText4", "", 40, 185, 65, 20, "mass %", 16},
              {Kind::Rectangle, "Rectangle4", "", 37, 213, 106, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, fw::White},
              {Kind::StaticText, "massKCl", "Rectangle4", 45, 215, 90, 20, "", 16},
              {Kind::StaticText, "StaticText5", "", 175, 185, 40, 20, "as %", 16},
              {Kind::Line, "Line1", "", 227, 350, 457, 350},
              {Kind::StaticText, "Result1b", "", 337, 355, 120, 20, "", 12},
              {Kind::StaticText, "Result1a", "", 227, 355, 100, 20, "", 16},
              {Kind::PushButton, "data", "", 405, 270, 50, 20, "data", 10, fw::Plain, fw::Black,
               "System"},
          }, kTextGroups) {
    onTextChange("dataEntry1", [this] { dataEntry1_TextChange(); });
    onAction("Mass", [this] { Mass_Action(); });
    onAction("Mole", [this] { Mole_Action(); });
    onAction("Molality", [this] { Molality_Action(); });
    onAction("calculate", [this] { calculate_Action(); });
    onAction("data", [this] { data_Action(); });
}

// Uses the same unit set and the same 1 as calculate_Action, so the live echo and the calculation
// share their arguments.
void TempH2OKCl::dataEntry1_TextChange() { EditComposition(*this, kKClUnits, 1); }

// Each unit button empties kClearedByUnit, the entry included, before new input in that unit.
void TempH2OKCl::Mass_Action() { ChangeUnit(*this, "Mass", "mass %", kClearedByUnit); }
void TempH2OKCl::Mole_Action() { ChangeUnit(*this, "Mole", "as %", kClearedByUnit); }
void TempH2OKCl::Molality_Action() { ChangeUnit(*this, "Molality", "mole / kg H2O", kClearedByUnit); }

void TempH2OKCl::calculate_Action() {
    // The composition shown in this window, not whatever another window stored last.
    if (!ConvertForCalculation(*this, kKClUnits, 1)) return;
    // Read from global slot 2 only after the conversion succeeded; a failed conversion leaves the
    // phase and result as they were.
    const double w = Globals::MASSnumber(2);
    Globals::Checked kelvin;
    // The limit is exclusive for sylvite: w = 19.6 takes the ice branch, and 19.61 takes the
    // sylvite one.
    if (w > 19.6) {
        setText("DisPhase2", "Sylvite");
        // The KCl mass % goes in the third argument and 0.0 in the second, the slot where the NaCl
        // window puts its NaCl content.
        kelvin = Globals::FPD_Sterner88_Checked(4, 0.0, w);
    } else {
        setText("DisPhase2", "Ice");
        // Hall takes the KCl content second; the NaCl window passes its content first.
        kelvin = {Globals::FPD_Hall87(0.0, w), true};  // closed form: always an answer
    }
    // Only a failed Sterner solve can reach the dash, since the ice branch always sets ok.
    setText("Result1a",
            kelvin.ok ? display::Celsius(kelvin) + " ˚C" : std::string(display::kNoResult));
    // Repeats the w > 19.6 test, so the citation always follows the branch chosen above.
    setText("Result1b", w > 19.6 ? "(Sterner et al., 1988)" : "(Hall et al., 1988)");
}

void TempH2OKCl::data_Action() { Data3()->Show(); }

// Looks up the window by the name string its constructor gives fw::Window.
class TempH2OKCl* TempH2OKCl() {
    return fw::ImplicitInstance<class TempH2OKCl>("TempH2OKCl.TempH2OKCl");
}
