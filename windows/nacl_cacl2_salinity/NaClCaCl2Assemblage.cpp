/*
 * Turns the radio-and-checkbox declaration into one of ten assemblage cases, or into an error
 * message, and holds for each case the labels, limit lines and open entries the window shows.
 * ClassifyAssemblage looks at the eutectic assemblage first and then at how many peritectic boxes
 * are ticked and which ones. TextsOfCase looks up the table by case number. Callers classify first
 * and look up texts only for a case from 1 to 10, since case 0 has no row.
 */
#include "windows/nacl_cacl2_salinity/NaClCaCl2Assemblage.h"

#include <array>

namespace nacl_cacl2 {

namespace {

// Error texts come back with case 0. The window shows them in its cottext label.
constexpr const char* kOnlyOneChange = "Error: select only one peritectic phase change";
constexpr const char* kAntarcticiteGone =
    "Error: Antarcticite is already dissolved at eutectic temperature";
constexpr const char* kHydrohaliteGone =
    "Error: Hydrohalite is already dissolved at eutectic temperature";
constexpr const char* kInTetrahydrateField =
    "Error: Antarcticite dissolves within the tetrahydrate-field";
constexpr const char* kUnselectNone = "Error: unselect 'none' ";
constexpr const char* kOtherChanges = "Error: select other peritectic phase changes";
constexpr const char* kAtMostTwo = "Error: select maximally two peritectic phase change";

// Entry labels. The trailing asterisk refers to kFootnote, "(* maximum variation)", which the
// window shows next to the entries.
constexpr const char* kIce = "Ice (-51.75 to 0 ˚C)*";
constexpr const char* kHalite800 = "Halite (-22.4 to 800 ˚C)*";
constexpr const char* kTetrahydrate = "Tetrahydrate (+27.8 to +44.81 ˚C)*";
constexpr const char* kSinjarite = "Sinjarite (+43.7 to +175.5 ˚C)*";
constexpr const char* kAntarcticite = "Antarcticite (-51.75 to +30.43 ˚C)*";
constexpr const char* kAntarcticite517 = "Antarcticite (-51.7 to +30.43 ˚C)*";
constexpr const char* kHydrohalite19 = "Hydrohalite (-51.75 to -19.0 ˚C)*";

// Limit lines for the cottext and cottext1 labels.
constexpr const char* kIceHydrohaliteLine = "Limits ice+hydrohalite cotectic line: -51.75 to -21.18 ˚C";
constexpr const char* kIceAntarcticiteLine = "Limits ice+antarcticite cotectic line: -51.75 to -50.14 ˚C";
constexpr const char* kHydrohaliteAntarcticiteLine =
    "Limits hydrohalite+antarcticite cotectic line: -51.75 to -22.4 ˚C";
constexpr const char* kHaliteTetrahydrateLine =
    "Limits halite+tetrahydrate cotectic line: +27.8 to +43.7 ˚C";
// The melttext note, used only by cases 9 and 10.
constexpr const char* kPeritecticNote = "hydrohalite to halite at -22.4 ˚C";

// Row i holds case i+1, with fields phase1, phase2, phase3, cottext, cottext1, melttext, open. For
// example, case 1 opens the first two entries and closes the third with kClosedEntry, while cases
// 9 and 10 close the first entry and open the other two.
const std::array<CaseTexts, 10> kCases{{
    // 1: ice + hydrohalite, no peritectic change
    {kIce, "Hydrohalite (-51.75 to +0.15 ˚C)*", "", kIceHydrohaliteLine, "", "",
     {true, true, false}},
    // 2: ice + hydrohalite, hydrohalite to halite
    {kIce, "Hydrohalite (-51.75 to +0.15 ˚C)*", kHalite800, kIceHydrohaliteLine,
     "Prerequisite: Tm (Ice) < Tm (Halite)", "", {true, false, true}},
    // 3: ice + antarcticite, no peritectic change
    {kIce, kAntarcticite, "", kIceAntarcticiteLine, "", "", {true, true, false}},
    // 4: ice + antarcticite, antarcticite to tetrahydrate
    {kIce, kAntarcticite517, kTetrahydrate, kIceAntarcticiteLine,
     "Prerequisite: Tm (Ice) < Tm (Tetrahydrate)", "", {true, false, true}},
    // 5: ice + antarcticite, tetrahydrate to sinjarite
    {kIce, kAntarcticite517, kSinjarite, kIceAntarcticiteLine,
     "Prerequisite: Tm (Ice) < Tm (Sinjarite)", "", {true, false, true}},
    // 6: hydrohalite + antarcticite, no peritectic change
    {kHydrohalite19, kAntarcticite, "", kHydrohaliteAntarcticiteLine, "", "", {true, true, false}},
    // 7: hydrohalite + antarcticite, hydrohalite to halite
    {kAntarcticite, kHydrohalite19, "Halite (-22.4 to 801 ˚C)*", kHydrohaliteAntarcticiteLine,
     "Limits halite+antarcticite cotectic line: -22.4 to 27.8 ˚C", "", {true, false, true}},
    // 8: hydrohalite + antarcticite, antarcticite to tetrahydrate
    {"Hydrohalite (-51.75 to -22.4 ˚C)*", "Antarcticite (-22.4 to +30.43 ˚C)*", kTetrahydrate,
     kHydrohaliteAntarcticiteLine, "Prerequisite: Tm (Hydrohalite) < Tm (Tetrahydrate)", "",
     {true, false, true}},
    // 9: hydrohalite + antarcticite, hydrohalite to halite and antarcticite to tetrahydrate
    {kAntarcticite, kTetrahydrate, kHalite800,
     "Limits halite+antarcticite cotectic line: -22.4 to +27.8 ˚C", kHaliteTetrahydrateLine,
     kPeritecticNote, {false, true, true}},
    // 10: hydrohalite + antarcticite, hydrohalite to halite and tetrahydrate to sinjarite
    {kAntarcticite, kSinjarite, kHalite800, kHaliteTetrahydrateLine, "", kPeritecticNote,
     {false, true, true}},
}};

}  // namespace

// The first assemblage flag that is set decides, in the order ihh, ia, hha. Ice assemblages accept
// exactly one ticked box, and hydrohalite plus antarcticite accepts one or two.
Assemblage ClassifyAssemblage(const Declaration& d) {
    const int ticked = int(d.none) + int(d.hydrohaliteToHalite) + int(d.antarcticiteToTetra) +
                       int(d.tetraToSinjarite);
    // No box ticked gives case 0 with no error, even when an assemblage is chosen. The window then
    // just shows empty labels.
    if (ticked == 0) return {};

    if (d.ihh) {
        if (ticked > 1) return {0, kOnlyOneChange};
        if (d.none) return {1};
        if (d.hydrohaliteToHalite) return {2};
        // Exactly one box is ticked here and it is neither none nor hydrohaliteToHalite, so it is
        // one of the two antarcticite-side changes.
        return {0, kAntarcticiteGone};  // antarcticite or tetrahydrate change
    }
    if (d.ia) {
        if (ticked > 1) return {0, kOnlyOneChange};
        if (d.none) return {3};
        if (d.hydrohaliteToHalite) return {0, kHydrohaliteGone};
        if (d.antarcticiteToTetra) return {4};
        // Only tetraToSinjarite can remain, since exactly one box is ticked and the other three
        // were tested.
        return {5};
    }
    if (d.hha) {
        if (ticked == 1) {
            if (d.none) return {6};
            if (d.hydrohaliteToHalite) return {7};
            if (d.antarcticiteToTetra) return {8};
            // Only tetraToSinjarite is left, and on its own it is rejected.
            return {0, kInTetrahydrateField};
        }
        // With two boxes, only two pairs are valid. For example, hydrohaliteToHalite with
        // tetraToSinjarite gives case 10, but antarcticiteToTetra with tetraToSinjarite falls
        // through to kOtherChanges.
        if (ticked == 2) {
            if (d.none) return {0, kUnselectNone};
            if (d.hydrohaliteToHalite && d.antarcticiteToTetra) return {9};
            if (d.hydrohaliteToHalite && d.tetraToSinjarite) return {10};
            return {0, kOtherChanges};
        }
        // Three or four boxes ticked.
        return {0, kAtMostTwo};
    }
    // Boxes ticked but no assemblage chosen gives case 0 without error, the same as an empty
    // declaration.
    return {};
}

// Throws std::out_of_range outside 1..10. For kase 0, kase - 1 converts to the largest size_t, so
// at() throws there as well.
const CaseTexts& TextsOfCase(std::int32_t kase) {
    return kCases.at(static_cast<std::size_t>(kase - 1));
}

}  // namespace nacl_cacl2
