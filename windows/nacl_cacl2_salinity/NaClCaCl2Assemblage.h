// The assemblage case of the H2O-NaCl-CaCl2 salinity window: which eutectic solids and peritectic
// phase changes the user declared, whether they form a case the calculation knows, and what the
// window shows for it.
#pragma once

#include <cstdint>

namespace nacl_cacl2 {

// The declaration as the radios and check boxes show it.
struct Declaration {
    bool ihh = false;  // ice + hydrohalite remain at the eutectic
    bool ia = false;   // ice + antarcticite
    bool hha = false;  // hydrohalite + antarcticite
    bool none = false;                  // CheckBox1
    bool hydrohaliteToHalite = false;   // CheckBox2
    bool antarcticiteToTetra = false;   // CheckBox3
    bool tetraToSinjarite = false;      // CheckBox4
};

// Case 1 to 10, or 0: either nothing to evaluate yet (no radio, no box: `error` is null) or an
// invalid combination (`error` names it).
struct Assemblage {
    std::int32_t kase = 0;
    const char* error = nullptr;
};

Assemblage ClassifyAssemblage(const Declaration& d);

// What the window shows for a case: the labels of the three entries, the limit lines, the note
// on the peritectic temperature, and which entries the case reads.
struct CaseTexts {
    const char* phase1;
    const char* phase2;
    const char* phase3;
    const char* cottext;
    const char* cottext1;
    const char* melttext;
    bool open[3];  // dataEntry1..3: read by the calculation (else closed with " ---- ")
};

// kase 1..10.
const CaseTexts& TextsOfCase(std::int32_t kase);

inline constexpr const char* kClosedEntry = " ---- ";
inline constexpr const char* kFootnote = "(* maximum variation)";

}  // namespace nacl_cacl2
