// The live conversion of the single-salt temperature windows, driven through their entries and
// unit radios: what each unit stores in the shared composition arrays, what the echo boxes show,
// and what happens where a value cannot be derived.
#include "equations/Globals.h"
#include "framework/Text.h"
#include "tests/support/Driver.h"
#include "windows/single_salt/LiveConversion.h"
#include "windows/single_salt/TempH2OKCl.h"
#include "windows/single_salt/TempH2ONaCl.h"

#include <QLineEdit>
#include <QtTest/QTest>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

using namespace testsupport;
using Globals::ASnumber;
using Globals::MASSnumber;
using Globals::Mnumber;

namespace {

constexpr double kKeep = std::numeric_limits<double>::quiet_NaN();  // "must keep its old value"
constexpr double kOld = 777.0;  // what every array element holds before the edit
const char* const kDash = " - ";

struct Case {
    const char* unit;  // radio clicked before typing
    const char* typed;
    // Expected array values after the edit: kKeep = not written; otherwise within `tol`.
    double mass, water, as, asWater, mol;
    double tol;
    // Echo boxes that cannot show a derived value (" - ").
    bool massDash, asDash, molDash;
};

struct Salt {
    const char* name;
    const SaltUnits* units;
    fw::Window* (*open)();
    const Case* cases;
    int count;
};

// NaCl: reference values rounded to three decimals, hence the tolerance.
const Case kNaCl[] = {
    {"Mass", "10", 10, 90, 3.311, kKeep, 1.901, 5e-4, false, false, false},
    {"Mole", "10", 26.502, 73.498, 10, 90, 6.168, 5e-4, false, false, false},
    {"Molality", "1", 5.523, kKeep, 1.770, kKeep, 1, 5e-4, false, false, false},
    {"Mass", "0", 0, 100, 0, kKeep, 0, 0, false, false, false},
    {"Mass", "-5", -5, 105, -1.489, kKeep, -0.815, 5e-4, false, false, false},
    // 100 mass %: pure salt, 100 "as %", and without water no molality.
    {"Mass", "100", 100, 0, 100, kKeep, kKeep, 0, false, false, true},
    // Above 144.54 mass % the amount of substance turns negative.
    {"Mass", "150", 150, -50, kKeep, kKeep, kKeep, 0, false, true, true},
    // 100 "as %": no water, no mass % and no molality.
    {"Mole", "100", kKeep, kKeep, 100, 0, kKeep, 0, true, false, true},
    {"Mole", "-50", kKeep, kKeep, -50, 150, kKeep, 0, true, false, true},
    // -20 mol/kg: no mass % (d < 0), but an "as %" (e > 0).
    {"Molality", "-20", kKeep, kKeep, -56.325, kKeep, -20, 5e-4, true, false, false},
    {"Molality", "-60", kKeep, kKeep, kKeep, kKeep, -60, 0, true, true, false},
    {"Molality", "1e1", 36.894, kKeep, 15.265, kKeep, 10, 5e-4, false, false, false},
};

const Case kKCl[] = {
    {"Mass", "10", 10, 90, 2.614, kKeep, 1.490, 5e-4, false, false, false},
    {"Mole", "5", 17.889, 82.111, 5, 95, 2.921, 5e-4, false, false, false},
    {"Molality", "1", 6.940, kKeep, 1.770, kKeep, 1, 5e-4, false, false, false},
    {"Mass", "100", 100, 0, 100, kKeep, kKeep, 0, false, false, true},
    {"Mole", "100", kKeep, kKeep, 100, 0, kKeep, 0, true, false, true},
    // d = 1000 + m M turns negative below -13.41 mol/kg.
    {"Molality", "-13.5", kKeep, kKeep, -32.136, kKeep, -13.5, 5e-4, true, false, false},
};

fw::Window* OpenNaCl() { return TempH2ONaCl(); }
fw::Window* OpenKCl() { return TempH2OKCl(); }

const Salt kSalts[] = {
    {"NaCl", &kNaClUnits, OpenNaCl, kNaCl, int(std::size(kNaCl))},
    {"KCl", &kKClUnits, OpenKCl, kKCl, int(std::size(kKCl))},
};

void FillArrays(double x) {
    for (int i = 0; i < 4; ++i) MASSnumber(i) = ASnumber(i) = Mnumber(i) = x;
}

// Types all of `text` but its last character, marks every array element with kOld, then types
// the last character at the end of the entry as a user would: what the last edit did not write
// still holds kOld.
void TypeWithOldArrays(fw::Window* w, std::string_view text) {
    type(w, "dataEntry1", text.substr(0, text.size() - 1));
    FillArrays(kOld);
    auto* edit = qobject_cast<QLineEdit*>(w->control("dataEntry1"));
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QString::fromUtf8(text.substr(text.size() - 1).data(), 1));
    ASSERT_EQ(read(w, "dataEntry1"), text);
}

void ExpectValue(double actual, double expected, double tol, const std::string& what) {
    if (std::isnan(expected)) {
        EXPECT_EQ(actual, kOld) << what << " must keep its old value";
    } else {
        EXPECT_NEAR(actual, expected, tol) << what;
    }
}

class LiveConversionTest : public WindowTest, public ::testing::WithParamInterface<Salt> {};

TEST_P(LiveConversionTest, EachUnitStoresItsConversionsAndEchoesThem) {
    const Salt& salt = GetParam();
    const int s = salt.units->comp;
    for (int i = 0; i < salt.count; ++i) {
        const Case& c = salt.cases[i];
        SCOPED_TRACE(std::string(salt.name) + " " + c.unit + " \"" + c.typed + "\"");
        fw::Window* w = salt.open();
        click(w, c.unit);
        TypeWithOldArrays(w, c.typed);

        ExpectValue(MASSnumber(s), c.mass, c.tol, "mass %");
        ExpectValue(MASSnumber(0), c.water, c.tol, "mass % water");
        ExpectValue(ASnumber(s), c.as, c.tol, "as %");
        ExpectValue(ASnumber(0), c.asWater, c.tol, "as % water");
        ExpectValue(Mnumber(s), c.mol, c.tol, "molality");
        EXPECT_EQ(Mnumber(0), kOld);
        // The other salts' entries belong to other windows.
        for (int other = 1; other < 4; ++other) {
            if (other == s) continue;
            EXPECT_EQ(MASSnumber(other), kOld);
            EXPECT_EQ(ASnumber(other), kOld);
            EXPECT_EQ(Mnumber(other), kOld);
        }

        // An echo box shows the value derived from this entry, never an older one.
        EXPECT_EQ(read(w, salt.units->massBox), c.massDash ? kDash : fw::Str(MASSnumber(s)));
        EXPECT_EQ(read(w, salt.units->asBox), c.asDash ? kDash : fw::Str(ASnumber(s)));
        EXPECT_EQ(read(w, salt.units->molBox), c.molDash ? kDash : fw::Str(Mnumber(s)));
    }
}

TEST_P(LiveConversionTest, ConversionsAgreeWithTheLibrary) {
    const Salt& salt = GetParam();
    const int s = salt.units->comp;
    auto amount = [&](double mass) {
        return 100 * Globals::Amount(s, s == 1 ? mass : 0.0, s == 2 ? mass : 0.0, 0.0);
    };
    fw::Window* w = salt.open();
    for (const char* typed : {"0.5", "10", "23.2", "35", "-3"}) {
        SCOPED_TRACE(typed);
        const double v = fw::Val(typed);
        type(w, "dataEntry1", typed);
        // Mass % typed: the molality is the library's, to the last bit.
        EXPECT_EQ(read(w, salt.units->molBox), fw::Str(Globals::Molality(s, v, 100 - v)));
        EXPECT_NEAR(ASnumber(s), amount(v), 1e-12 * (1 + std::abs(v)));
    }
    click(w, "Mole");
    for (const char* typed : {"1", "5", "20"}) {
        SCOPED_TRACE(typed);
        type(w, "dataEntry1", typed);
        EXPECT_NEAR(amount(MASSnumber(s)), fw::Val(typed), 1e-12);
        EXPECT_EQ(Mnumber(s), Globals::Molality(s, MASSnumber(s), MASSnumber(0)));
    }
    click(w, "Molality");
    for (const char* typed : {"0.1", "2", "6"}) {
        SCOPED_TRACE(typed);
        type(w, "dataEntry1", typed);
        const double mass = MASSnumber(s);
        EXPECT_NEAR(Globals::Molality(s, mass, 100 - mass), fw::Val(typed), 1e-12);
    }
}

TEST_P(LiveConversionTest, FollowsTheTextKeystrokeByKeystroke) {
    const Salt& salt = GetParam();
    fw::Window* w = salt.open();
    type(w, "dataEntry1", "2");
    EXPECT_EQ(read(w, salt.units->massBox), "2");
    EXPECT_EQ(MASSnumber(salt.units->comp), 2.0);
    type(w, "dataEntry1", "25");
    EXPECT_EQ(read(w, salt.units->massBox), "25");
    EXPECT_EQ(MASSnumber(salt.units->comp), 25.0);
}

TEST_P(LiveConversionTest, NoNumberStoresNothing) {
    const Salt& salt = GetParam();
    fw::Window* w = salt.open();
    auto expectArraysUntouched = [] {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(MASSnumber(i), kOld);
            EXPECT_EQ(ASnumber(i), kOld);
            EXPECT_EQ(Mnumber(i), kOld);
        }
    };
    // Text that is no number: nothing stored, no value echoed.
    for (const char* typed : {"abc", "1x", "12-", "-", ".", "1e"}) {
        SCOPED_TRACE(typed);
        TypeWithOldArrays(w, typed);
        EXPECT_EQ(read(w, salt.units->massBox), kDash);
        EXPECT_EQ(read(w, salt.units->asBox), kDash);
        EXPECT_EQ(read(w, salt.units->molBox), kDash);
        expectArraysUntouched();
    }
    // An emptied entry empties the echo boxes, as a fresh window shows them.
    type(w, "dataEntry1", "12");
    FillArrays(kOld);
    type(w, "dataEntry1", "");
    EXPECT_EQ(read(w, salt.units->massBox), "");
    EXPECT_EQ(read(w, salt.units->asBox), "");
    EXPECT_EQ(read(w, salt.units->molBox), "");
    expectArraysUntouched();
}

TEST_P(LiveConversionTest, UnitRadioConvertsNothing) {
    const Salt& salt = GetParam();
    const int s = salt.units->comp;
    fw::Window* w = salt.open();
    type(w, "dataEntry1", "10");
    const double mass = MASSnumber(s), as = ASnumber(s), mol = Mnumber(s);
    for (const char* unit : {"Mole", "Molality", "Mass"}) {
        click(w, unit);
        EXPECT_EQ(read(w, "dataEntry1"), "");
        EXPECT_EQ(read(w, salt.units->massBox), "");
        EXPECT_EQ(read(w, salt.units->asBox), "");
        EXPECT_EQ(read(w, salt.units->molBox), "");
        EXPECT_EQ(MASSnumber(s), mass);
        EXPECT_EQ(ASnumber(s), as);
        EXPECT_EQ(Mnumber(s), mol);
    }
}

INSTANTIATE_TEST_SUITE_P(Salts, LiveConversionTest, ::testing::ValuesIn(kSalts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
