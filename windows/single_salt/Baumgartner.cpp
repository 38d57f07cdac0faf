#include "windows/single_salt/Baumgartner.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "windows/common/Display.h"
#include "windows/single_salt/BaumgartnerText.h"

#include <cstdint>
#include <string>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Comparison Salinity H2O-CaCl2", 490, 205};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"phase", "temperature", "mass", "Temperature11111", "molality"},  // result grid: row headings
    // result grid: values
    {"Result1", "Result2", "Result3", "Result4", "Result5", "Result1a", "Result2a", "Result3a",
     "Result4a", "Result5a", "Result1b", "Result2b", "Result3b", "Result4b", "Result5b"},
};

constexpr const char* kNoCalculation = "no salinity calculation yet";
constexpr const char* kOutsideModel = "outside the range of the model";

constexpr const char* kGrid[] = {
    "Result1",  "Result2",  "Result3",  "Result4",  "Result5",
    "Result1a", "Result2a", "Result3a", "Result4a", "Result5a",
    "Result1b", "Result2b", "Result3b", "Result4b", "Result5b",
};

// Rows 3 to 5 of one column: mass %, amount-of-substance percentage and molality of CaCl2.
// Returns false when the model gives no composition at this temperature (its liquidus solve
// found none, or its mass % lies outside 0 to 100): the column then shows " - " in those cells,
// and the message says why.
bool compositionColumn(fw::Window& w, const std::string& letter, const Globals::Checked& mass) {
    const std::string r3 = "Result3" + letter;
    const std::string r4 = "Result4" + letter;
    const std::string r5 = "Result5" + letter;
    if (!mass.ok) {
        // There is nothing to convert.
        w.setText(r3, display::kNoResult);
        w.setText(r4, display::kNoResult);
        w.setText(r5, display::kNoResult);
        return false;
    }
    const double x = mass.value;
    w.setText(r3, display::Percent(x));
    const double A = (100 * (x / 111.0234)) / (x / 111.0234 + (100 - x) / 18.01528);
    w.setText(r4, display::Percent(A));
    const double B = (x * (1000 / (100 - x))) / 111.0234;
    // A molality that cannot be given is " - " alone, without its unit.
    const std::string molality = display::Molality(B, x, 100 - x);
    w.setText(r5, molality == display::kNoResult ? molality : molality + " mol/kg");
    return display::IsPercent(x);
}

}  // namespace

Baumgartner::Baumgartner()
    : fw::Window(
          "Baumgartner.Baumgartner", kWindow,
          {
              {Kind::StaticText, "Result1", "", 130, 65, 110, 20, "", 12},
              {Kind::StaticText, "mass", "", 30, 115, 95, 20, "mass%", 12},
              {Kind::StaticText, "molality", "", 30, 165, 95, 20, "molality", 12, fw::Multiline},
              {Kind::StaticText, "Temperature11111", "", 30, 140, 95, 20, "as% (= \"mole%\")", 12},
              {Kind::StaticText, "temperature", "", 30, 90, 95, 20, "Temperature", 12},
              {Kind::StaticText, "phase", "", 30, 65, 95, 20, "Phase", 12},
              {Kind::StaticText, "Result2", "", 130, 90, 110, 20, "", 12},
              {Kind::StaticText, "Result5", "", 130, 165, 110, 20, "", 12},
              {Kind::StaticText, "Result3", "", 130, 115, 110, 20, "", 12},
              {Kind::StaticText, "Result4", "", 130, 140, 110, 20, "", 12},
              {Kind::PushButton, "PushButton1", "", 310, 20, 80, 20, "calculate", 12},
              {Kind::StaticText, "Tm1", "", 20, 20, 236, 33, baumgartner::kNote, 12, fw::Multiline},
              {Kind::StaticText, "Result1a", "", 245, 65, 110, 20, "", 12},
              {Kind::StaticText, "Result2a", "", 245, 90, 110, 20, "", 12},
              {Kind::StaticText, "Result5a", "", 245, 165, 110, 20, "", 12},
              {Kind::StaticText, "Result3a", "", 245, 115, 110, 20, "", 12},
              {Kind::StaticText, "Result4a", "", 245, 140, 110, 20, "", 12},
              {Kind::StaticText, "Result1b", "", 360, 65, 110, 20, "", 12},
              {Kind::StaticText, "Result2b", "", 360, 90, 110, 20, "", 12},
              {Kind::StaticText, "Result5b", "", 360, 165, 110, 20, "", 12},
              {Kind::StaticText, "Result3b", "", 360, 115, 110, 20, "", 12},
              {Kind::StaticText, "Result4b", "", 360, 140, 110, 20, "", 12},
              // Says why the grid stays empty; under "calculate", clear of the grid.
              {Kind::StaticText, "Message", "", 260, 44, 220, 18, "", 12},
          }, kTextGroups) {
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onActivate([this] { Event_Activate(); });
}

void Baumgartner::PushButton1_Action() {
    // The salinity window's own last calculation, whatever the temperature window did since.
    const std::int32_t phase = Globals::SalCaCl2Phase;
    const double T = Globals::SalCaCl2T;
    if (phase == 0) {
        for (const char* name : kGrid) setText(name, "");
        setText("Message", kNoCalculation);
        return;
    }
    setText("Message", "");

    baumgartner::WritePhaseNames(*this, phase);
    setText("Result2", baumgartner::WithCelsius(fw::Str(T - 273.15)));
    bool composition = compositionColumn(*this, "", Globals::Mass_Baumgartner_Checked(phase, T));
    if (phase == 6) {
        composition &= compositionColumn(*this, "a", Globals::Mass_Baumgartner_Checked(61, T));
        composition &= compositionColumn(*this, "b", Globals::Mass_Baumgartner_Checked(62, T));
    } else {
        for (const char* name :
             {"Result3a", "Result4a", "Result5a", "Result3b", "Result4b", "Result5b"})
            setText(name, "");
    }
    if (!composition) setText("Message", kOutsideModel);
}

void Baumgartner::Event_Activate() {
    for (const char* name : kGrid) setText(name, "");
    setText("Message", "");
}

class Baumgartner* Baumgartner() {
    return fw::ImplicitInstance<class Baumgartner>("Baumgartner.Baumgartner");
}
