// The live conversion of a single-salt temperature window: on every edit of the composition
// entry `dataEntry1` it stores the typed amount of salt (in the unit of the radios `Mass`,
// `Mole`, `Molality`) and its conversions into Globals::MASSnumber / ASnumber / Mnumber, and
// shows mass %, "as %" and molality in the three echo boxes.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace fw {
class Window;
}

struct SaltUnits {
    std::int32_t comp;     // component index of the salt: 1 NaCl, 2 KCl, 3 CaCl2
    double molarMass;      // g/mol
    double hundredM;       // 100 x molar mass, held as one stored constant
    const char* massBox;   // echo boxes: mass %, "as %", molality
    const char* asBox;
    const char* molBox;
};

inline constexpr SaltUnits kNaClUnits{1, 58.462468, 5846.2468, "massNaCl", "asNaCl", "molNaCl"};
inline constexpr SaltUnits kKClUnits{2, 74.57143, 7457.143000000001, "massKCl", "asKCl", "molKCl"};

// Runs the conversion on the window's current entry text. Returns true when the entry holds a
// number and the mass % of the salt could be derived from it, so Globals::MASSnumber(comp) now
// holds the composition the window shows; false otherwise (the echo boxes then show " - " where
// a value cannot be derived). Temperature windows call it from dataEntry1_TextChange and again
// at the start of "calculate".
bool LiveConversion(fw::Window& window, const SaltUnits& salt);

// A unit radio that relabels an entry (a composition unit, or ˚C / K in the salinity windows).
// When `radio` is on, the unit label `StaticText1` shows `unitLabel` and every control of
// `cleared` is emptied, in order: what was computed for the old unit no longer belongs to the
// entry. Nothing is converted: the entry keeps its text in the new unit.
void ChangeUnit(fw::Window& window, const char* radio, const char* unitLabel,
                std::initializer_list<const char*> cleared);

// An edit of the composition entry of a single-salt temperature window: the live conversion,
// then the phase `DisPhase2` and result rows 1 to `rows` are emptied, since they belong to a
// composition the entry no longer shows.
void EditComposition(fw::Window& window, const SaltUnits& salt, int rows);

// The first step of "calculate" in a single-salt temperature window: the window's own entry,
// converted again, so it never calculates a composition typed elsewhere or before a unit
// change. When that gives no mass %, or one that is no composition (negative, or above 100),
// the phase `DisPhase2` and the first temperature show " - ", the first citation says why, rows
// 2 to `rows` are emptied, and it returns false.
bool ConvertForCalculation(fw::Window& window, const SaltUnits& salt, int rows);
