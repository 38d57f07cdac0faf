#include "windows/nacl_kcl/SalH2ONaClKCl.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "windows/common/Display.h"
#include "windows/common/Entry.h"
#include "windows/nacl_kcl/Cor1.h"
#include "windows/nacl_kcl/Cor2.h"
#include "windows/nacl_kcl/Cor3.h"
#include "windows/nacl_kcl/Cor4.h"
#include "windows/nacl_kcl/Details1.h"

#include <string>
#include <vector>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Salinity: H2O - NaCl - KCl", 470, 710};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"IHH", "SI", "HHS"},  // assemblages
    {"none", "HHH"},  // peritectic changes
    {"phase0", "phase1", "phase2", "phase3"},  // temperature entries: captions
    {"clarification1", "correction1", "correction2", "correction3", "correction4"},  // note buttons
    {"mass1", "mass2", "molality", "molality1"},  // result grid: headings
    {"NaCl", "KCl"},  // result grid: salts
    // result grid: values
    {"Result1c", "Result2c", "Result1", "Result2", "Result1a", "Result2a", "Result1b", "Result2b"},
    {"Solvus", "SolvusRatioNaCl", "SolvusRatioKCl"},  // remaining solid
};

constexpr const char* kFootnote = "(* maximum variation)";
constexpr const char* kHaliteLabel = "Halite (-22.4 to 800 ˚C)*";
constexpr const char* kHHSLimits = "Limits cotectic line: from -22.9 to -2.3 ˚C";
constexpr const char* kHHSLimitsWithHalite = "Limits cotectic line: from -22.9 to max. 490 ˚C";

constexpr const char* kTooSalty = " error: mass calculation exceeds 100%";
constexpr const char* kRangeWarning = "warning: cotectic temperature out of range";
// Messages of this program's own, where the window has nothing to compute with.
constexpr const char* kNoAssemblage = "choose the remaining solids at T(eutectic)";
constexpr const char* kNoPeritectic = "choose a peritectic phase change (or none)";
constexpr const char* kNoHaliteWithIceSylvite =
    " error: ice + sylvite has no change of hydrohalite to halite";
constexpr const char* kNoBulkComposition = " error: no bulk composition at this final temperature";
// Said where a composition the model computed is none (a salt outside 0 to 100 mass %, or salts
// above 100 mass % together) and its cells show " - ".
constexpr const char* kOutsideModel = "outside the range of the model";

// What an eutectic-assemblage radio writes. The entries are those of a chosen change of
// hydrohalite to halite: a trajectory entry has no temperature of its own.
struct Assemblage {
    const char* radio;
    const char* limits;
    const char* limitsWithHalite;
    const char* phase1;
    const char* phase2;
    const char* entriesWithHalite[3];
};

const Assemblage kIHH{"IHH",
                      "Limits cotectic line: from -22.9 to -21.2 ˚C",
                      "Limits cotectic line: from -22.9 to -21.2 ˚C",
                      "Ice (-22.9 to 0 ˚C)*",
                      "Hydrohalite (-22.9 to +0.1 ˚C)*",
                      {"", " trajectory", ""}};
const Assemblage kSI{"SI",
                     "Limits cotectic line: from -22.9 to -10.7 ˚C",
                     "Limits cotectic line: from -22.9 to -10.7 ˚C",
                     "Ice (-22.9 to 0 ˚C)*",
                     "Sylvite (-22.9 to 770 ˚C)*",
                     {" error", " error", " error"}};
const Assemblage kHHS{"HHS",
                      kHHSLimits,
                      kHHSLimitsWithHalite,
                      "Hydrohalite (-22.9 to +0.1 ˚C)*",
                      "Sylvite (-22.9 to 770 ˚C)*",
                      {"trajectory", "", ""}};

constexpr const char* kEntries[3] = {"dataEntry1", "dataEntry2", "dataEntry3"};

// Every label that a calculation writes: cotectic, final, "as %" and molality cells of both
// salts, then the remaining solid.
constexpr const char* kResults[10] = {"Result1c", "Result2c", "Result1",  "Result2",
                                      "Result1a", "Result2a", "Result1b", "Result2b",
                                      "SolvusRatioNaCl", "SolvusRatioKCl"};
// The labels that an error of the final step leaves without a value; the cotectic stays.
constexpr const char* kFinalResults[8] = {"Result1",  "Result1a", "Result1b", "Result2",
                                          "Result2a", "Result2b", "SolvusRatioNaCl",
                                          "SolvusRatioKCl"};

// A new choice of solids or of the peritectic change makes the shown composition meaningless.
void emptyResults(fw::Window& w) {
    for (const char* name : kResults) w.setText(name, "");
    w.setText("Maximum", "");
}

void noResult(fw::Window& w, const std::string& message) {
    for (const char* name : kResults) w.setText(name, display::kNoResult);
    w.setText("Maximum", message);
}

void chooseAssemblage(fw::Window& w, const Assemblage& a) {
    for (const char* name : {"phase0", "phase1", "phase2", "dataEntry1", "dataEntry2"})
        w.setText(name, "");
    emptyResults(w);
    if (w.value(a.radio)) {
        w.setText("phase0", w.value("HHH") ? a.limitsWithHalite : a.limits);
        w.setText("phase1", a.phase1);
        w.setText("phase2", a.phase2);
        w.setText("StaticText4", kFootnote);
    }
    if (w.value("none")) {
        w.setText("dataEntry1", "");
        w.setText("dataEntry2", "");
        w.setText("dataEntry3", "----");
    }
    if (w.value("HHH")) {
        for (int i = 0; i < 3; ++i) w.setText(kEntries[i], a.entriesWithHalite[i]);
    }
}

// The temperatures are typed in ˚C, and ˚C + 273.15 rounds: "-2.3" gives 270.84999999999997 K,
// a hair below the peritectic at 270.85 K. A temperature within this distance of a boundary of
// the phase diagram counts as on it, so a boundary typed as printed lands on its stated side.
constexpr double kOnBoundary = 1e-9;  // K

bool above(double T, double boundary) { return T > boundary + kOnBoundary; }
bool below(double T, double boundary) { return T < boundary - kOnBoundary; }

// The working values of one press of "calculate".
struct Run {
    double Tc = 0, Tf = 0;    // cotectic and final dissolution temperature, K
    double r = 0, W = 0;      // liquid at the cotectic: mass ratio, total mass %
    double rS = 0, WS = 0;    // remaining solid
    bool solidKnown = true;   // false above the solvus, where the model names no solid
    bool outsideModel = false;  // a computed composition was no composition and is not shown
    bool cotecticShown = true;  // the cotectic liquid, from which the final one is reached, is one
    double Tmax = 0;          // highest final temperature of the last final-phase step, K
    double rF = 0, WF = 0;    // bulk composition
    enum Error { None, AboveMaximum, AboveHundred, NoBulk } error = None;
};

// Hydrohalite, NaCl.2H2O, as mass ratio and mass % of salt.
constexpr double kHydrohaliteRatio = 1.0;
constexpr double kHydrohaliteSalt = 61.86961010499102;

void cotectic(fw::Window& w, Run& run, int code) {
    run.W = Globals::MassCotectic_Bodnar89(code, run.Tc);
    run.r = Globals::MassRatioCotectic_Bodnar89(code, run.W);
    const double wNaCl = run.r * run.W;
    const double wKCl = (1 - run.r) * run.W;
    // Far outside its range the cotectic fit gives salt contents no liquid has.
    const bool shown = entry::IsComposition(wNaCl, wKCl);
    if (!shown) run.outsideModel = true;
    run.cotecticShown = shown;
    w.setText("Result1c", shown ? display::Percent(wNaCl) : display::kNoResult);
    w.setText("Result2c", shown ? display::Percent(wKCl) : display::kNoResult);
}

// The phase that dissolves last at Tf (code 1 ice, 2 hydrohalite, 3 halite, 4 sylvite), with the
// solid left at the cotectic. A tie line that never meets the liquidus gives no bulk composition.
void finalPhase(Run& run, int phase, double rS, double WS, double Tmax) {
    run.rS = rS;
    run.WS = WS;
    run.Tmax = Tmax;
    if (!(run.Tf <= run.Tmax + kOnBoundary)) {
        run.error = Run::AboveMaximum;
        return;
    }
    if (phase == 1) {
        run.error = Run::None;
        run.rF = run.r;
        run.WF = Globals::Mass_Hall87(run.Tf, run.r);
        return;
    }
    const Globals::Checked ratio =
        Globals::FinalRatio_Bodnar89_Checked(phase, run.Tf, run.r, run.W, rS, WS);
    if (!ratio.ok) {
        run.error = Run::NoBulk;
        return;
    }
    run.error = Run::None;
    run.rF = ratio.value;
    run.WF = Globals::Mass_Sterner88(phase, run.Tf, run.rF);
}

void halitePhase(Run& run) {
    // Halite grown from hydrohalite: it dissolves at most at the melting point of that salt.
    const double Tmax =
        Globals::FPD_Sterner88(3, kHydrohaliteRatio * kHydrohaliteSalt, 0.0);
    finalPhase(run, 3, kHydrohaliteRatio, kHydrohaliteSalt, Tmax);
}

// Halite and sylvite both left: the cotectic ends where the first of them is gone, and the other
// has the composition of its limb of the NaCl-KCl solvus (above the solvus, that of the liquid).
void haliteSylvitePath(fw::Window& w, Run& run, double T2, double T3) {
    if (T3 < T2) {
        run.Tc = T3;
        run.Tf = T2;
    } else {
        run.Tc = T2;
        run.Tf = T3;
    }
    cotectic(w, run, 5);
    // Above the solvus the tie line runs towards a solid of the liquid's own ratio; what that
    // solid is, the model does not say.
    auto remainingSolid = [&](int phase, double& rS, double& WS) {
        if (above(run.Tc, 762.95)) {
            rS = run.r;
            WS = run.W;
            run.solidKnown = false;
        } else {
            rS = Globals::MassRatioSolvus_Bodnar89(phase, run.Tc);
            WS = 100.0;
        }
    };
    double rS = 0, WS = 0;
    if (run.Tf == T3) {
        remainingSolid(3, rS, WS);
        finalPhase(run, 3, rS, WS, 1073.23);
    }
    if (run.Tf == T2) {
        remainingSolid(4, rS, WS);
        finalPhase(run, 4, rS, WS, 1045.48);
    }
    if (run.error != Run::NoBulk && run.WF > 100.0) {
        run.error = Run::AboveHundred;
        w.setText("Maximum", kTooSalty);
    }
}

// Which entry holds the temperature of which phase, for each choice with a calculation.
struct Needed {
    int entry;  // 0..2
    const char* phase;
};

std::vector<Needed> neededEntries(bool ihh, bool si, bool hhs, bool hhh) {
    if (hhh) {
        if (ihh) return {{0, "ice"}, {2, "halite"}};
        if (hhs) return {{1, "sylvite"}, {2, "halite"}};
        return {};
    }
    if (ihh) return {{0, "ice"}, {1, "hydrohalite"}};
    if (si) return {{0, "ice"}, {1, "sylvite"}};
    if (hhs) return {{0, "hydrohalite"}, {1, "sylvite"}};
    return {};
}

}  // namespace

SalH2ONaClKCl::SalH2ONaClKCl()
    : fw::Window(
          "SalH2ONaClKCl.SalH2ONaClKCl", kWindow,
          {
              {Kind::GroupBox, "FluidSystem", "", 20, 20, 260, 125, "Remaining Solids at T(eutectic)", 16, fw::Italic},
              {Kind::RadioButton, "IHH", "FluidSystem", 40, 55, 220, 20, " Ice + Hydrohalite", 14},
              {Kind::RadioButton, "SI", "FluidSystem", 40, 85, 220, 20, " Ice + Sylvite", 14},
              {Kind::RadioButton, "HHS", "FluidSystem", 40, 115, 220, 20, " Hydrohalite + Sylvite", 14},
              {Kind::StaticText, "Tm", "", 20, 280, 210, 25, "Dissolution Temperatures", 16},
              {Kind::StaticText, "phase0", "", 50, 315, 300, 20, "", 12},
              {Kind::EditField, "dataEntry1", "", 270, 345, 100, 20, "", 13},
              {Kind::StaticText, "StaticText1", "", 380, 345, 30, 20, "˚C", 14},
              {Kind::StaticText, "phase1", "", 60, 345, 200, 20, "", 12},
              {Kind::EditField, "dataEntry2", "", 270, 370, 100, 20, "", 13},
              {Kind::StaticText, "StaticText2", "", 380, 370, 30, 20, "˚C", 14},
              {Kind::StaticText, "phase2", "", 60, 370, 200, 20, "", 12},
              {Kind::PushButton, "calculate", "", 175, 485, 100, 30, "calculate", 18, fw::Default},
              {Kind::StaticText, "mass1", "", 85, 540, 75, 35, "cotectic\rmass%", 12, fw::Multiline},
              {Kind::StaticText, "mass2", "", 177, 540, 75, 35, "final\rmass%", 12, fw::Multiline},
              {Kind::StaticText, "molality", "", 262, 540, 75, 35, "as %", 12, fw::Multiline},
              {Kind::Line, "Line1", "", 170, 535, 170, 645},
              {Kind::StaticText, "NaCl", "", 20, 590, 50, 20, "NaCl", 16},
              {Kind::StaticText, "KCl", "", 20, 620, 50, 20, "KCl", 16},
              {Kind::StaticText, "Result1c", "", 85, 590, 75, 16, "", 14},
              {Kind::StaticText, "Result2c", "", 85, 620, 75, 16, "", 14},
              {Kind::StaticText, "Result1", "", 177, 590, 75, 16, "", 14},
              {Kind::StaticText, "Result2", "", 177, 620, 75, 16, "", 14},
              {Kind::StaticText, "Result1a", "", 262, 590, 75, 16, "", 14},
              {Kind::StaticText, "Result2a", "", 262, 620, 75, 16, "", 14},
              {Kind::PushButton, "clarification1", "", 330, 20, 120, 20, "phase diagram", 10, fw::Default},
              {Kind::Line, "Line2", "", 25, 580, 425, 580},
              {Kind::Line, "Line3", "", 25, 645, 425, 645},
              {Kind::Line, "Line4", "", 25, 613, 425, 613},
              {Kind::Line, "Line5", "", 75, 535, 75, 645},
              {Kind::StaticText, "Maximum", "", 20, 455, 400, 15, "", 12, fw::Multiline, fw::Red},
              {Kind::GroupBox, "FluidSystem1", "", 20, 160, 260, 100, "Peritectic Phase changes", 16, fw::Italic},
              {Kind::RadioButton, "HHH", "FluidSystem1", 40, 225, 220, 20, " Hydrohalite to Halite", 14},
              {Kind::RadioButton, "none", "FluidSystem1", 40, 195, 220, 20, " none", 14},
              {Kind::StaticText, "StaticText3", "", 380, 395, 30, 20, "˚C", 14},
              {Kind::StaticText, "phase3", "", 60, 395, 200, 20, "", 12},
              {Kind::EditField, "dataEntry3", "", 270, 395, 100, 20, "", 13},
              {Kind::StaticText, "StaticText4", "", 150, 425, 110, 15, "", 10, fw::Multiline},
              {Kind::StaticText, "molality1", "", 345, 540, 75, 35, "molality\r(mole/kg)", 12, fw::Multiline},
              {Kind::StaticText, "Result1b", "", 347, 590, 75, 16, "", 14},
              {Kind::StaticText, "Result2b", "", 347, 620, 75, 16, "", 14},
              {Kind::PushButton, "correction1", "", 330, 120, 120, 20, "isotherm correction", 10, fw::Default},
              {Kind::StaticText, "Solvus", "", 20, 655, 291, 15, "Composition remaining solid at cotectic temperature:", 11, fw::Multiline},
              {Kind::StaticText, "SolvusRatioNaCl", "", 310, 655, 120, 15, "", 11},
              {Kind::StaticText, "SolvusRatioKCl", "", 310, 675, 120, 15, "", 11},
              {Kind::PushButton, "correction2", "", 330, 160, 120, 20, "cotectic correction", 10, fw::Default},
              {Kind::PushButton, "correction3", "", 330, 200, 120, 20, "solvus correction", 10, fw::Default},
              {Kind::PushButton, "correction4", "", 330, 240, 120, 20, "tieline correction", 10, fw::Default},
          }, kTextGroups) {
    onAction("IHH", [this] { IHH_Action(); });
    onAction("SI", [this] { SI_Action(); });
    onAction("HHS", [this] { HHS_Action(); });
    onAction("calculate", [this] { calculate_Action(); });
    onAction("clarification1", [this] { clarification1_Action(); });
    onAction("HHH", [this] { HHH_Action(); });
    onAction("none", [this] { none_Action(); });
    onAction("correction1", [this] { correction1_Action(); });
    onAction("correction2", [this] { correction2_Action(); });
    onAction("correction3", [this] { correction3_Action(); });
    onAction("correction4", [this] { correction4_Action(); });
}

void SalH2ONaClKCl::IHH_Action() { chooseAssemblage(*this, kIHH); }

void SalH2ONaClKCl::SI_Action() { chooseAssemblage(*this, kSI); }

void SalH2ONaClKCl::HHS_Action() { chooseAssemblage(*this, kHHS); }

void SalH2ONaClKCl::HHH_Action() {
    emptyResults(*this);
    if (value("HHH")) {
        setText("phase3", kHaliteLabel);
        setText("dataEntry3", "");
        if (value("IHH")) {
            setText("dataEntry1", "");
            setText("dataEntry2", " trajectory");
            setText("dataEntry3", "");
        }
        if (value("HHS")) {
            setText("phase0", kHHSLimitsWithHalite);
            setText("dataEntry1", "trajectory");
            setText("dataEntry2", "");
            setText("dataEntry3", "");
        }
        if (value("SI")) {
            for (const char* entry : kEntries) setText(entry, " error");
        }
    } else {
        setText("phase3", "");
    }
}

void SalH2ONaClKCl::none_Action() {
    emptyResults(*this);
    if (value("none")) {
        setText("phase3", "");
        setText("dataEntry1", "");
        setText("dataEntry2", "");
        setText("dataEntry3", "----");
        if (value("HHS")) setText("phase0", kHHSLimits);
    } else {
        setText("dataEntry3", "");
    }
}

void SalH2ONaClKCl::calculate_Action() {
    std::string typed[3];
    for (int i = 0; i < 3; ++i) typed[i] = text(kEntries[i]);
    const double T1 = fw::Val(typed[0]) + 273.15;
    const double T2 = fw::Val(typed[1]) + 273.15;
    const double T3 = fw::Val(typed[2]) + 273.15;

    const bool none = value("none");
    const bool hhh = value("HHH");
    const bool ihh = value("IHH");
    const bool si = value("SI");
    const bool hhs = value("HHS");

    // Choices without a calculation, and temperatures that were not typed, give no numbers.
    if (!ihh && !si && !hhs) return noResult(*this, kNoAssemblage);
    if (!none && !hhh) return noResult(*this, kNoPeritectic);
    if (si && hhh) return noResult(*this, kNoHaliteWithIceSylvite);
    // A number that is no temperature (not finite, or at or below absolute zero) is taken like
    // no number: nothing is computed from it.
    std::vector<const char*> missing, outOfRange;
    for (const Needed& n : neededEntries(ihh, si, hhs, hhh)) {
        const entry::Temperature t = entry::ParseTemperature(typed[n.entry], true);
        if (!t.typed) {
            missing.push_back(n.phase);
        } else if (!t.inRange) {
            outOfRange.push_back(n.phase);
        }
    }
    auto phases = [](const std::vector<const char*>& list) {
        std::string text = list.size() == 1 ? "temperature of " : "temperatures of ";
        for (std::size_t i = 0; i < list.size(); ++i)
            text += std::string(i > 0 ? " and " : "") + list[i];
        return text;
    };
    if (!missing.empty()) return noResult(*this, "enter the " + phases(missing));
    if (!outOfRange.empty())
        return noResult(*this, std::string(entry::kOutOfRange) + ": " + phases(outOfRange));

    Run run;
    if (none) {
        if (T1 < T2) {
            run.Tc = T1;
            run.Tf = T2;
        } else {
            run.Tc = T2;
            run.Tf = T1;
        }
    }
    if (hhh) {
        if (hhs) run.Tc = T2;
        if (ihh) run.Tc = T1;
        run.Tf = T3;
    }

    // Equal temperatures in two entries: the later step in the order decides.
    if (ihh) {
        cotectic(*this, run, 1);
        if (run.Tf == T1) finalPhase(run, 1, 0.0, 0.0, 273.15);
        if (run.Tf == T2) finalPhase(run, 2, kHydrohaliteRatio, kHydrohaliteSalt, 273.25);
        if (hhh) halitePhase(run);
    } else if (si && none) {
        cotectic(*this, run, 2);
        if (run.Tf == T1) finalPhase(run, 1, 0.0, 0.0, 273.15);
        if (run.Tf == T2) finalPhase(run, 4, 0.0, 100.0, 1043.15);
    } else if (hhs && !hhh) {
        cotectic(*this, run, 3);
        if (run.Tf == T2) finalPhase(run, 4, 0.0, 100.0, 1043.15);
        if (run.Tf == T1) finalPhase(run, 2, kHydrohaliteRatio, kHydrohaliteSalt, 273.25);
    } else if (hhs && hhh) {
        if (below(run.Tc, 270.85)) {
            cotectic(*this, run, 3);
            halitePhase(run);
        } else {
            haliteSylvitePath(*this, run, T2, T3);
        }
    }

    switch (run.error) {
        case Run::None: {
            const double wNaCl = run.rF * run.WF;
            const double wKCl = (1 - run.rF) * run.WF;
            const double water = 100 - wNaCl - wKCl;
            // The final liquid is reached from the cotectic one: without that, there is none.
            if (run.cotecticShown && entry::IsComposition(wNaCl, wKCl)) {
                setText("Result1", display::Percent(wNaCl));
                setText("Result2", display::Percent(wKCl));
                setText("Result1b",
                        display::Molality(Globals::Molality(1, wNaCl, water), wNaCl, water));
                setText("Result2b",
                        display::Molality(Globals::Molality(2, wKCl, water), wKCl, water));
                // The column is headed "as %": amount-of-substance per cent.
                setText("Result1a", display::Percent(Globals::Amount(1, wNaCl, wKCl, 0.0) * 100));
                setText("Result2a", display::Percent(Globals::Amount(2, wNaCl, wKCl, 0.0) * 100));
            } else {
                run.outsideModel = true;
                for (const char* name : {"Result1", "Result2", "Result1a", "Result2a", "Result1b",
                                         "Result2b"})
                    setText(name, display::kNoResult);
            }
            // The solid is a salt of mass ratio rS holding WS mass % salt (its water the rest).
            const bool solid = run.rS >= 0 && run.rS <= 1 && display::IsPercent(run.WS);
            if (!solid) run.outsideModel = true;
            if (run.solidKnown && solid) {
                setText("SolvusRatioNaCl", "w(NaCl) = " + fw::Str(run.WS * run.rS / 100));
                setText("SolvusRatioKCl", "w(KCl) = " + fw::Str(run.WS * (1 - run.rS) / 100));
            } else {
                setText("SolvusRatioNaCl", display::kNoResult);
                setText("SolvusRatioKCl", display::kNoResult);
            }
            double low = 250.24, high = 251.96;
            if (si) high = 262.46;
            if (hhs) high = hhh ? 762.96 : 270.86;
            const bool outside = below(run.Tc, low) || above(run.Tc, high);
            // Both facts are said where both hold: the cotectic temperature lies outside its
            // line, and cells show " - " because the model gave no composition for them.
            std::string message = outside ? kRangeWarning : "";
            if (run.outsideModel)
                message = outside ? message + "; " + kOutsideModel : std::string(kOutsideModel);
            setText("Maximum", message);
            break;
        }
        case Run::AboveMaximum:
            for (const char* name : kFinalResults) setText(name, display::kNoResult);
            setText("Maximum", " error: maximum temperature = " + fw::Str(run.Tmax - 273.15) + " ˚C");
            break;
        case Run::AboveHundred:
            for (const char* name : kFinalResults) setText(name, display::kNoResult);
            setText("Maximum", kTooSalty);
            break;
        case Run::NoBulk:
            for (const char* name : kFinalResults) setText(name, display::kNoResult);
            setText("Maximum", kNoBulkComposition);
            break;
    }
}

void SalH2ONaClKCl::clarification1_Action() { Details1()->Show(); }

void SalH2ONaClKCl::correction1_Action() { Cor1()->Show(); }

void SalH2ONaClKCl::correction2_Action() { Cor2()->Show(); }

void SalH2ONaClKCl::correction3_Action() { Cor3()->Show(); }

void SalH2ONaClKCl::correction4_Action() { Cor4()->Show(); }

class SalH2ONaClKCl* SalH2ONaClKCl() {
    return fw::ImplicitInstance<class SalH2ONaClKCl>("SalH2ONaClKCl.SalH2ONaClKCl");
}
