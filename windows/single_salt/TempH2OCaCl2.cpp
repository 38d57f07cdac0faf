/*
 * Computes the dissolution temperature for a CaCl2 content typed in mass %, as % or molality. The
 * constructor lays out the design and binds each control to a handler. Edits of the entry and
 * changes of unit go through the shared LiveConversion helpers with kCaCl2Units. calculate_Action
 * converts the entry again, picks the phase band from the mass %, writes the phase into shared
 * Globals and fills one or two result rows. Once the conversion succeeds, every path rewrites all
 * four result cells, so no earlier result stays on screen.
 */
#include "windows/single_salt/TempH2OCaCl2.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "windows/common/Display.h"
#include "windows/single_salt/Baumgartner1.h"
#include "windows/single_salt/BaumgartnerText.h"
#include "windows/single_salt/Data2.h"
#include "windows/single_salt/LiveConversion.h"

#include <cstdint>
#include <string>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Temperature: H2O - CaCl2", 480, 440};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"Mass", "Mole", "Molality"},  // units
    {"StaticText2", "StaticText3", "StaticText4"},  // echo boxes: headings
    {"massCaCl2", "asCaCl2", "molCaCl2"},  // echo boxes
    {"DisPhase1", "Tm1"},  // captions
    {"Result1a", "Result2a"},  // result grid: temperatures
    {"Result1b", "Result2b"},  // result grid: citations
};

// The last three names are the echo boxes laid out in the design below, so renaming one there
// means renaming it here.
constexpr SaltUnits kCaCl2Units{3, 111.0234, 11102.34, "massCaCl2", "asCaCl2", "molCaCl2"};

constexpr const char* kOakes = "(Oakes et al., 1990)";
constexpr const char* kSteele = "(Steele.. et al., 2011)";
// The Steele suffix carries one more trailing space than the Oakes one, matching the " ˚C " that
// the NaCl window writes in its rows.
constexpr const char* kOakesSuffix = " ˚C";
constexpr const char* kSteeleSuffix = " ˚C ";

// Written into the citation column of row 1 when no band applies.
constexpr const char* kAboveBands = "above 75.492 mass %";

// A model temperature in kelvin with its unit, or " - " when the solve failed.
std::string temperatureText(const Globals::Checked& T, const char* suffix) {
    // Only the ok flag decides: a failed solve shows display::kNoResult whatever value it carries.
    return T.ok ? display::Celsius(T.value) + suffix : std::string(display::kNoResult);
}

// No band applies: no phase and no temperature, only the reason.
void noResult(fw::Window& w, const char* message) {
    // Row 1 carries the dash and the reason; row 2 is emptied so no earlier model result stays
    // beside it.
    w.setText("DisPhase2", display::kNoResult);
    w.setText("Result1a", display::kNoResult);
    w.setText("Result1b", message);
    w.setText("Result2a", "");
    w.setText("Result2b", "");
}

// Everything a unit change makes meaningless, in the order it is emptied.
constexpr std::initializer_list<const char*> kClearedByUnit = {
    "massCaCl2", "asCaCl2", "molCaCl2", "dataEntry1", "DisPhase2",
    "Result1a",  "Result1b", "Result2a", "Result2b",
};

}  // namespace

TempH2OCaCl2::TempH2OCaCl2()
    : fw::Window(
          "TempH2OCaCl2.TempH2OCaCl2", kWindow,
          {
              {Kind::StaticText, "Tm", "", 20, 20, 180, 25, "Composition CaCl2", 18, fw::Multiline},
              {Kind::StaticText, "StaticText5", "", 100, 115, 305, 12, "as % = amount-of-substance percentage (\"mole\" percentage)", 10, fw::Multiline},
              {Kind::EditField, "dataEntry1", "", 40, 55, 100, 20, "", 14},
              {Kind::StaticText, "StaticText1", "", 155, 55, 130, 20, "mass %", 16},
              {Kind::GroupBox, "GroupBox1", "", 311, 20, 90, 90, ""},
              {Kind::RadioButton, "Mass", "GroupBox1", 318, 30, 75, 20, "mass %", 12, fw::On},
              {Kind::RadioButton, "Mole", "GroupBox1", 318, 55, 75, 20, "as %", 12},
              {Kind::RadioButton, "Molality", "GroupBox1", 318, 80, 75, 20, "molality", 12},
              {Kind::StaticText, "StaticText2", "", 40, 150, 65, 20, "mass %", 16},
              {Kind::StaticText, "StaticText3", "", 175, 150, 40, 20, "as %", 16},
              {Kind::StaticText, "StaticText4", "", 305, 150, 70, 20, "molality", 16},
              {Kind::Rectangle, "Rectangle4", "", 37, 178, 106, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::Rectangle, "Rectangle2", "", 172, 178, 106, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::Rectangle, "Rectangle3", "", 302, 178, 106, 24, "", 0, fw::Plain, fw::Black, "system", -1, fw::White},
              {Kind::StaticText, "massCaCl2", "Rectangle4", 45, 180, 90, 20, "", 16},
              {Kind::StaticText, "asCaCl2", "Rectangle2", 180, 180, 90, 20, "", 16},
              {Kind::StaticText, "molCaCl2", "Rectangle3", 310, 180, 90, 20, "", 16},
              {Kind::PushButton, "calculate", "", 20, 230, 100, 30, "calculate", 18, fw::Default},
              {Kind::StaticText, "Tm1", "", 20, 320, 210, 20, "Dissolution Temperature:", 16, fw::Multiline},
              {Kind::StaticText, "DisPhase1", "", 20, 285, 145, 20, "Dissolving phase:", 16, fw::Multiline},
              {Kind::StaticText, "DisPhase2", "", 170, 285, 200, 20, "", 16, fw::Multiline},
              {Kind::Line, "Line1", "", 230, 345, 460, 345},
              {Kind::Line, "Line2", "", 230, 375, 460, 375},
              {Kind::Line, "Line3", "", 230, 315, 460, 315},
              {Kind::StaticText, "Result1b", "", 340, 320, 120, 20, "", 12},
              {Kind::StaticText, "Result2b", "", 340, 350, 120, 20, "", 12},
              {Kind::StaticText, "Result1a", "", 225, 320, 100, 20, "", 16},
              {Kind::StaticText, "Result2a", "", 225, 350, 100, 20, "", 16},
              {Kind::PushButton, "PushButton1", "", 270, 395, 90, 25, "comparison", 12},
              {Kind::StaticText, "Tm11", "", 80, 395, 182, 25, baumgartner::kNote, 10, fw::Multiline},
              {Kind::PushButton, "data", "", 410, 240, 50, 20, "data", 10},
          }, kTextGroups) {
    onTextChange("dataEntry1", [this] { dataEntry1_TextChange(); });
    onAction("Mass", [this] { Mass_Action(); });
    onAction("Mole", [this] { Mole_Action(); });
    onAction("Molality", [this] { Molality_Action(); });
    onAction("calculate", [this] { calculate_Action(); });
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onAction("data", [this] { data_Action(); });
}

void TempH2OCaCl2::dataEntry1_TextChange() {
    // Runs on each edit of the entry. calculate_Action passes the same unit set and the same 2 to
    // ConvertForCalculation, so the live echo and the calculation share one set of arguments.
    EditComposition(*this, kCaCl2Units, 2);
}

void TempH2OCaCl2::Mass_Action() {
    // The list passed here includes dataEntry1, so the typed number is emptied together with the
    // echo boxes and results.
    ChangeUnit(*this, "Mass", "mass %", kClearedByUnit);
}

void TempH2OCaCl2::Mole_Action() {
    ChangeUnit(*this, "Mole", "as %", kClearedByUnit);
}

void TempH2OCaCl2::Molality_Action() {
    ChangeUnit(*this, "Molality", "mole / kg H2O", kClearedByUnit);
}

void TempH2OCaCl2::calculate_Action() {
    // The window calculates the composition it shows: its own entry, converted again, never a
    // mass % left over from another window or from before a change of unit.
    if (!ConvertForCalculation(*this, kCaCl2Units, 2)) return;
    // The mass % is read from global slot 3 only after the conversion has succeeded; a failed
    // conversion returns above and leaves phase and results as they were.
    const double w = Globals::MASSnumber(3);

    struct Band {
        double upTo;  // mass % CaCl2, inclusive
        std::int32_t phase;
        const char* name;
    };
    // Upper limits must rise from row to row, because the loop takes the first band whose upTo is
    // at or above w. For example w = 30.4 gives Ice, 30.41 gives Antarcticite (phase 5), and
    // 75.492 is still Sinjarite.
    static constexpr Band kBands[] = {
        {30.4, 1, "Ice"},
        {50.66, 5, "Antarcticite"},
        {56.6, 6, "Tetrahydrate"},
        {75.492, 7, "Sinjarite"},
    };
    const Band* band = nullptr;
    for (const Band& b : kBands) {
        if (w <= b.upTo) {
            band = &b;
            break;
        }
    }
    // Reached for w above 75.492, and also for a NaN w, since every comparison with NaN is false.
    if (band == nullptr) {
        // No phase of this window dissolves there: say so instead of keeping the last results.
        noResult(*this, kAboveBands);
        return;
    }

    // The phase and mass % are written to Globals only once a band is found; the no-band path
    // leaves their previous values in place.
    Globals::Pbb = band->phase;
    Globals::TempCaCl2Phase = band->phase;
    Globals::TempCaCl2Mass = w;
    setText("DisPhase2", band->name);
    // Ice is the only band with two models, Oakes 1990 and Steele 2011 with phase 1. The other
    // bands show one Steele row with their own phase and empty row 2.
    if (band->phase == 1) {
        setText("Result1a", temperatureText(Globals::FPD_Oakes90_Checked(0.0, w), kOakesSuffix));
        setText("Result1b", kOakes);
        setText("Result2a",
                temperatureText(Globals::FPD_Steele2011_Checked(1, 0.0, w), kSteeleSuffix));
        setText("Result2b", kSteele);
    } else {
        setText("Result1a",
                temperatureText(Globals::FPD_Steele2011_Checked(band->phase, 0.0, w), kSteeleSuffix));
        setText("Result1b", kSteele);
        setText("Result2a", "");
        setText("Result2b", "");
    }
}

void TempH2OCaCl2::PushButton1_Action() {
    Baumgartner1()->Show();
}

void TempH2OCaCl2::data_Action() {
    Data2()->Show();
}

// Looks up the window by the same name string the constructor hands to fw::Window.
class TempH2OCaCl2* TempH2OCaCl2() {
    return fw::ImplicitInstance<class TempH2OCaCl2>("TempH2OCaCl2.TempH2OCaCl2");
}
