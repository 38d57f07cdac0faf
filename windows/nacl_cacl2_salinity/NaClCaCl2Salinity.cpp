#include "windows/nacl_cacl2_salinity/NaClCaCl2Salinity.h"

#include <array>

namespace nacl_cacl2 {

namespace {

using Globals::Checked;

// Remaining solids (mass ratio, total salinity in mass %).
struct Solid {
    double r, W;
};
constexpr Solid kNoSolid{0.0, 0.0};  // ice: the salt ratio stays that of the cotectic liquid
constexpr Solid kHydrohalite{1.0, 61.86961010499102};
constexpr Solid kHalite{1.0, 100.0};
constexpr Solid kAntarcticite{0.0, 50.668990924768856};
constexpr Solid kTetrahydrate{0.0, 60.64051728677007};

constexpr std::int32_t kIce = 1, kHydrohalitePhase = 2, kHalitePhase = 3, kAntarcticitePhase = 5,
                       kTetrahydratePhase = 6, kSinjaritePhase = 7;

const std::array<CaseEntries, 10> kEntries{{
    {1, 2, "Ice", "Hydrohalite"},
    {1, 3, "Ice", "Halite"},
    {1, 2, "Ice", "Antarcticite"},
    {1, 3, "Ice", "Tetrahydrate"},
    {1, 3, "Ice", "Sinjarite"},
    {1, 2, "Hydrohalite", "Antarcticite"},
    {1, 3, "Antarcticite", "Halite"},
    {1, 3, "Hydrohalite", "Tetrahydrate"},
    {2, 3, "Tetrahydrate", "Halite"},
    {2, 3, "Sinjarite", "Halite"},
}};

// The lower of two temperatures ends the cotectic stage; equal ones leave it to the second.
void chooseOrdered(double a, double b, double& Tcot, double& Tfin) {
    if (a < b) {
        Tcot = a; Tfin = b;
    } else {
        Tcot = b; Tfin = a;
    }
}

void chooseTemperatures(std::int32_t kase, const double (&T)[3], double& Tcot, double& Tfin) {
    const double T1 = T[0], T2 = T[1], T3 = T[2];
    switch (kase) {
    case 1: case 3: case 6:
        chooseOrdered(T1, T2, Tcot, Tfin);
        break;
    case 2: case 4: case 5: case 8:
        // The label states the order; it is not tested.
        Tcot = T1; Tfin = T3;
        break;
    case 7:
        // Antarcticite below the hydrohalite peritectic can only end the cotectic stage.
        if (T1 < 250.75) {
            Tcot = T1; Tfin = T3;
        } else {
            chooseOrdered(T1, T3, Tcot, Tfin);
        }
        break;
    case 9: case 10: {
        // Halite below the peritectic of the line's other phase can only end the cotectic stage.
        const double peritectic = kase == 9 ? 300.95 : 316.85;
        if (T3 < peritectic) {
            Tcot = T3; Tfin = T2;
        } else {
            chooseOrdered(T2, T3, Tcot, Tfin);
        }
        break;
    }
    default:
        break;
    }
}

// One range test and cotectic choice; `split` > 0 chooses `below` under it and `above` from it.
struct CotecticRow {
    int entry;  // 1..3: the row applies when Tcot is that entry's temperature; 0: always
    double low, high;
    double split;
    std::int32_t below, above;
};

struct CotecticPlan {
    CotecticRow rows[2];
    int rowCount;
    double r0;
    std::int32_t phase;  // the phase whose liquidus gives the cotectic salinity
};

CotecticPlan cotecticPlan(std::int32_t kase) {
    switch (kase) {
    case 1: case 2:
        return {{{0, 221.39, 251.96, 0, 10, 10}}, 1, 0.5, kIce};
    case 3: case 4: case 5:
        return {{{0, 221.39, 223.02, 0, 11, 11}}, 1, 0.01, kIce};
    case 6: case 8:
        return {{{0, 221.39, 250.75, 0, 13, 13}}, 1, 0.02, kHydrohalitePhase};
    case 7:
        return {{{1, 221.39, 300.95, 250.75, 13, 14}, {3, 250.75, 300.95, 0, 14, 14}}, 2, 0.02,
                kAntarcticitePhase};
    case 9:
        return {{{3, 250.75, 316.85, 300.95, 14, 16}, {2, 300.95, 316.85, 0, 16, 16}}, 2, 0.02,
                kHalitePhase};
    default:  // 10
        return {{{3, 300.95, 448.65, 316.85, 16, 18}, {2, 316.85, 448.65, 0, 18, 18}}, 2, 0.02,
                kHalitePhase};
    }
}

// One row of the final stage: the phase that dissolves at the temperature of `entry`.
struct FinalRow {
    int entry;
    std::int32_t phase;
    Solid solid;
    double fixedTmax;  // kelvin; 0: the dissolution temperature of the phase in the solid's salt
    bool strict;       // Tfin must lie below Tmax, not at it
};

struct FinalPlan {
    FinalRow rows[3];
    int rowCount;
};

FinalPlan finalPlan(std::int32_t kase) {
    const FinalRow ice{1, kIce, kNoSolid, 273.15, false};
    switch (kase) {
    case 1: case 2:
        return {{ice, {2, kHydrohalitePhase, kHydrohalite, 273.25, false},
                 {3, kHalitePhase, kHydrohalite, 0, false}}, 3};
    case 3:
        return {{ice, {2, kAntarcticitePhase, kAntarcticite, 0, false}}, 2};
    case 4:
        return {{ice, {2, kAntarcticitePhase, kAntarcticite, 0, false},
                 {3, kTetrahydratePhase, kAntarcticite, 0, false}}, 3};
    case 5:
        return {{ice, {2, kAntarcticitePhase, kAntarcticite, 0, false},
                 {3, kSinjaritePhase, kTetrahydrate, 0, true}}, 3};
    case 6: case 8:
        return {{{1, kHydrohalitePhase, kHydrohalite, 253.15, false},
                 {2, kAntarcticitePhase, kAntarcticite, 0, false},
                 {3, kTetrahydratePhase, kAntarcticite, 0, false}}, 3};
    case 7:
        return {{{1, kAntarcticitePhase, kAntarcticite, 0, false},
                 {3, kHalitePhase, kHalite, 1073.25, false}}, 2};
    case 9:
        return {{{2, kTetrahydratePhase, kAntarcticite, 0, false},
                 {3, kHalitePhase, kHalite, 1073.25, false}}, 2};
    default:  // 10
        return {{{2, kSinjaritePhase, kTetrahydrate, 0, false},
                 {3, kHalitePhase, kHalite, 1073.25, false}}, 2};
    }
}

// The maximum dissolution temperature of a phase: in a solution of the remaining solid's own
// salt content (hydrohalite's NaCl for halite, antarcticite's or tetrahydrate's CaCl2).
Checked maximumTemperature(const FinalRow& row) {
    if (row.fixedTmax > 0) return {row.fixedTmax, true};
    // The solids hold one salt each (r is 1 or 0), so both contents are exact.
    const double wNaCl = row.solid.r * row.solid.W;
    const double wCaCl2 = row.solid.W - wNaCl;
    return Globals::FPD_Steele2011_Checked(row.phase, wNaCl, wCaCl2);
}

}  // namespace

const CaseEntries& EntriesOfCase(std::int32_t kase) {
    return kEntries.at(static_cast<std::size_t>(kase - 1));
}

SalinityRun RunSalinity(std::int32_t kase, const double (&T)[3]) {
    SalinityRun run;
    chooseTemperatures(kase, T, run.Tcot, run.Tfin);

    // Cotectic stage. Where two rows apply (equal temperatures) the later one decides.
    const CotecticPlan cp = cotecticPlan(kase);
    for (int i = 0; i < cp.rowCount; ++i) {
        const CotecticRow& row = cp.rows[i];
        if (row.entry != 0 && !(T[row.entry - 1] == run.Tcot)) continue;
        run.outOfRange = run.Tcot < row.low || run.Tcot > row.high;
        run.cot = row.split > 0 && !(run.Tcot < row.split) ? row.above : row.below;
    }
    run.Rc = Globals::MassRatioCotectic_Exact_Checked(run.cot, run.Tcot, cp.r0);
    if (!run.Rc.ok) return run;
    run.Wc = Globals::Mass_Steele2011(cp.phase, run.Tcot, run.Rc.value);

    // Final stage: the phase of the entry whose temperature is the final one; where several
    // entries hold it, the last row decides.
    const FinalPlan fp = finalPlan(kase);
    const FinalRow* last = nullptr;
    for (int i = 0; i < fp.rowCount; ++i)
        if (T[fp.rows[i].entry - 1] == run.Tfin) last = &fp.rows[i];
    if (last == nullptr) {
        run.final = FinalOutcome::NoFinalRatio;
        return run;
    }
    run.phase = last->phase;
    const Checked Tmax = maximumTemperature(*last);
    run.Tmax = Tmax.value;
    if (!Tmax.ok) {
        run.final = FinalOutcome::NoMaximum;
        return run;
    }
    const bool below = last->strict ? run.Tfin < run.Tmax : run.Tfin <= run.Tmax;
    if (!below) {
        run.final = FinalOutcome::OverMaximum;
        return run;
    }
    if (last->phase == kIce) {
        run.Rf = run.Rc.value;
    } else {
        const Checked Rf = Globals::FinalRatio_Steele_Checked(last->phase, run.Tfin, run.Rc.value,
                                                              run.Wc, last->solid.r, last->solid.W);
        if (!Rf.ok) {
            run.final = FinalOutcome::NoFinalRatio;
            return run;
        }
        run.Rf = Rf.value;
    }
    run.Wf = Globals::Mass_Steele2011(last->phase, run.Tfin, run.Rf);
    return run;
}

}  // namespace nacl_cacl2
