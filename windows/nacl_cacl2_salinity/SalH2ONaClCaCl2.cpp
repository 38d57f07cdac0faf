/*
 * Runs the H2O-NaCl-CaCl2 salinity window. Each radio or box action classifies the shown
 * declaration into a case, relabels the three temperature entries, closes the ones the case does
 * not read, and stores the case in Globals::Systeem. The calculate button classifies the controls
 * again, parses the two entries of the case, passes their kelvin values to RunSalinity, and fills
 * the cotectic and final grid columns or puts a message in the Maximum text. A new assemblage
 * unticks every box first, so each declaration starts with no case. The three note buttons open
 * the Details3, Details4 and Corrections windows.
 */
#include "windows/nacl_cacl2_salinity/SalH2ONaClCaCl2.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "windows/common/Display.h"
#include "windows/common/Entry.h"
#include "windows/nacl_cacl2_salinity/Corrections.h"
#include "windows/nacl_cacl2_salinity/Details3.h"
#include "windows/nacl_cacl2_salinity/Details4.h"
#include "windows/nacl_cacl2_salinity/NaClCaCl2Assemblage.h"
#include "windows/nacl_cacl2_salinity/NaClCaCl2Salinity.h"

#include <cstdint>
#include <string>

using fw::Kind;

namespace {

const fw::WindowDesign kWindow{"Salinity: H2O - NaCl - CaCl2", 470, 740};

// Texts drawn at one size: where one of them must be drawn smaller to fit its box, all are.
const std::vector<fw::TextGroup> kTextGroups = {
    {"IHH", "IA", "HHA"},  // assemblages
    {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"},  // peritectic changes
    {"cottext", "cottext1"},  // limits
    {"phase1", "phase2", "phase3"},  // temperature entries: captions
    {"clarification1", "clarification21", "clarification2"},  // note buttons
    {"mass1", "mass2", "molality", "molality1"},  // result grid: headings
    {"NaCl", "KCl"},  // result grid: salts
    // result grid: values
    {"Result1c", "Result2c", "Result1", "Result2", "Result1a", "Result2a", "Result1b", "Result2b"},
};

// Indexed by entry number minus one, the same numbering CaseEntries.first/second and
// CaseTexts.open use.
constexpr const char* kEntries[] = {"dataEntry1", "dataEntry2", "dataEntry3"};
constexpr const char* kPhaseLabels[] = {"phase1", "phase2", "phase3"};
constexpr const char* kCotecticColumn[] = {"Result1c", "Result2c"};
// Both salts' final mass %, "as %" and molality cells. setFinal writes the same text into all six.
constexpr const char* kFinalLabels[] = {"Result1", "Result1a", "Result1b",
                                        "Result2", "Result2a", "Result2b"};
constexpr const char* kCheckBoxes[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};

// Messages go to the Maximum label. The range warning can be joined with kOutsideModel by "; ".
constexpr const char* kRangeWarning = "Warning: cotectic temperature out of range";
constexpr const char* kNoCase = "Select remaining solids and peritectic phase changes";
constexpr const char* kNoCotectic = "Error: no cotectic composition at this temperature";
constexpr const char* kNoMaximum = "Error: maximum temperature not found";
constexpr const char* kNoFinal = "Error: no final composition at this temperature";
constexpr const char* kOutsideModel = "outside the range of the model";

void setAll(fw::Window& w, std::initializer_list<const char*> names, const char* text) {
    for (const char* name : names) w.setText(name, text);
}

// The final column, the "as %" column and the molality column together.
void setFinal(fw::Window& w, const char* text) {
    for (const char* name : kFinalLabels) w.setText(name, text);
}

// The cotectic column only: NaCl and CaCl2.
void setCotectic(fw::Window& w, const char* text) {
    for (const char* name : kCotecticColumn) w.setText(name, text);
}

// Every result and message: what the window showed belongs to the declaration just changed.
void clearResults(fw::Window& w) {
    setCotectic(w, "");
    setFinal(w, "");
    w.setText("Maximum", "");
}

// Reads the current state of the controls, not Systeem, so a window reopened with nothing selected
// yields an empty declaration.
nacl_cacl2::Declaration declarationShown(const fw::Window& w) {
    nacl_cacl2::Declaration d;
    d.ihh = w.value("IHH");
    d.ia = w.value("IA");
    d.hha = w.value("HHA");
    d.none = w.value("CheckBox1");
    d.hydrohaliteToHalite = w.value("CheckBox2");
    d.antarcticiteToTetra = w.value("CheckBox3");
    d.tetraToSinjarite = w.value("CheckBox4");
    return d;
}

// The peritectic declaration evaluated afresh: the case, the entry labels, the open and closed
// entries, and the limits or the error of the choice.
void evaluateDeclaration(fw::Window& w) {
    // Clears every label and also the typed temperatures, so values entered for an earlier case
    // are never read under new labels.
    setAll(w, {"phase1", "phase2", "phase3", "StaticText4", "cottext", "cottext1", "melttext"}, "");
    for (const char* entry : kEntries) w.setText(entry, "");
    clearResults(w);
    // Resetting Systeem before classifying means an error or an empty declaration leaves no case
    // for calculate to run.
    Globals::Systeem = 0;

    const nacl_cacl2::Assemblage a = nacl_cacl2::ClassifyAssemblage(declarationShown(w));
    // On an error every entry is closed, including ones an earlier valid case had opened.
    if (a.error != nullptr) {
        w.setText("cottext", a.error);
        for (const char* entry : kEntries) w.setText(entry, nacl_cacl2::kClosedEntry);
        return;
    }
    // Case 0 without error, for example an assemblage chosen but no box ticked, leaves everything
    // blank.
    if (a.kase == 0) return;  // nothing declared yet

    Globals::Systeem = a.kase;
    const nacl_cacl2::CaseTexts& t = nacl_cacl2::TextsOfCase(a.kase);
    w.setText("phase1", t.phase1);
    w.setText("phase2", t.phase2);
    w.setText("phase3", t.phase3);
    w.setText("StaticText4", nacl_cacl2::kFootnote);
    w.setText("cottext", t.cottext);
    w.setText("cottext1", t.cottext1);
    w.setText("melttext", t.melttext);
    // An open entry is emptied for typing, and a closed one shows kClosedEntry.
    for (int i = 0; i < 3; ++i) w.setText(kEntries[i], t.open[i] ? "" : nacl_cacl2::kClosedEntry);
}

// A new eutectic assemblage starts a new declaration: nothing of the old one stays, the boxes
// are unticked and the case is evaluated again (no box ticked: no case).
void startDeclaration(fw::Window& w) {
    // The boxes are unticked before evaluating, so a box left from the previous assemblage cannot
    // carry over into the new case.
    for (const char* box : kCheckBoxes) w.setValue(box, false);
    evaluateDeclaration(w);
}

// "Tm (Ice)", "Tm (Halite)" or "Tm (Ice) and Tm (Halite)": the entries a message is about.
std::string entryNames(const nacl_cacl2::CaseEntries& e, bool first, bool second) {
    std::string text;
    if (first) text += std::string("Tm (") + e.firstPhase + ")";
    if (first && second) text += " and ";
    if (second) text += std::string("Tm (") + e.secondPhase + ")";
    return text;
}

// One composition of the result grid, NaCl and CaCl2 in mass %, as its cells show it: salts
// above 100 mass % together, or a negative amount, are no composition, and every cell of it
// shows " - ". Returns false when it blanked cells that way.
bool showComposition(fw::Window& w, double wNaCl, double wCaCl2, const char* naclCell,
                     const char* cacl2Cell) {
    // Both cells follow the same test, so the NaCl and CaCl2 cells never disagree about whether a
    // composition exists.
    const bool ok = entry::IsComposition(wNaCl, wCaCl2);
    w.setText(naclCell, ok ? display::Percent(wNaCl) : display::kNoResult);
    w.setText(cacl2Cell, ok ? display::Percent(wCaCl2) : display::kNoResult);
    return ok;
}

}  // namespace

// The control names here are the keys every helper above reads and writes. Note that the "KCl"
// control is the row heading that reads "CaCl2".
SalH2ONaClCaCl2::SalH2ONaClCaCl2()
    : fw::Window(
          "SalH2ONaClCaCl2.SalH2ONaClCaCl2", kWindow,
          {
              {Kind::GroupBox, "FluidSystem", "", 20, 20, 260, 125, "Remaining Solids at T(eutectic)", 16, fw::Italic},
              {Kind::RadioButton, "IHH", "FluidSystem", 40, 55, 220, 20, " Ice + Hydrohalite", 14},
              {Kind::RadioButton, "IA", "FluidSystem", 40, 85, 220, 20, " Ice + Antarcticite", 14},
              {Kind::RadioButton, "HHA", "FluidSystem", 40, 115, 220, 20, " Hydrohalite + Antarcticite", 14},
              {Kind::StaticText, "Tm", "", 20, 330, 210, 25, "Dissolution Temperatures", 16},
              {Kind::StaticText, "cottext", "", 50, 365, 390, 15, "", 11, fw::Plain, fw::Red},
              {Kind::EditField, "dataEntry1", "", 275, 420, 100, 20, "", 13},
              {Kind::StaticText, "StaticText1", "", 385, 420, 30, 20, "˚C", 14},
              {Kind::StaticText, "phase1", "", 60, 420, 205, 20, "", 12},
              {Kind::EditField, "dataEntry2", "", 275, 445, 100, 20, "", 13},
              {Kind::StaticText, "StaticText2", "", 385, 445, 30, 20, "˚C", 14},
              {Kind::StaticText, "phase2", "", 60, 445, 205, 20, "", 12},
              {Kind::PushButton, "calculate", "", 175, 560, 100, 30, "calculate", 18, fw::Default},
              {Kind::StaticText, "mass1", "", 85, 615, 75, 35, "cotectic\rmass%", 12, fw::Multiline},
              {Kind::StaticText, "mass2", "", 177, 615, 75, 35, "final\rmass%", 12, fw::Multiline},
              {Kind::StaticText, "molality", "", 262, 615, 75, 35, "as %", 12, fw::Multiline},
              {Kind::Line, "Line1", "", 170, 610, 170, 720},
              {Kind::StaticText, "NaCl", "", 20, 665, 50, 20, "NaCl", 16},
              {Kind::StaticText, "KCl", "", 20, 695, 50, 20, "CaCl2", 16},
              {Kind::StaticText, "Result1c", "", 85, 665, 75, 16, "", 14},
              {Kind::StaticText, "Result2c", "", 85, 695, 75, 16, "", 14},
              {Kind::StaticText, "Result1", "", 177, 665, 75, 16, "", 14},
              {Kind::StaticText, "Result2", "", 177, 695, 75, 16, "", 14},
              {Kind::StaticText, "Result1a", "", 262, 665, 75, 16, "", 14},
              {Kind::StaticText, "Result2a", "", 262, 695, 75, 16, "", 14},
              {Kind::PushButton, "clarification1", "", 330, 20, 120, 20, "phase diagram", 10, fw::Default},
              {Kind::Line, "Line2", "", 25, 655, 425, 655},
              {Kind::Line, "Line3", "", 25, 720, 425, 720},
              {Kind::Line, "Line4", "", 25, 688, 425, 688},
              {Kind::Line, "Line5", "", 75, 610, 75, 720},
              {Kind::StaticText, "Maximum", "", 20, 530, 430, 15, "", 12, fw::Multiline, fw::Red, "System"},
              {Kind::GroupBox, "FluidSystem1", "", 20, 160, 260, 155, "Peritectic Phase changes", 16, fw::Italic},
              {Kind::StaticText, "StaticText3", "", 385, 470, 30, 20, "˚C", 14},
              {Kind::StaticText, "phase3", "", 60, 470, 205, 20, "", 12},
              {Kind::EditField, "dataEntry3", "", 275, 470, 100, 20, "", 13},
              {Kind::StaticText, "StaticText4", "", 60, 500, 110, 15, "", 10, fw::Multiline, fw::Black, "System"},
              {Kind::PushButton, "clarification2", "", 330, 160, 120, 20, "explain", 10, fw::Default},
              {Kind::StaticText, "molality1", "", 345, 615, 75, 35, "molality\r(mole/kg)", 12, fw::Multiline},
              {Kind::StaticText, "Result1b", "", 347, 665, 75, 16, "", 14},
              {Kind::StaticText, "Result2b", "", 347, 695, 75, 16, "", 14},
              {Kind::PushButton, "clarification21", "", 330, 60, 120, 20, "corrections", 10, fw::Default},
              {Kind::StaticText, "melttext", "", 240, 500, 179, 15, "", 10, fw::Plain, fw::Red},
              {Kind::StaticText, "cottext1", "", 50, 390, 300, 15, "", 11, fw::Plain, fw::Red},
              {Kind::CheckBox, "CheckBox1", "FluidSystem1", 40, 190, 220, 20, " none", 14, fw::Plain, fw::Black, "System"},
              {Kind::CheckBox, "CheckBox2", "FluidSystem1", 40, 220, 220, 20, " Hydrohalite to Halite", 14, fw::Plain, fw::Black, "System"},
              {Kind::CheckBox, "CheckBox3", "FluidSystem1", 40, 250, 220, 20, " Antarcticite to Tetrahydrate", 14, fw::Plain, fw::Black, "System"},
              {Kind::CheckBox, "CheckBox4", "FluidSystem1", 41, 280, 220, 20, " Tetrahydrate to Sinjarite", 14, fw::Plain, fw::Black, "System"},
          }, kTextGroups) {
    // Each control's handler is registered by its design name.
    onAction("IHH", [this] { IHH_Action(); });
    onAction("IA", [this] { IA_Action(); });
    onAction("HHA", [this] { HHA_Action(); });
    onAction("calculate", [this] { calculate_Action(); });
    onAction("clarification1", [this] { clarification1_Action(); });
    onAction("clarification2", [this] { clarification2_Action(); });
    onAction("clarification21", [this] { clarification21_Action(); });
    onAction("CheckBox1", [this] { CheckBox1_Action(); });
    onAction("CheckBox2", [this] { CheckBox2_Action(); });
    onAction("CheckBox3", [this] { CheckBox3_Action(); });
    onAction("CheckBox4", [this] { CheckBox4_Action(); });
}

// Any assemblage change restarts the declaration.
void SalH2ONaClCaCl2::IHH_Action() { startDeclaration(*this); }
void SalH2ONaClCaCl2::IA_Action() { startDeclaration(*this); }
void SalH2ONaClCaCl2::HHA_Action() { startDeclaration(*this); }

// A box toggle re-evaluates the declaration as it stands and leaves the other boxes as they are.
void SalH2ONaClCaCl2::CheckBox1_Action() { evaluateDeclaration(*this); }
void SalH2ONaClCaCl2::CheckBox2_Action() { evaluateDeclaration(*this); }
void SalH2ONaClCaCl2::CheckBox3_Action() { evaluateDeclaration(*this); }
void SalH2ONaClCaCl2::CheckBox4_Action() { evaluateDeclaration(*this); }

void SalH2ONaClCaCl2::calculate_Action() {
    // The case must be the one the window shows: a window opened again shows no declaration
    // while Systeem still holds the last one.
    const std::int32_t shown = nacl_cacl2::ClassifyAssemblage(declarationShown(*this)).kase;
    // Both sources must agree. For example, after reopening, the radios show nothing, so shown is
    // 0, while Systeem may still hold 4. The mismatch gives 0 and the kNoCase message.
    const std::int32_t kase = Globals::Systeem == shown ? shown : 0;
    // Rejects case 0 from the check above, which, like any case outside 1 to 10, has no row in the
    // tables.
    if (kase < 1 || kase > 10) {
        setCotectic(*this, display::kNoResult);
        setFinal(*this, display::kNoResult);
        setText("Maximum", kNoCase);
        return;
    }

    // The two entries of the case; anything that is no number is no temperature, and neither
    // is a number that is not finite or lies at or below absolute zero.
    const nacl_cacl2::CaseEntries& e = nacl_cacl2::EntriesOfCase(kase);
    // Only the entries the case reads are parsed. A third entry holding kClosedEntry is never
    // looked at.
    const entry::Temperature first = entry::ParseTemperature(text(kEntries[e.first - 1]), true);
    const entry::Temperature second = entry::ParseTemperature(text(kEntries[e.second - 1]), true);
    if (!first.ok() || !second.ok()) {
        setCotectic(*this, display::kNoResult);
        setFinal(*this, display::kNoResult);
        // A missing number is reported before an out-of-range one. Only the entries that fail the
        // reported test are named.
        if (!first.typed || !second.typed) {
            setText("Maximum", "Enter a number for " + entryNames(e, !first.typed, !second.typed));
        } else {
            setText("Maximum", entryNames(e, !first.inRange, !second.inRange) + ": " +
                                   entry::kOutOfRange);
        }
        return;
    }
    // Entries the case does not read stay 0, as RunSalinity expects.
    double T[3] = {0.0, 0.0, 0.0};
    T[e.first - 1] = first.kelvin;
    T[e.second - 1] = second.kelvin;

    const nacl_cacl2::SalinityRun run = nacl_cacl2::RunSalinity(kase, T);
    // Without a cotectic ratio RunSalinity stops early, so none of the later fields of run are
    // filled.
    if (!run.Rc.ok) {
        setCotectic(*this, display::kNoResult);
        setFinal(*this, display::kNoResult);
        setText("Maximum", kNoCotectic);
        return;
    }
    const double Rc = run.Rc.value;
    // A fit far outside its range can give a cotectic or final liquid no solution has; those
    // cells show " - " and the message says why. The final liquid is reached from the cotectic
    // one, so a cotectic liquid that is none leaves no final composition either.
    const bool cotecticShown =
        showComposition(*this, Rc * run.Wc, (1 - Rc) * run.Wc, "Result1c", "Result2c");
    bool inModel = cotecticShown;

    // For the three error outcomes the cotectic column stays as shown and the function returns
    // early, so a range warning is not shown alongside these errors.
    switch (run.final) {
    case nacl_cacl2::FinalOutcome::OverMaximum:
        setFinal(*this, display::kNoResult);
        setText("Maximum",
                " Error: maximum temperature = " + fw::Str(run.Tmax - 273.15) + " ˚C");
        return;
    case nacl_cacl2::FinalOutcome::NoMaximum:
        setFinal(*this, display::kNoResult);
        setText("Maximum", kNoMaximum);
        return;
    case nacl_cacl2::FinalOutcome::NoFinalRatio:
        setFinal(*this, display::kNoResult);
        setText("Maximum", kNoFinal);
        return;
    case nacl_cacl2::FinalOutcome::Result:
        break;
    }

    // For example, Rf 0.25 and Wf 24 give 6 mass % NaCl, 18 mass % CaCl2 and 76 mass % water.
    const double wNaCl = run.Rf * run.Wf;
    const double wCaCl2 = (1 - run.Rf) * run.Wf;
    const double wWater = (100 - wNaCl) - wCaCl2;
    // Because of short-circuiting, the final cells are not computed when the cotectic liquid was
    // no composition, and the else branch blanks them.
    if (cotecticShown && showComposition(*this, wNaCl, wCaCl2, "Result1", "Result2")) {
        // Molalities are taken per kg of the water left after both salts, with the same salt
        // codes, 1 and 3, used for Amount below.
        setText("Result1b",
                display::Molality(Globals::Molality(1, wNaCl, wWater), wNaCl, wWater));
        setText("Result2b",
                display::Molality(Globals::Molality(3, wCaCl2, wWater), wCaCl2, wWater));
        // The column is headed "as %": amount-of-substance percentages of the whole solution.
        setText("Result1a", display::Percent(Globals::Amount(1, wNaCl, 0.0, wCaCl2) * 100));
        setText("Result2a", display::Percent(Globals::Amount(3, wNaCl, 0.0, wCaCl2) * 100));
    } else {
        // Blanks the "as %" and molality cells too, since none of the final values apply.
        setFinal(*this, display::kNoResult);
        inModel = false;
    }
    // A warning is shown only when the cotectic temperature lies outside its line. When the result
    // is outside the model, kOutsideModel is always shown, prefixed by the warning if one applies.
    if (inModel) {
        setText("Maximum", run.outOfRange ? kRangeWarning : "");
    } else {
        setText("Maximum", run.outOfRange ? std::string(kRangeWarning) + "; " + kOutsideModel
                                          : std::string(kOutsideModel));
    }
}

// The three note windows are opened through their implicit-instance accessors.
void SalH2ONaClCaCl2::clarification1_Action() { Details3()->Show(); }
void SalH2ONaClCaCl2::clarification2_Action() { Details4()->Show(); }
void SalH2ONaClCaCl2::clarification21_Action() { Corrections()->Show(); }

// Uses the same key string as the constructor's fw::Window name.
class SalH2ONaClCaCl2* SalH2ONaClCaCl2() {
    return fw::ImplicitInstance<class SalH2ONaClCaCl2>("SalH2ONaClCaCl2.SalH2ONaClCaCl2");
}
