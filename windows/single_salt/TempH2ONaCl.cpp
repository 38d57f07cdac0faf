/*
 * Computes dissolution temperatures of an H2O-NaCl composition typed in mass %, as % or molality,
 * one row per published model. Entry edits and unit changes go through the LiveConversion helpers
 * with kNaClUnits. calculate_Action converts the entry again, reads the mass % and picks ice,
 * hydrohalite or halite by two limits. Ice fills four rows, two of them from closed-form models
 * wrapped by Answer. The salt phases fill two rows from the checked models and empty rows 3 and 4,
 * and ShowRow builds each row's control names from the row number.
 */
#include "windows/single_salt/TempH2ONaCl.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "windows/common/Display.h"
#include "windows/single_salt/Data1.h"
#include "windows/single_salt/LiveConversion.h"

#include <string>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Temperature: H2O - NaCl", 480, 455};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"Mass", "Mole", "Molality"},  // units
    {"StaticText4", "StaticText5", "StaticText3"},  // echo boxes: headings
    {"massNaCl", "asNaCl", "molNaCl"},  // echo boxes
    {"DisPhase1", "Tm1"},  // captions
    {"Result1a", "Result2a", "Result3a", "Result4a"},  // result grid: temperatures
    {"Result1b", "Result2b", "Result3b", "Result4b"},  // result grid: citations
};

// Everything a unit change makes meaningless, in the order it is emptied.
constexpr std::initializer_list<const char*> kClearedByUnit = {
    "massNaCl", "asNaCl",   "molNaCl",  "dataEntry1", "DisPhase2", "Result1a", "Result2a",
    "Result3a", "Result4a", "Result1b", "Result2b",   "Result3b",  "Result4b",
};

// One result row: the temperature in ˚C (" - " when the model found none), then the citation.
void ShowRow(fw::Window& w, int row, const Globals::Checked& kelvin, const char* citation) {
    // For row = 3 the names become Result3a and Result3b; only rows 1 to 4 exist in the design.
    const std::string n = std::to_string(row);
    w.setText("Result" + n + "a",
              kelvin.ok ? display::Celsius(kelvin) + " ˚C " : std::string(display::kNoResult));
    w.setText("Result" + n + "b", citation);
}

// A closed-form model always answers.
Globals::Checked Answer(double kelvin) { return {kelvin, true}; }

}  // namespace

// Result controls sit in rows 30 pixels apart from y = 320, one line per row that ShowRow fills.
TempH2ONaCl::TempH2ONaCl()
    : fw::Window(
          "TempH2ONaCl.TempH2ONaCl", kWindow,
          {
              {Kind::StaticText, "Tm", "", 20, 20, 180, 25, "Composition NaCl", 18, fw::Multiline},
              {Kind::EditField, "dataEntry1", "", 40, 55, 100, 20, "", 14},
              {Kind::StaticText, "StaticText1", "", 155, 55, 130, 20, "mass %", 16},
              {Kind::GroupBox, "GroupBox1", "", 311, 20, 90, 90, "", 0, fw::Plain, fw::Black,
               "System"},
              {Kind::RadioButton, "Mass", "GroupBox1", 318, 30, 75, 20, "mass %", 12, fw::On},
              {Kind::RadioButton, "Mole", "GroupBox1", 318, 55, 75, 20, "as %", 12},
              {Kind::RadioButton, "Molality", "GroupBox1", 318, 80, 75, 20, "molality", 12},
              {Kind::PushButton, "calculate", "", 20, 230, 100, 30, "calculate", 18, fw::Default},
              {Kind::StaticText, "Tm1", "", 20, 320, 210, 20, "Dissolution Temperature:", 16,
               fw::Multiline},
              {Kind::StaticText, "StaticText2", "", 105, 115, 305, 12,
               "as % = amount-of-substance percentage (\"mole\" percentage)", 10, fw::Multiline},
              {Kind::StaticText, "DisPhase1", "", 20, 285, 145, 20, "Dissolving phase:", 16,
               fw::Multiline},
              {Kind::StaticText, "DisPhase2", "", 170, 285, 160, 20, "", 16, fw::Multiline},
              {Kind::StaticText, "StaticText3", "", 305, 150, 70, 20, "molality", 16},
              {Kind::Rectangle, "Rectangle1", "", 172, 178, 106, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, fw::White},
              {Kind::StaticText, "asNaCl", "Rectangle1", 180, 180, 90, 20, "", 16},
              {Kind::Rectangle, "Rectangle2", "", 302, 178, 106, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, fw::White},
              {Kind::StaticText, "molNaCl", "Rectangle2", 310, 180, 90, 20, "", 16},
              {Kind::StaticText, "StaticText4", "", 40, 150, 65, 20, "mass %", 16},
              {Kind::Rectangle, "Rectangle3", "", 37, 178, 106, 24, "", 0, fw::Plain, fw::Black,
               "system", -1, fw::White},
              {Kind::StaticText, "massNaCl", "Rectangle3", 45, 180, 90, 20, "", 16},
              {Kind::StaticText, "StaticText5", "", 175, 150, 40, 20, "as %", 16},
              {Kind::Line, "Line1", "", 230, 345, 460, 345},
              {Kind::Line, "Line2", "", 230, 375, 460, 375},
              {Kind::Line, "Line3", "", 230, 315, 460, 315},
              {Kind::Line, "Line4", "", 230, 405, 460, 405},
              {Kind::Line, "Line5", "", 230, 435, 460, 435},
              {Kind::StaticText, "Result1b", "", 340, 320, 120, 20, "", 12},
              {Kind::StaticText, "Result2b", "", 340, 350, 120, 20, "", 12},
              {Kind::StaticText, "Result3b", "", 340, 380, 120, 20, "", 12},
              {Kind::StaticText, "Result1a", "", 230, 320, 100, 20, "", 16},
              {Kind::StaticText, "Result2a", "", 230, 350, 100, 20, "", 16},
              {Kind::StaticText, "Result3a", "", 230, 380, 100, 20, "", 16},
              {Kind::StaticText, "Result4b", "", 340, 410, 120, 20, "", 12},
              {Kind::StaticText, "Result4a", "", 230, 410, 100, 20, "", 16},
              {Kind::PushButton, "data", "", 405, 240, 50, 20, "data", 10, fw::Plain, fw::Black,
               "System"},
          }, kTextGroups) {
    onTextChange("dataEntry1", [this] { dataEntry1_TextChange(); });
    onAction("Mass", [this] { Mass_Action(); });
    onAction("Mole", [this] { Mole_Action(); });
    onAction("Molality", [this] { Molality_Action(); });
    onAction("calculate", [this] { calculate_Action(); });
    onAction("data", [this] { data_Action(); });
}

// Shares the unit set and the 4 with calculate_Action, so the echo boxes and the calculation
// convert alike.
void TempH2ONaCl::dataEntry1_TextChange() { EditComposition(*this, kNaClUnits, 4); }

// Each unit button empties kClearedByUnit, the entry and all four rows included.
void TempH2ONaCl::Mass_Action() { ChangeUnit(*this, "Mass", "mass %", kClearedByUnit); }
void TempH2ONaCl::Mole_Action() { ChangeUnit(*this, "Mole", "as %", kClearedByUnit); }
void TempH2ONaCl::Molality_Action() { ChangeUnit(*this, "Molality", "mole / kg H2O", kClearedByUnit); }

void TempH2ONaCl::calculate_Action() {
    // The composition shown in this window, not whatever another window stored last.
    if (!ConvertForCalculation(*this, kNaClUnits, 4)) return;
    // Read from global slot 1 only once the conversion succeeded; otherwise all rows keep what
    // they showed.
    const double w = Globals::MASSnumber(1);
    // Written as !(w > 23.2) so that 23.2 itself, and a NaN, take the ice branch, while 23.21 goes
    // on to the salt phases.
    if (!(w > 23.2)) {
        setText("DisPhase2", "Ice");
        // Hall and Bodnar are closed forms and always show a number; only the Oakes and Steele
        // rows can show the dash.
        ShowRow(*this, 1, Answer(Globals::FPD_Hall87(w, 0.0)), "(Hall et al., 1988)");
        ShowRow(*this, 2, Globals::FPD_Oakes90_Checked(w, 0.0), "(Oakes et al., 1990)");
        ShowRow(*this, 3, Answer(Globals::FPD_Bodnar93(w)), "(Bodnar, 1993)");
        // Phase 1 is the code passed to Steele for ice, as in the CaCl2 window's ice row.
        ShowRow(*this, 4, Globals::FPD_Steele2011_Checked(1, w, 0.0), "(Steele.. et al., 2011)");
        return;
    }
    // Uses the same negated test: 26.3 gives hydrohalite (phase 2) and 26.31 gives halite (phase
    // 3). The phase number goes to both Sterner and Steele.
    const std::int32_t phase = !(w > 26.3) ? 2 : 3;
    setText("DisPhase2", phase == 2 ? "Hydrohalite" : "Halite");
    ShowRow(*this, 1, Globals::FPD_Sterner88_Checked(phase, w, 0.0), "(Sterner et al., 1988)");
    ShowRow(*this, 2, Globals::FPD_Steele2011_Checked(phase, w, 0.0), "(Steele.. et al., 2011)");
    // Rows 3 and 4 are emptied so ice results from a previous calculation do not stay below the
    // two salt rows.
    setText("Result3a", "");
    setText("Result3b", "");
    setText("Result4a", "");
    setText("Result4b", "");
}

void TempH2ONaCl::data_Action() { Data1()->Show(); }

// Looks up the window by the name string the constructor gives fw::Window.
class TempH2ONaCl* TempH2ONaCl() {
    return fw::ImplicitInstance<class TempH2ONaCl>("TempH2ONaCl.TempH2ONaCl");
}
