#include "windows/single_salt/SalH2ONaCl.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "windows/common/Display.h"
#include "windows/common/Entry.h"
#include "windows/single_salt/DensityLine.h"
#include "windows/single_salt/LiveConversion.h"
#include "windows/single_salt/Data1.h"

#include <string>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Salinity: H2O - NaCl", 410, 535};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"Ice", "Hydrohalite", "Halite"},  // phases
    {"Kelvin", "Celsius"},  // units
    {"Temperature111", "Temperature112"},  // result grid: headings
    // result grid: values
    {"Result1", "Result2", "Result3", "Result4", "Result1a", "Result2a", "Result3a", "Result4a"},
    {"Result1b", "Result2b", "Result3b", "Result4b"},  // result grid: citations
    {"Density1", "ResultDens", "Density2"},  // density line
};

constexpr const char* kIceLimits = "0 to -21.2 ˚C";
constexpr const char* kHydrohaliteLimits = "+0.1 to -21.2 ˚C";
constexpr const char* kHaliteLimits = "+0.1 to 801 ˚C";

// Written into the citation column of row 1 when the entry holds no number.
constexpr const char* kNoTemperature = "enter a temperature";
// Every result and the density line: what a unit change makes meaningless (the entry stays but
// now means another temperature).
constexpr std::initializer_list<const char*> kResults = {
    "Result1",  "Result1a", "Result1b", "Result2",  "Result2a", "Result2b", "Result3", "Result3a",
    "Result3b", "Result4",  "Result4a", "Result4b", "Density1", "ResultDens", "Density2",
};

struct ResultRow {
    const char* mass;      // mass % NaCl
    const char* molality;  // mol / kg H2O
    const char* citation;
};
constexpr ResultRow kRows[4] = {
    {"Result1", "Result1a", "Result1b"},
    {"Result2", "Result2a", "Result2b"},
    {"Result3", "Result3a", "Result3b"},
    {"Result4", "Result4a", "Result4b"},
};

// The molality follows the model's mass % itself, not the text shown for it. A mass % outside 0
// to 100 is no composition and shows " - ", as does a molality where no water is left; the
// citation stays, so the row still says whose answer it was.
void fillRow(fw::Window& w, const ResultRow& row, double massPercent, const char* citation) {
    const double water = 100 - massPercent;
    w.setText(row.mass, display::Percent(massPercent));
    w.setText(row.molality,
              display::Molality(Globals::Molality(1, massPercent, water), massPercent, water));
    w.setText(row.citation, citation);
}

void noResultRow(fw::Window& w, const ResultRow& row) {
    w.setText(row.mass, display::kNoResult);
    w.setText(row.molality, display::kNoResult);
    w.setText(row.citation, "");
}

void emptyRow(fw::Window& w, const ResultRow& row) {
    w.setText(row.mass, "");
    w.setText(row.molality, "");
    w.setText(row.citation, "");
}

void emptyDensityLine(fw::Window& w) {
    w.setText("Density1", "");
    w.setText("ResultDens", "");
    w.setText("Density2", "");
}

// Hydrohalite and halite fill rows 1 and 2 only.
void emptyRows3And4AndDensity(fw::Window& w) {
    emptyRow(w, kRows[2]);
    emptyRow(w, kRows[3]);
    emptyDensityLine(w);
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


}  // namespace

SalH2ONaCl::SalH2ONaCl()
    : fw::Window(
          "SalH2ONaCl.SalH2ONaCl", kWindow,
          {
              {Kind::GroupBox, "FluidSystem", "", 20, 20, 240, 133, "Dissolving Phase", 16, fw::Italic},
              {Kind::RadioButton, "Ice", "FluidSystem", 40, 55, 200, 20, "Ice", 14, fw::On},
              {Kind::RadioButton, "Hydrohalite", "FluidSystem", 40, 85, 200, 20, "Hydrohalite", 14},
              {Kind::RadioButton, "Halite", "FluidSystem", 40, 115, 200, 20, "Halite", 14},
              {Kind::PushButton, "calculate", "", 50, 280, 100, 30, "calculate", 18, fw::Default},
              {Kind::StaticText, "Tm", "", 20, 170, 210, 20, "Dissolution Temperature :", 16},
              {Kind::GroupBox, "GroupBox1", "", 255, 235, 70, 54, "", 0, fw::Plain, fw::Black, "System"},
              {Kind::RadioButton, "Kelvin", "GroupBox1", 262, 263, 56, 20, "in K", 12},
              {Kind::RadioButton, "Celsius", "GroupBox1", 262, 242, 56, 20, "in ˚C", 12, fw::On},
              {Kind::EditField, "dataEntry1", "", 50, 235, 100, 25, "", 16},
              {Kind::StaticText, "StaticText1", "", 165, 235, 80, 25, "˚Celsius", 16},
              {Kind::StaticText, "Limits", "", 50, 200, 50, 20, "Limits:", 14},
              {Kind::StaticText, "Limits1", "", 110, 200, 200, 20, kIceLimits, 14},
              {Kind::StaticText, "Result1b", "", 260, 365, 120, 20, "", 12},
              {Kind::StaticText, "Result1", "", 40, 365, 100, 20, "", 16},
              {Kind::StaticText, "Result2b", "", 260, 395, 120, 20, "", 12},
              {Kind::StaticText, "Result2", "", 40, 395, 100, 20, "", 16},
              {Kind::StaticText, "Result3b", "", 260, 425, 120, 20, "", 12},
              {Kind::StaticText, "Result3", "", 40, 425, 100, 20, "", 16},
              {Kind::StaticText, "Result1a", "", 150, 365, 100, 20, "", 16},
              {Kind::StaticText, "Result2a", "", 150, 395, 100, 20, "", 16},
              {Kind::StaticText, "Result3a", "", 150, 425, 100, 20, "", 16},
              {Kind::StaticText, "Temperature111", "", 40, 335, 60, 20, "mass%", 16},
              {Kind::StaticText, "Temperature112", "", 150, 335, 160, 20, "molality (mole/kg)", 16, fw::Multiline},
              {Kind::StaticText, "Density1", "", 41, 500, 240, 15, "", 10, fw::Multiline},
              {Kind::StaticText, "ResultDens", "", 285, 500, 60, 15, "", 10},
              {Kind::StaticText, "Density2", "", 355, 500, 30, 15, "", 10, fw::Multiline},
              {Kind::Line, "Line1", "", 30, 390, 380, 390},
              {Kind::Line, "Line2", "", 30, 420, 380, 420},
              {Kind::Line, "Line3", "", 30, 450, 380, 450},
              {Kind::Line, "Line4", "", 30, 360, 380, 360},
              {Kind::PushButton, "clearALL", "", 340, 20, 50, 20, "clear", 10, fw::Plain, fw::Black, "System"},
              {Kind::StaticText, "Result4b", "", 260, 455, 120, 20, "", 12},
              {Kind::StaticText, "Result4", "", 40, 455, 100, 20, "", 16},
              {Kind::StaticText, "Result4a", "", 150, 455, 100, 20, "", 16},
              {Kind::Line, "Line5", "", 30, 480, 380, 480},
              {Kind::PushButton, "data", "", 340, 125, 50, 20, "data", 10, fw::Plain, fw::Black, "System"},
          }, kTextGroups) {
    onAction("Ice", [this] { Ice_Action(); });
    onAction("Hydrohalite", [this] { Hydrohalite_Action(); });
    onAction("Halite", [this] { Halite_Action(); });
    onAction("calculate", [this] { calculate_Action(); });
    onAction("Kelvin", [this] { Kelvin_Action(); });
    onAction("Celsius", [this] { Celsius_Action(); });
    onAction("clearALL", [this] { clearALL_Action(); });
    onAction("data", [this] { data_Action(); });
}

void SalH2ONaCl::Ice_Action() {
    if (!value("Ice")) return;
    startPhase(*this, kIceLimits);
}

void SalH2ONaCl::Hydrohalite_Action() {
    if (!value("Hydrohalite")) return;
    startPhase(*this, kHydrohaliteLimits);
}

void SalH2ONaCl::Halite_Action() {
    if (!value("Halite")) return;
    startPhase(*this, kHaliteLimits);
}

void SalH2ONaCl::Kelvin_Action() {
    ChangeUnit(*this, "Kelvin", "Kelvin", kResults);
}

void SalH2ONaCl::Celsius_Action() {
    ChangeUnit(*this, "Celsius", "˚Celsius", kResults);
}

void SalH2ONaCl::calculate_Action() {
    // Without a temperature (no number, or one that is no temperature at all: not finite, at or
    // below absolute zero) there is nothing to compute with: the rows the phase would fill show
    // " - " and row 1 says why.
    const entry::Temperature typed = entry::ReadTemperature(*this);
    const bool haveTemperature = typed.ok();
    const char* why = typed.typed ? entry::kOutOfRange : kNoTemperature;
    const double T = typed.kelvin;

    if (value("Ice")) {
        const double oakes = haveTemperature ? Globals::Mass_Oakes90(T, 1.0) : 0.0;
        if (haveTemperature) {
            fillRow(*this, kRows[0], Globals::Mass_Hall87(T, 1.0), "(Hall et al., 1988)");
            fillRow(*this, kRows[1], oakes, "(Oakes et al., 1990)*");
            fillRow(*this, kRows[2], Globals::Mass_Bodnar93(T), "(Bodnar, 1993)");
            fillRow(*this, kRows[3], Globals::Mass_Steele2011(1, T, 1.0), "(Steele.. et al., 2011)");
        } else {
            for (const ResultRow& row : kRows) noResultRow(*this, row);
            setText("Result1b", why);
        }
        // A density solve that fails gives 0.0, which is no density; and where the Oakes mass %
        // is no composition there is no liquid to have one.
        const bool liquid = haveTemperature && display::IsPercent(oakes);
        ShowDensity(*this,
                    liquid ? Globals::Density_Oakes90_Checked(T, 1.0) : Globals::Checked{});
    }
    if (value("Hydrohalite")) {
        if (haveTemperature) {
            fillRow(*this, kRows[0], Globals::Mass_Sterner88(2, T, 1.0), "(Sterner et al., 1988)");
            fillRow(*this, kRows[1], Globals::Mass_Steele2011(2, T, 1.0), "(Steele.. et al., 2011)");
        } else {
            noResultRow(*this, kRows[0]);
            noResultRow(*this, kRows[1]);
            setText("Result1b", why);
        }
        emptyRows3And4AndDensity(*this);
    }
    if (value("Halite")) {
        if (haveTemperature) {
            fillRow(*this, kRows[0], Globals::Mass_Sterner88(3, T, 1.0), "(Sterner et al., 1988)");
            fillRow(*this, kRows[1], Globals::Mass_Steele2011(3, T, 1.0), "(Steele.. et al., 2011)");
        } else {
            noResultRow(*this, kRows[0]);
            noResultRow(*this, kRows[1]);
            setText("Result1b", why);
        }
        emptyRows3And4AndDensity(*this);
    }
}

void SalH2ONaCl::clearALL_Action() {
    setText("dataEntry1", "");
    emptyResults(*this);
}

void SalH2ONaCl::data_Action() {
    Data1()->Show();
}

class SalH2ONaCl* SalH2ONaCl() {
    return fw::ImplicitInstance<class SalH2ONaCl>("SalH2ONaCl.SalH2ONaCl");
}
