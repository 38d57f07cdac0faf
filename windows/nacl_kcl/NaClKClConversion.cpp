#include "windows/nacl_kcl/NaClKClConversion.h"

#include "equations/Globals.h"
#include "framework/Text.h"
#include "framework/Window.h"
#include "windows/common/Display.h"
#include "windows/common/Entry.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr double kMw = 18.01528;                    // g/mol water
constexpr double kMNaCl = 58.462468;                // g/mol NaCl
constexpr double kMKCl = 74.57143;                  // g/mol KCl
constexpr double kHundredMNaCl = 5846.2468;         // 100 x kMNaCl, as stored
constexpr double kHundredMKCl = 7457.143000000001;  // the double product 100 x kMKCl
constexpr double kWaterPerKg = 55.508435061791985;  // 1000 / kMw, as stored

enum class Unit { None, Mass, Mole, Molality };

using Entry = entry::Amount;

Unit ReadUnit(const fw::Window& window) {
    if (window.value("Mass")) return Unit::Mass;
    if (window.value("Mole")) return Unit::Mole;
    if (window.value("Molality")) return Unit::Molality;
    return Unit::None;
}

Globals::CompositionArray* ArrayOf(Unit unit) {
    switch (unit) {
        case Unit::Mass: return &Globals::MASSnumber;
        case Unit::Mole: return &Globals::ASnumber;
        case Unit::Molality: return &Globals::Mnumber;
        case Unit::None: break;
    }
    return nullptr;
}

// Until both entries hold numbers: each salt shows only what was typed for it. A box that waits
// for the other salt stays empty while that entry is empty and shows " - " when it holds text
// that is no number.
void EchoTypedOnly(fw::Window& window, Unit unit, const Entry& e1, const Entry& e2) {
    // The three texts of one salt: mass %, "as %", molality.
    auto show = [&](const Entry& own, const Entry& other) {
        const char* waiting = (!other.blank && !other.number) ? display::kNoResult : "";
        std::string mass = waiting, as = waiting, mol = waiting;
        if (own.blank) {
            mass = as = mol = "";
        } else if (!own.number) {
            mass = as = mol = display::kNoResult;
        } else if (unit == Unit::Mass) {
            mass = fw::Str(own.value);
        } else if (unit == Unit::Mole) {
            as = fw::Str(own.value);
        } else if (unit == Unit::Molality) {
            mol = fw::Str(own.value);
        }
        return std::array<std::string, 3>{mass, as, mol};
    };
    const auto na = show(e1, e2);
    const auto k = show(e2, e1);
    window.setText("massNaCl", na[0]);
    window.setText("massKCl", k[0]);
    window.setText("asNaCl", na[1]);
    window.setText("asKCl", k[1]);
    window.setText("molNaCl", na[2]);
    window.setText("molKCl", k[2]);
}

// What to type, for entries of which `typed1` / `typed2` tell whether they hold a number.
const char* Missing(bool typed1, bool typed2) {
    if (!typed1 && !typed2) return "enter NaCl, KCl";
    return typed1 ? "enter KCl" : "enter NaCl";
}

}  // namespace

NaClKClComposition ConvertNaClKCl(fw::Window& window) {
    using Globals::ASnumber;
    using Globals::MASSnumber;
    using Globals::Mnumber;
    auto& W = MASSnumber;
    auto& A = ASnumber;
    auto& m = Mnumber;

    const Unit unit = ReadUnit(window);
    const Entry e1 = entry::ReadAmount(window, "dataEntry1");
    const Entry e2 = entry::ReadAmount(window, "dataEntry2");

    // A number too large to be finite ("1e400") was typed all the same: it is out of range, not
    // missing.
    const bool typed1 = fw::IsNumber(window.text("dataEntry1"));
    const bool typed2 = fw::IsNumber(window.text("dataEntry2"));
    NaClKClComposition result;
    result.typed = typed1 && typed2 && unit != Unit::None;
    if (!e1.number || !e2.number || unit == Unit::None) {
        // The typed amounts are stored as typed; nothing is derived from half a composition.
        if (auto* typed = ArrayOf(unit)) {
            if (e1.number) (*typed)(1) = e1.value;
            if (e2.number) (*typed)(2) = e2.value;
        }
        EchoTypedOnly(window, unit, e1, e2);
        window.setText("Result1", "");
        result.missing = Missing(typed1, typed2);
        return result;
    }

    // Which values this run derived from the two entries; only those are shown.
    bool massKnown = false;
    bool asKnown = false;
    bool molKnown = false;

    switch (unit) {
        case Unit::Mass: {
            W(1) = e1.value;
            W(2) = e2.value;
            W(0) = (100 - W(1)) - W(2);
            massKnown = true;
            const double n = (W(0) / kMw + W(1) / kMNaCl) + W(2) / kMKCl;
            // The amounts of substance need only a positive total (100 mass % of salt is 100
            // "as %" of salt); a molality needs water besides.
            if (n > 0) {
                A(1) = (100 * (W(1) / kMNaCl)) / n;
                A(2) = (100 * (W(2) / kMKCl)) / n;
                asKnown = true;
                if (W(0) > 0) {
                    const double f = 1000 / W(0);
                    m(1) = (W(1) * f) / kMNaCl;
                    m(2) = (W(2) * f) / kMKCl;
                    molKnown = true;
                }
            }
            break;
        }
        case Unit::Mole: {
            A(1) = e1.value;
            A(2) = e2.value;
            A(0) = (100 - A(1)) - A(2);
            asKnown = true;
            const double g = (A(0) * kMw + A(1) * kMNaCl) + A(2) * kMKCl;
            // 100 "as %" of salt or more leaves no water: no mass % can be derived.
            if (g > 0 && A(0) > 0) {
                W(1) = ((100 * A(1)) * kMNaCl) / g;
                W(2) = ((100 * A(2)) * kMKCl) / g;
                W(0) = (100 - W(1)) - W(2);
                massKnown = true;
                if (W(0) > 0) {
                    const double f = 1000 / W(0);
                    m(1) = (W(1) * f) / kMNaCl;
                    m(2) = (W(2) * f) / kMKCl;
                    molKnown = true;
                }
            }
            break;
        }
        case Unit::Molality: {
            m(1) = e1.value;
            m(2) = e2.value;
            const double g = (1000 + m(1) * kMNaCl) + m(2) * kMKCl;
            if (g > 0) {
                W(1) = (kHundredMNaCl * m(1)) / g;
                W(2) = (kHundredMKCl * m(2)) / g;
                W(0) = (100 - W(1)) - W(2);
                massKnown = true;
                molKnown = W(0) > 0;
            }
            const double h = (m(1) + m(2)) + kWaterPerKg;
            if (h > 0) {
                A(1) = (100 * m(1)) / h;
                A(2) = (100 * m(2)) / h;
                asKnown = true;
            }
            break;
        }
        case Unit::None: break;
    }
    massKnown = massKnown && std::isfinite(W(1)) && std::isfinite(W(2));
    if (!molKnown) {
        // No water, no molality; a later conversion must not start from an older one.
        m(1) = 0;
        m(2) = 0;
    }

    const std::string dash = display::kNoResult;
    window.setText("massNaCl", massKnown ? fw::Str(W(1)) : dash);
    window.setText("massKCl", massKnown ? fw::Str(W(2)) : dash);
    window.setText("asNaCl", asKnown ? fw::Str(A(1)) : dash);
    window.setText("asKCl", asKnown ? fw::Str(A(2)) : dash);
    window.setText("molNaCl", molKnown ? fw::Str(m(1)) : dash);
    window.setText("molKCl", molKnown ? fw::Str(m(2)) : dash);
    window.setText("Result1", "");
    result.massKnown = massKnown;
    return result;
}
