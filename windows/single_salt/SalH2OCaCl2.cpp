#include "windows/single_salt/SalH2OCaCl2.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "windows/common/Display.h"
#include "windows/common/Entry.h"
#include "windows/single_salt/DensityLine.h"
#include "windows/single_salt/LiveConversion.h"
#include "windows/single_salt/Baumgartner.h"
#include "windows/single_salt/BaumgartnerText.h"
#include "windows/single_salt/Data2.h"

#include <cstdint>
#include <string>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Salinity: H2O - CaCl2", 410, 530};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"Ice", "Antarcticite", "Tetrahydrate", "Sinjarite"},  // phases
    {"Kelvin", "Celsius"},  // units
    {"Temperature1111", "Temperature1121"},  // result grid: headings
    {"Result1", "Result2", "Result1a", "Result2a"},  // result grid: values
    {"Result1b", "Result2b"},  // result grid: citations
    {"Density1", "ResultDens", "Density2"},  // density line
};

constexpr const char* kIceLimits = "0 to -49.8 ˚C";
constexpr const char* kAntarcticiteLimits = "-49.8 to +30.1 ˚C";
constexpr const char* kTetrahydrateLimits = "+30.1 to +45.1 ˚C";
constexpr const char* kSinjariteLimits = "+45.1 to +175.5 ˚C";

constexpr const char* kOakes = "(Oakes et al., 1990)*";
constexpr const char* kSteele = "(Steele.. et al., 2011)";
// Written into the citation column of row 1 when the entry holds no number.
constexpr const char* kNoTemperature = "enter a temperature";
// Every result and the density line: what a unit change makes meaningless (the entry stays but
// now means another temperature).
constexpr std::initializer_list<const char*> kResults = {
    "Result1", "Result1a", "Result1b", "Result2", "Result2a", "Result2b",
    "Density1", "Density2", "ResultDens",
};

constexpr std::int32_t kCaCl2 = 3;

struct ResultRow {
    const char* mass;      // mass % CaCl2
    const char* molality;  // mol / kg H2O
    const char* citation;
};
constexpr ResultRow kRow1{"Result1", "Result1a", "Result1b"};
constexpr ResultRow kRow2{"Result2", "Result2a", "Result2b"};

// The molality follows the model's mass % itself, not the text shown for it. A mass % outside 0
// to 100 is no composition and shows " - ", as does a molality where no water is left; the
// citation stays.
void fillRow(fw::Window& w, const ResultRow& row, double massPercent, const char* citation) {
    const double water = 100 - massPercent;
    w.setText(row.mass, display::Percent(massPercent));
    w.setText(row.molality, display::Molality(Globals::Molality(kCaCl2, massPercent, water),
                                              massPercent, water));
    w.setText(row.citation, citation);
}

void noResultRow(fw::Window& w, const ResultRow& row) {
    w.setText(row.mass, display::kNoResult);
    w.setText(row.molality, display::kNoResult);
    w.setText(row.citation, "");
}

// Every result, the density line and any message.
void emptyResults(fw::Window& w) {
    for (const char* name : kResults) w.setText(name, "");
}

// A phase radio switched on: new limits, and nothing left of the previous phase.
void startPhase(fw::Window& w, const char* limits) {
    w.setText("Limits1", limits);
    w.setText("dataEntry1", "");
    emptyResults(w);
}


// Antarcticite, tetrahydrate and sinjarite: one model, row 1 only. `why` says what is missing
// when there is no temperature.
void hydrateRow(fw::Window& w, bool haveTemperature, const char* why, std::int32_t phase,
                double T) {
    if (haveTemperature) {
        fillRow(w, kRow1, Globals::Mass_Steele2011(phase, T, 0.0), kSteele);
    } else {
        noResultRow(w, kRow1);
        w.setText(kRow1.citation, why);
    }
}

}  // namespace

SalH2OCaCl2::SalH2OCaCl2()
    : fw::Window(
          "SalH2OCaCl2.SalH2OCaCl2", kWindow,
          {
              {Kind::StaticText, "Tm", "", 20, 190, 210, 20, "Dissolution Temperature", 16},
              {Kind::GroupBox, "GroupBox1", "", 255, 260, 70, 54, "", 0},
              {Kind::RadioButton, "Kelvin", "GroupBox1", 262, 288, 56, 20, "in K", 12, fw::Plain, fw::Black, "palatino"},
              {Kind::RadioButton, "Celsius", "GroupBox1", 262, 267, 56, 20, "in ˚C", 12, fw::On},
              {Kind::EditField, "dataEntry1", "", 50, 260, 100, 25, "", 16},
              {Kind::StaticText, "StaticText1", "", 165, 260, 80, 25, "˚Celsius", 16},
              {Kind::StaticText, "Limits", "", 50, 225, 60, 20, "Limits:", 14},
              {Kind::StaticText, "Limits1", "", 125, 225, 200, 20, kIceLimits, 14},
              {Kind::PushButton, "calculate", "", 50, 300, 100, 30, "calculate", 18, fw::Default},
              {Kind::StaticText, "Density1", "", 41, 455, 240, 15, "", 11, fw::Multiline},
              {Kind::StaticText, "ResultDens", "", 290, 455, 60, 15, "", 11},
              {Kind::StaticText, "Density2", "", 355, 455, 30, 15, "", 11, fw::Multiline},
              {Kind::GroupBox, "FluidSystem", "", 20, 20, 240, 160, "Dissolving Phase", 16, fw::Italic},
              {Kind::RadioButton, "Ice", "FluidSystem", 40, 55, 200, 20, "Ice", 14, fw::On},
              {Kind::RadioButton, "Antarcticite", "FluidSystem", 40, 85, 200, 20, "Antarcticite", 14},
              {Kind::RadioButton, "Tetrahydrate", "FluidSystem", 40, 115, 200, 20, "Tetrahydrate", 14},
              {Kind::RadioButton, "Sinjarite", "FluidSystem", 40, 145, 200, 20, "Sinjarite", 14},
              {Kind::StaticText, "Result1b", "", 260, 385, 120, 20, "", 12},
              {Kind::StaticText, "Result1", "", 40, 385, 100, 20, "", 16},
              {Kind::StaticText, "Result2b", "", 260, 415, 120, 20, "", 12},
              {Kind::StaticText, "Result2", "", 40, 415, 100, 20, "", 16},
              {Kind::StaticText, "Result1a", "", 150, 385, 100, 20, "", 16},
              {Kind::StaticText, "Result2a", "", 150, 415, 100, 20, "", 16},
              {Kind::StaticText, "Temperature1111", "", 40, 355, 60, 20, "mass%", 16},
              {Kind::StaticText, "Temperature1121", "", 150, 355, 160, 20, "molality (mole/kg)", 16, fw::Multiline},
              {Kind::Line, "Line1", "", 30, 410, 380, 410},
              {Kind::Line, "Line2", "", 30, 380, 380, 380},
              {Kind::Line, "Line3", "", 30, 440, 380, 440},
              {Kind::PushButton, "PushButton1", "", 250, 485, 90, 25, "comparison", 12},
              {Kind::StaticText, "Tm1", "", 60, 485, 182, 25, baumgartner::kNote, 10, fw::Multiline},
              {Kind::PushButton, "data", "", 340, 20, 50, 20, "data", 10},
          }, kTextGroups) {
    onAction("Kelvin", [this] { Kelvin_Action(); });
    onAction("Celsius", [this] { Celsius_Action(); });
    onAction("calculate", [this] { calculate_Action(); });
    onAction("Ice", [this] { Ice_Action(); });
    onAction("Antarcticite", [this] { Antarcticite_Action(); });
    onAction("Tetrahydrate", [this] { Tetrahydrate_Action(); });
    onAction("Sinjarite", [this] { Sinjarite_Action(); });
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onAction("data", [this] { data_Action(); });
}

void SalH2OCaCl2::Celsius_Action() {
    ChangeUnit(*this, "Celsius", "˚Celsius", kResults);
}

void SalH2OCaCl2::Kelvin_Action() {
    ChangeUnit(*this, "Kelvin", "Kelvin", kResults);
}

void SalH2OCaCl2::Ice_Action() {
    if (!value("Ice")) return;
    startPhase(*this, kIceLimits);
}

void SalH2OCaCl2::Antarcticite_Action() {
    if (!value("Antarcticite")) return;
    startPhase(*this, kAntarcticiteLimits);
}

void SalH2OCaCl2::Tetrahydrate_Action() {
    if (!value("Tetrahydrate")) return;
    startPhase(*this, kTetrahydrateLimits);
}

void SalH2OCaCl2::Sinjarite_Action() {
    if (!value("Sinjarite")) return;
    startPhase(*this, kSinjariteLimits);
}

void SalH2OCaCl2::calculate_Action() {
    // Without a temperature (no number, or one that is no temperature at all: not finite, at or
    // below absolute zero) the rows the phase would fill show " - ", row 1 says why, and the
    // comparison keeps the last real calculation.
    const entry::Temperature typed = entry::ReadTemperature(*this);
    const bool haveTemperature = typed.ok();
    const char* why = typed.typed ? entry::kOutOfRange : kNoTemperature;
    const double T = typed.kelvin;

    std::int32_t phase = 0;
    if (value("Ice")) phase = 1;
    if (value("Antarcticite")) phase = 5;
    if (value("Tetrahydrate")) phase = 6;
    if (value("Sinjarite")) phase = 7;

    if (haveTemperature) {
        Globals::Tbb = T;
        Globals::Pbb = phase;
        Globals::SalCaCl2Phase = phase;
        Globals::SalCaCl2T = T;
    }

    if (phase == 1) {
        const double oakes = haveTemperature ? Globals::Mass_Oakes90(T, 0.0) : 0.0;
        if (haveTemperature) {
            fillRow(*this, kRow1, oakes, kOakes);
        } else {
            noResultRow(*this, kRow1);
            setText(kRow1.citation, why);
        }
        // A density solve that fails gives 0.0, which is no density; and where the Oakes mass %
        // is no composition there is no liquid to have one.
        const bool liquid = haveTemperature && display::IsPercent(oakes);
        ShowDensity(*this,
                    liquid ? Globals::Density_Oakes90_Checked(T, 0.0) : Globals::Checked{});
        if (haveTemperature)
            fillRow(*this, kRow2, Globals::Mass_Steele2011(1, T, 0.0), kSteele);
        else
            noResultRow(*this, kRow2);
    } else if (phase != 0) {
        // Row 2 and the density line belong to ice only: the phase radio emptied them.
        hydrateRow(*this, haveTemperature, why, phase, T);
    }
}

void SalH2OCaCl2::PushButton1_Action() {
    Baumgartner()->Show();
}

void SalH2OCaCl2::data_Action() {
    Data2()->Show();
}

class SalH2OCaCl2* SalH2OCaCl2() {
    return fw::ImplicitInstance<class SalH2OCaCl2>("SalH2OCaCl2.SalH2OCaCl2");
}
