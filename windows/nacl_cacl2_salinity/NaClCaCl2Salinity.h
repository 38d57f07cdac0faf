// The salinity calculation of the H2O-NaCl-CaCl2 window, as pure functions of the assemblage
// case and the typed temperatures: which temperature is the cotectic one, the cotectic liquid,
// which phase dissolved last, and the final liquid after the mass balance against the remaining
// solid (Steele-MacInnis et al., 2011).
#pragma once

#include "equations/Globals.h"

#include <cstdint>

namespace nacl_cacl2 {

// The two entries a case reads (1 to 3) and the phase each holds, as its label names it.
struct CaseEntries {
    int first, second;
    const char* firstPhase;
    const char* secondPhase;
};

// kase 1..10.
const CaseEntries& EntriesOfCase(std::int32_t kase);

enum class FinalOutcome {
    Result,        // Rf, Wf hold the final liquid
    OverMaximum,   // Tfin lies above Tmax of the phase that dissolved last
    NoMaximum,     // the maximum temperature of that phase could not be solved for
    NoFinalRatio,  // the tie line does not meet the liquidus of that phase at Tfin
};

struct SalinityRun {
    double Tcot = 0.0, Tfin = 0.0;   // kelvin
    bool outOfRange = false;         // Tcot outside the range of its cotectic line
    std::int32_t cot = 0;            // cotectic code
    Globals::Checked Rc;             // cotectic mass ratio; nothing further when not ok
    double Wc = 0.0;                 // cotectic total salinity, mass %
    std::int32_t phase = 0;          // the phase that dissolved last
    FinalOutcome final = FinalOutcome::Result;
    double Tmax = 0.0;               // kelvin
    double Rf = 0.0, Wf = 0.0;       // final mass ratio and total salinity, mass %
};

// T[0..2]: the temperatures of dataEntry1..3 in kelvin, 0 for an entry the case does not read.
// kase 1..10.
SalinityRun RunSalinity(std::int32_t kase, const double (&T)[3]);

}  // namespace nacl_cacl2
