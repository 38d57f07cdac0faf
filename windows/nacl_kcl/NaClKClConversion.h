// The live conversion of the H2O-NaCl-KCl temperature window: on every edit of its NaCl entry
// `dataEntry1` or its KCl entry `dataEntry2` it reads both entries in the unit of the radios
// `Mass`, `Mole`, `Molality`, stores the composition and its conversions into
// Globals::MASSnumber / ASnumber / Mnumber (indexes 0 water, 1 NaCl, 2 KCl), fills the six echo
// boxes and empties `Result1`.
#pragma once

namespace fw {
class Window;
}

struct NaClKClComposition {
    bool typed = false;      // both entries hold numbers (a number too large to be finite too)
    bool massKnown = false;  // MASSnumber(1) and (2) now hold the composition the window shows,
                             // in finite mass % (not yet checked to be a composition)
    const char* missing = "";  // what to type when `typed` is false
};

// The window's own two entries are the composition: a salt whose entry is empty or holds no
// number is not taken from the shared arrays (another window, or the unit chosen before, may have
// left a value there). Until both entries hold numbers only the typed amounts themselves are
// echoed. An echo box whose value cannot be derived (no water left, or a guard of the conversion
// fails) shows " - ", never an older value. Called by both TextChange handlers and again by
// "calculate".
NaClKClComposition ConvertNaClKCl(fw::Window& window);
