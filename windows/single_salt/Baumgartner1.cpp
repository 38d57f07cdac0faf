#include "windows/single_salt/Baumgartner1.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "windows/common/Display.h"
#include "windows/single_salt/BaumgartnerText.h"

#include <cstdint>
#include <string>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Comparison Temperature H2O-CaCl2", 490, 165};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"phase", "mass", "temperature"},  // result grid: row headings
    // result grid: values
    {"Result1", "Result2", "Result3", "Result1a", "Result2a", "Result3a", "Result1b", "Result2b",
     "Result3b"},
};

constexpr const char* kNoCalculation = "no temperature calculation yet";
constexpr const char* kOutsideModel = "outside the range of the model";

constexpr const char* kGrid[] = {
    "Result1",  "Result2",  "Result3",
    "Result1a", "Result2a", "Result3a",
    "Result1b", "Result2b", "Result3b",
};

// A Baumgartner temperature (already in ˚C) with its unit, or " - " when there is none.
std::string temperatureText(const Globals::Checked& celsius) {
    if (!celsius.ok) return display::kNoResult;
    return baumgartner::WithCelsius(display::CelsiusFromCelsius(celsius.value));
}

}  // namespace

Baumgartner1::Baumgartner1()
    : fw::Window(
          "Baumgartner1.Baumgartner1", kWindow,
          {
              {Kind::StaticText, "Result1", "", 130, 65, 110, 20, "", 12},
              {Kind::StaticText, "mass", "", 30, 95, 95, 20, "mass%", 12},
              {Kind::StaticText, "temperature", "", 30, 125, 95, 20, "Temperature", 12},
              {Kind::StaticText, "phase", "", 30, 65, 95, 20, "Phase", 12},
              {Kind::StaticText, "Result2", "", 130, 125, 110, 20, "", 12},
              {Kind::StaticText, "Result3", "", 130, 95, 110, 20, "", 12},
              {Kind::PushButton, "PushButton1", "", 310, 20, 80, 20, "calculate", 12},
              {Kind::StaticText, "Tm1", "", 20, 20, 236, 33, baumgartner::kNote, 12, fw::Multiline},
              {Kind::StaticText, "Result1a", "", 245, 65, 110, 20, "", 12},
              {Kind::StaticText, "Result2a", "", 245, 125, 110, 20, "", 12},
              {Kind::StaticText, "Result3a", "", 245, 95, 110, 20, "", 12},
              {Kind::StaticText, "Result1b", "", 360, 65, 110, 20, "", 12},
              {Kind::StaticText, "Result2b", "", 360, 125, 110, 20, "", 12},
              {Kind::StaticText, "Result3b", "", 360, 95, 110, 20, "", 12},
              // Says why the grid stays empty; under "calculate", clear of the grid.
              {Kind::StaticText, "Message", "", 260, 44, 220, 18, "", 12},
          }, kTextGroups) {
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onActivate([this] { Event_Activate(); });
}

void Baumgartner1::PushButton1_Action() {
    // The temperature window's own last calculation: its phase and the mass % it used.
    const std::int32_t phase = Globals::TempCaCl2Phase;
    const double x = Globals::TempCaCl2Mass;
    if (phase == 0) {
        for (const char* name : kGrid) setText(name, "");
        setText("Message", kNoCalculation);
        return;
    }
    setText("Message", "");

    setText("Result3", fw::Str(x));
    baumgartner::WritePhaseNames(*this, phase);
    if (phase == 6) {
        setText("Result3a", fw::Str(x));
        setText("Result3b", fw::Str(x));
    }
    const Globals::Checked T = Globals::FPD_Baumgartner_Checked(phase, x);
    setText("Result2", temperatureText(T));
    bool answered = T.ok;
    if (phase == 6) {
        const Globals::Checked Ta = Globals::FPD_Baumgartner_Checked(61, x);
        const Globals::Checked Tb = Globals::FPD_Baumgartner_Checked(62, x);
        setText("Result2a", temperatureText(Ta));
        setText("Result2b", temperatureText(Tb));
        answered = answered && Ta.ok && Tb.ok;
    } else {
        setText("Result2a", "");
        setText("Result2b", "");
    }
    // A temperature the model has no answer for shows " - "; the message says why.
    if (!answered) setText("Message", kOutsideModel);
}

void Baumgartner1::Event_Activate() {
    for (const char* name : kGrid) setText(name, "");
    setText("Message", "");
}

class Baumgartner1* Baumgartner1() {
    return fw::ImplicitInstance<class Baumgartner1>("Baumgartner1.Baumgartner1");
}
