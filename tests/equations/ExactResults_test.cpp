// The exact results of the liquidus models and their solves over fixed sweeps, pinned bit for
// bit. Users quote these numbers, so a rework that is meant to be faster must give the same
// doubles: a reordered sum, a power taken by multiplication instead of pow, or a solve that
// takes one step more changes the last bit of some results and with it their function's digest.
//
// The pins were recorded with glibc's pow on x86-64; another libm rounds some powers
// differently, so elsewhere the test is skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>

#include "equations/Globals.h"

using namespace Globals;

namespace {

constexpr double kHydrohalite = 61.86961010499102;  // mass % NaCl of NaCl.2H2O

// FNV-1a over the bits of every result in turn. Every NaN counts as one pattern: which NaN an
// operation passes on depends on the operand order the compiler picks.
class Digest {
public:
    void add(double x) {
        std::uint64_t bits = 0x7ff8000000000000u;
        if (!std::isnan(x)) std::memcpy(&bits, &x, sizeof bits);
        for (int i = 0; i < 8; ++i) byte(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    void add(Checked c) {
        add(c.value);
        byte(c.ok ? 1 : 0);
    }
    std::uint64_t value() const { return hash_; }

private:
    void byte(std::uint8_t b) {
        hash_ ^= b;
        hash_ *= 0x100000001b3u;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};

// r1, W1 of a Bodnar cotectic at Tc, as the H2O-NaCl-KCl salinity window forms them.
struct Cotectic {
    double r, W;
};
Cotectic CotecticAt(int cot, double Tc) {
    const double W = MassCotectic_Bodnar89(cot, Tc);
    return {MassRatioCotectic_Bodnar89(cot, W), W};
}

// A sweep hands each of its results to the digest, in a fixed order.
using Sweep = std::function<void(Digest&)>;

// Compositions 0 .. 24 mass % NaCl and 0 .. 32 mass % CaCl2: inside the ice field, beyond its
// liquidus (runs that fail or end on the flat residual above 0 ˚C) and without salt.
template <class F>
void OakesCompositions(Digest& d, F f) {
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 40; ++j) d.add(f(i * 0.6, j * 0.8));
}

// Solution densities at 200 .. 275 K for mass ratios 0 .. 1, failing runs included.
template <class F>
void OakesTemperaturesAndRatios(Digest& d, F f) {
    for (int i = 0; i <= 150; ++i)
        for (int j = 0; j <= 10; ++j) d.add(f(200.0 + i * 0.5, j * 0.1));
}

// Dissolution temperatures of hydrohalite, halite and sylvite (and a code without a liquidus)
// for NaCl 0 .. 100 and KCl 0 .. 110 mass %, failures beyond each surface included.
template <class F>
void SternerCompositions(Digest& d, F f) {
    for (int phase : {1, 2, 3, 4})
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 20; ++j) d.add(f(phase, i * 5.0, j * 5.5));
}

// Final ratios from the cotectic liquids of the H2O-NaCl-KCl assemblages towards the solid
// that remains, at final temperatures from below the cotectic one (no meeting point) to far
// above it.
template <class F>
void BodnarFinalRatios(Digest& d, F f) {
    struct Route {
        int cot, phase;
        double Tc0, Tc1, r2, W2;
    } routes[] = {
        {1, 2, 240.0, 252.0, 1.0, kHydrohalite},  // ice + hydrohalite, then hydrohalite
        {3, 2, 245.0, 270.0, 1.0, kHydrohalite},  // hydrohalite + sylvite, then hydrohalite
        {3, 4, 245.0, 270.0, 0.0, 100.0},         // hydrohalite + sylvite, then sylvite
        {4, 3, 255.0, 273.0, 1.0, 100.0},         // hydrohalite + halite, then halite
        {5, 3, 280.0, 700.0, 1.0, 100.0},         // halite + sylvite, then halite
        {5, 4, 280.0, 700.0, 0.0, 100.0},         // halite + sylvite, then sylvite
    };
    for (const Route& k : routes)
        for (int i = 0; i <= 4; ++i) {
            const double Tc = k.Tc0 + i * (k.Tc1 - k.Tc0) / 4;
            const Cotectic c = CotecticAt(k.cot, Tc);
            for (int j = 0; j <= 40; ++j)
                d.add(f(k.phase, Tc - 10 + j * 7.7, c.r, c.W, k.r2, k.W2));
        }
}

template <class F>
void BaumgartnerTemperatures(Digest& d, F f) {
    for (int phase : {1, 2, 5, 6, 61, 62, 7})
        for (int i = 0; i <= 1080; ++i) d.add(f(phase, 180.0 + i * 0.25));
}

struct Pin {
    const char* function;
    std::uint64_t digest;
    Sweep sweep;
};

const Pin kPins[] = {
    {"Mass_Oakes90", 0x0682b01984bc4222,
     [](Digest& d) {
         for (double r : {0.0, 0.37, 1.0, 1.3, -0.2})
             for (int i = 0; i <= 20000; ++i) d.add(Mass_Oakes90(180.0 + i * 0.00473, r));
     }},
    {"FPD_Oakes90", 0xd12388b8fb124e1d, [](Digest& d) { OakesCompositions(d, FPD_Oakes90); }},
    {"FPD_Oakes90_Checked", 0x7532bc9c7748c6dc,
     [](Digest& d) { OakesCompositions(d, FPD_Oakes90_Checked); }},
    {"Density_Oakes90", 0xb033a30bdc7724ab,
     [](Digest& d) { OakesTemperaturesAndRatios(d, Density_Oakes90); }},
    {"Density_Oakes90_Checked", 0x889009a9a9d3bdf2,
     [](Digest& d) { OakesTemperaturesAndRatios(d, Density_Oakes90_Checked); }},
    {"Mass_Sterner88", 0x5a5479c80a035cc3,
     [](Digest& d) {
         for (int phase : {2, 3, 4, 5})
             for (double r : {0.0, 0.3, 0.77, 1.0, 1.2, -0.1})
                 for (int i = 0; i <= 1000; ++i) d.add(Mass_Sterner88(phase, 200.0 + i * 0.9, r));
     }},
    {"FPD_Sterner88", 0x3073b0179d150d81,
     [](Digest& d) { SternerCompositions(d, FPD_Sterner88); }},
    {"FPD_Sterner88_Checked", 0x49919006fdca0802,
     [](Digest& d) { SternerCompositions(d, FPD_Sterner88_Checked); }},
    {"FinalRatio_Bodnar89", 0x942cdc30e5ff6777,
     [](Digest& d) { BodnarFinalRatios(d, FinalRatio_Bodnar89); }},
    {"FinalRatio_Bodnar89_Checked", 0x74549f96c3d98fb6,
     [](Digest& d) { BodnarFinalRatios(d, FinalRatio_Bodnar89_Checked); }},
    {"Mass_Baumgartner", 0x12fbb2e852ded0bd,
     [](Digest& d) { BaumgartnerTemperatures(d, Mass_Baumgartner); }},
    {"Mass_Baumgartner_Checked", 0xeff21f2dd25ea5a2,
     [](Digest& d) { BaumgartnerTemperatures(d, Mass_Baumgartner_Checked); }},
};

}  // namespace

TEST(ExactResults, EveryBitOfEverySweptResultIsKept) {
#if !(defined(__GLIBC__) && defined(__x86_64__))
    GTEST_SKIP() << "pins recorded with glibc's pow on x86-64";
#endif
    for (const Pin& pin : kPins) {
        Digest d;
        pin.sweep(d);
        char recorded[32];
        std::snprintf(recorded, sizeof recorded, "0x%016llx",
                      static_cast<unsigned long long>(d.value()));
        EXPECT_EQ(d.value(), pin.digest) << pin.function << " now gives " << recorded;
    }
}
