#include "windows/single_salt/SalH2OKCl.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "windows/common/Display.h"
#include "windows/common/Entry.h"
#include "windows/single_salt/LiveConversion.h"
#include "windows/single_salt/Data3.h"

#include <string>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Salinity: H2O - KCl", 390, 380};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"Ice", "Sylvite"},  // phases
    {"Kelvin", "Celsius"},  // units
    {"Temperature111", "Temperature112"},  // result grid: headings
    {"Result1", "Result1a"},  // result grid: values
};

constexpr const char* kIceLimits = "0 to -10.7 ˚C";
constexpr const char* kSylviteLimits = "-10.7 to 770 ˚C";
// Written into the citation column of the row when the entry holds no number.
constexpr const char* kNoTemperature = "enter a temperature";
// The row: what a unit change makes meaningless (the entry stays but now means another
// temperature).
constexpr std::initializer_list<const char*> kResults = {"Result1", "Result1a", "Result1b"};

// A phase radio switched on: new limits, and nothing left of the previous phase.
void startPhase(fw::Window& w, const char* limits) {
    w.setText("Limits1", limits);
    w.setText("dataEntry1", "");
    for (const char* name : kResults) w.setText(name, "");
}


// The molality follows the model's mass % itself, not the text shown for it. A mass % outside 0
// to 100 is no composition and shows " - ", as does a molality where no water is left; the
// citation stays.
void fillRow(fw::Window& w, double massPercent, const char* citation) {
    const double water = 100 - massPercent;
    w.setText("Result1", display::Percent(massPercent));
    w.setText("Result1a",
              display::Molality(Globals::Molality(2, massPercent, water), massPercent, water));
    w.setText("Result1b", citation);
}

void noResultRow(fw::Window& w, const char* why) {
    w.setText("Result1", display::kNoResult);
    w.setText("Result1a", display::kNoResult);
    w.setText("Result1b", why);
}

}  // namespace

SalH2OKCl::SalH2OKCl()
    : fw::Window(
          "SalH2OKCl.SalH2OKCl", kWindow,
          {
              {Kind::GroupBox, "FluidSystem", "", 20, 20, 240, 100, "Dissolving Phase", 16, fw::Italic},
              {Kind::RadioButton, "Ice", "FluidSystem", 40, 55, 200, 20, "Ice", 14, fw::On},
              {Kind::RadioButton, "Sylvite", "FluidSystem", 40, 85, 200, 20, "Sylvite", 14},
              {Kind::StaticText, "Tm", "", 20, 135, 210, 25, "Dissolution Temperature", 16},
              {Kind::GroupBox, "GroupBox1", "", 255, 205, 70, 54, "", 0, fw::Plain, fw::Black, "System"},
              {Kind::RadioButton, "Kelvin", "GroupBox1", 262, 233, 56, 20, "in K", 12},
              {Kind::RadioButton, "Celsius", "GroupBox1", 262, 212, 56, 20, "in ˚C", 12, fw::On},
              {Kind::EditField, "dataEntry1", "", 50, 205, 100, 25, "", 16},
              {Kind::StaticText, "StaticText1", "", 165, 205, 80, 25, "˚Celsius", 16},
              {Kind::StaticText, "Limits", "", 50, 170, 60, 20, "Limits:", 16},
              {Kind::StaticText, "Limits1", "", 125, 170, 200, 20, kIceLimits, 16},
              {Kind::StaticText, "Result1b", "", 255, 340, 120, 20, "", 12},
              {Kind::StaticText, "Result1", "", 40, 340, 100, 20, "", 16},
              {Kind::StaticText, "Result1a", "", 150, 340, 100, 20, "", 16},
              {Kind::StaticText, "Temperature111", "", 40, 310, 60, 20, "mass%", 16},
              {Kind::StaticText, "Temperature112", "", 150, 310, 160, 20, "molality (mole/kg)", 16, fw::Multiline},
              {Kind::PushButton, "calculate", "", 50, 250, 100, 30, "calculate", 18, fw::Default},
              {Kind::Line, "Line1", "", 20, 332, 370, 332},
              {Kind::PushButton, "data", "", 320, 20, 50, 20, "data", 10, fw::Plain, fw::Black, "System"},
          }, kTextGroups) {
    onAction("Ice", [this] { Ice_Action(); });
    onAction("Sylvite", [this] { Sylvite_Action(); });
    onAction("Kelvin", [this] { Kelvin_Action(); });
    onAction("Celsius", [this] { Celsius_Action(); });
    onAction("calculate", [this] { calculate_Action(); });
    onAction("data", [this] { data_Action(); });
}

void SalH2OKCl::Ice_Action() {
    if (!value("Ice")) return;
    startPhase(*this, kIceLimits);
}

void SalH2OKCl::Sylvite_Action() {
    if (!value("Sylvite")) return;
    startPhase(*this, kSylviteLimits);
}

void SalH2OKCl::Kelvin_Action() {
    ChangeUnit(*this, "Kelvin", "Kelvin", kResults);
}

void SalH2OKCl::Celsius_Action() {
    ChangeUnit(*this, "Celsius", "˚Celsius", kResults);
}

void SalH2OKCl::calculate_Action() {
    // Without a temperature (no number, or one that is no temperature at all: not finite, at or
    // below absolute zero) there is nothing to compute with: the row shows " - " and says why.
    const entry::Temperature typed = entry::ReadTemperature(*this);
    const bool haveTemperature = typed.ok();
    const char* why = typed.typed ? entry::kOutOfRange : kNoTemperature;
    const double T = typed.kelvin;

    // Mass ratio 0.0: the salt is pure KCl.
    if (value("Ice")) {
        if (haveTemperature)
            fillRow(*this, Globals::Mass_Hall87(T, 0.0), "(Hall et al., 1988)");
        else
            noResultRow(*this, why);
    }
    if (value("Sylvite")) {
        if (haveTemperature)
            fillRow(*this, Globals::Mass_Sterner88(4, T, 0.0), "(Sterner et al., 1988)");
        else
            noResultRow(*this, why);
    }
}

void SalH2OKCl::data_Action() {
    Data3()->Show();
}

class SalH2OKCl* SalH2OKCl() {
    return fw::ImplicitInstance<class SalH2OKCl>("SalH2OKCl.SalH2OKCl");
}
