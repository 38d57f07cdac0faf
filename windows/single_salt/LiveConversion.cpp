/*
 * Converts the single-salt composition entry between mass %, "as %" (salt moles per 100 moles of
 * mixture) and molality. The results go into the shared Globals arrays, with index 0 for water and
 * `comp` for the salt. Values that could not be derived keep their earlier contents in Globals,
 * but their echo box shows " - ". EditComposition and ConvertForCalculation wrap the conversion
 * for edits and for "calculate", then clear or mark the result rows.
 */
#include "windows/single_salt/LiveConversion.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "framework/Window.h"
#include "windows/common/Display.h"
#include "windows/common/Entry.h"

#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr double kMw = 18.01528;                     // g/mol water
// This is moles of water per kilogram, used as the water term of the mole sum.
constexpr double kWaterPerKg = 55.508435061791985;   // 1000 / kMw, as stored

}  // namespace

bool LiveConversion(fw::Window& window, const SaltUnits& salt) {
    using Globals::ASnumber;
    using Globals::MASSnumber;
    using Globals::Mnumber;
    const std::int32_t s = salt.comp;
    const double M = salt.molarMass;

    const entry::Amount typed = entry::ReadAmount(window, "dataEntry1");
    const double v = typed.value;
    // A blank entry clears the echoes, while text that is not a number shows " - ". In both cases
    // Globals is left unchanged.
    if (!typed.number) {
        // Nothing typed, or no number: store nothing, echo nothing that was not typed here.
        const char* echo = typed.blank ? "" : display::kNoResult;
        window.setText(salt.massBox, echo);
        window.setText(salt.asBox, echo);
        window.setText(salt.molBox, echo);
        return false;
    }

    // Which of the three values this edit derived; an echo box shows only those.
    bool massOk = false;
    bool asOk = false;
    bool molOk = false;

    // Each checked unit radio reads `v` in its own unit. If several were on, the later blocks
    // would overwrite the earlier ones.
    if (window.value("Mass")) {
        MASSnumber(s) = v;
        MASSnumber(0) = 100 - MASSnumber(s);
        massOk = true;
        // This is the total moles in 100 g of solution. For example, 10 mass % NaCl gives
        // 90/18.015 + 10/58.462 = 5.167, which yields as % = 3.310 and molality =
        // 10·(1000/90)/58.462 = 1.900.
        const double n = MASSnumber(0) / kMw + MASSnumber(s) / M;
        // A water share of 0 or less would divide by zero or give a negative molality. Above 100
        // mass % neither branch runs, so as % and molality stay " - ".
        if (n > 0 && MASSnumber(0) > 0) {
            ASnumber(s) = (100 * (MASSnumber(s) / M)) / n;
            const double k = 1000 / MASSnumber(0);
            Mnumber(s) = (MASSnumber(s) * k) / M;
            asOk = molOk = true;
        } else if (MASSnumber(0) == 0) {
            // Pure salt: all of the substance is salt, and without water there is no molality.
            ASnumber(s) = 100;
            asOk = true;
        }
    }
    if (window.value("Mole")) {
        ASnumber(s) = v;
        ASnumber(0) = 100 - ASnumber(s);
        asOk = true;
        // This is the grams in 100 moles of mixture, which converts "as %" back to mass %.
        const double g = ASnumber(0) * kMw + ASnumber(s) * M;
        if (g > 0 && ASnumber(0) > 0) {
            MASSnumber(s) = ((100 * ASnumber(s)) * M) / g;
            MASSnumber(0) = 100 - MASSnumber(s);
            const double k = 1000 / MASSnumber(0);
            Mnumber(s) = (MASSnumber(s) * k) / M;
            massOk = molOk = true;
        }
    }
    if (window.value("Molality")) {
        Mnumber(s) = v;
        molOk = true;
        // This is grams of solution per kilogram of water. For example, 1 mol/kg NaCl gives
        // 5846.25/1058.46 = 5.52 mass %.
        const double d = 1000 + Mnumber(s) * M;
        if (d > 0) {
            MASSnumber(s) = (salt.hundredM * Mnumber(s)) / d;
            massOk = true;
        }
        // This is moles of salt plus water per kilogram of water. For example, 1 mol/kg gives
        // 100/56.51 = 1.77 as %.
        const double e = Mnumber(s) + kWaterPerKg;
        if (e > 0) {
            ASnumber(s) = (100 * Mnumber(s)) / e;
            asOk = true;
        }
    }

    window.setText(salt.massBox, massOk ? fw::Str(MASSnumber(s)) : display::kNoResult);
    window.setText(salt.asBox, asOk ? fw::Str(ASnumber(s)) : display::kNoResult);
    window.setText(salt.molBox, molOk ? fw::Str(Mnumber(s)) : display::kNoResult);
    // The return is true only when mass % was derived in this call and is finite, so
    // Globals::MASSnumber(comp) is current.
    return massOk && std::isfinite(MASSnumber(s));
}

void ChangeUnit(fw::Window& window, const char* radio, const char* unitLabel,
                std::initializer_list<const char*> cleared) {
    // Only the radio being switched on acts, so the same handler does nothing when it turns off.
    if (!window.value(radio)) return;
    window.setText("StaticText1", unitLabel);
    for (const char* name : cleared) window.setText(name, "");
}

void EditComposition(fw::Window& window, const SaltUnits& salt, int rows) {
    LiveConversion(window, salt);
    window.setText("DisPhase2", "");
    for (int row = 1; row <= rows; ++row) {
        const std::string n = std::to_string(row);
        window.setText("Result" + n + "a", "");
        window.setText("Result" + n + "b", "");
    }
}

// The "calculate" path re-reads the entry, so it never relies on Globals left over from another
// window or an earlier unit.
bool ConvertForCalculation(fw::Window& window, const SaltUnits& salt, int rows) {
    // A negative amount of salt, or more than 100 mass % of it, is no composition: the echo
    // boxes show what was typed, but there is nothing to calculate.
    if (LiveConversion(window, salt) && entry::IsComposition(Globals::MASSnumber(salt.comp)))
        return true;
    // Text that is a number but gives no valid composition is reported as out of range, not as
    // missing.
    const bool typed = fw::IsNumber(window.text("dataEntry1"));
    window.setText("DisPhase2", display::kNoResult);
    window.setText("Result1a", display::kNoResult);
    window.setText("Result1b", typed ? entry::kOutOfRange : "enter a composition");
    // Row 1 already carries the message, so clearing starts at row 2.
    for (int row = 2; row <= rows; ++row) {
        const std::string n = std::to_string(row);
        window.setText("Result" + n + "a", "");
        window.setText("Result" + n + "b", "");
    }
    return false;
}
