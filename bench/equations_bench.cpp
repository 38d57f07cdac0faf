// Timings of the equation library.
//
// Each solver is timed on a typical converging run and on a worst case that uses all of its
// 103 residual evaluations (a composition beyond the liquidus, a failing start, ...). The chain
// is the H2O-NaCl-CaCl2 salinity calculation from a cotectic and a final temperature.
//
// Every argument of a timed call passes through a barrier, so the compiler can neither fold the
// call nor hoist it out of the loop. Before timing, each case is run once on its plain
// arguments and once through its barriers, and the program stops if the two results differ: a
// barrier that hands the function anything but the named value cannot go unnoticed.
//
//   cmake --build build --target equations_bench && ./build/bench/equations_bench
#include "equations/Globals.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace Globals;

namespace {

// The remaining solid of a final-ratio construction: mass ratio and total salinity.
struct Solid {
    double r, W;
};
constexpr Solid kHydrohalite{1.0, 61.86961010499102};
constexpr Solid kAntarcticite{0.0, 50.668990924768856};
constexpr Solid kSylvite{0.0, 100.0};

// The value, unchanged, in a register the compiler must assume was rewritten. (Google
// Benchmark's DoNotOptimize lets GCC pick a memory operand for a copy it never wrote, so the
// function received whatever that stack slot held.)
template <class T>
T Opaque(T value) {
#if defined(__GNUC__) && defined(__x86_64__)
    if constexpr (std::is_floating_point_v<T>)
        asm volatile("" : "+x"(value));
    else
        asm volatile("" : "+r"(value));
#elif defined(__GNUC__) && defined(__aarch64__)
    if constexpr (std::is_floating_point_v<T>)
        asm volatile("" : "+w"(value));
    else
        asm volatile("" : "+r"(value));
#else
    volatile T copy = value;
    value = copy;
#endif
    return value;
}

// How a case passes its arguments: as they are, or through the barrier.
struct Plain {
    template <class T>
    T operator()(T value) const {
        return value;
    }
};
struct Barrier {
    template <class T>
    T operator()(T value) const {
        return Opaque(value);
    }
};

struct ChainResult {
    double r1, W1, rF, WF;
};

// A solid whose two numbers pass through `in`.
Solid InSolid(auto in, Solid s) { return {in(s.r), in(s.W)}; }

// Whether two results are the same to the bit, and a result in full for a message.
bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool Same(const Checked& a, const Checked& b) { return Same(a.value, b.value) && a.ok == b.ok; }
bool Same(const RootsArray& a, const RootsArray& b) {
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 3; ++k)
            if (!Same(a[row][k], b[row][k])) return false;
    return true;
}
bool Same(const ChainResult& a, const ChainResult& b) {
    return Same(a.r1, b.r1) && Same(a.W1, b.W1) && Same(a.rF, b.rF) && Same(a.WF, b.WF);
}

std::string Show(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%a (%.17g)", x, x);
    return text;
}
std::string Show(const Checked& c) { return Show(c.value) + (c.ok ? " ok" : " not ok"); }
std::string Show(const RootsArray& roots) {
    std::string text;
    for (const auto& row : roots)
        for (double x : row) text += Show(x) + " ";
    return text;
}
std::string Show(const ChainResult& c) {
    return Show(c.r1) + " " + Show(c.W1) + " " + Show(c.rF) + " " + Show(c.WF);
}

// A case through its barriers. Kept out of line so that the self-check and the timing loop run
// the very same code.
template <class F>
[[gnu::noinline]] auto ThroughBarrier(const F& f) {
    return f(Barrier{});
}

// Each registered case's self-check: an empty text when the result through the barriers equals
// the result of the plain call, else what differs.
std::vector<std::pair<std::string, std::function<std::string()>>>& SelfChecks() {
    static std::vector<std::pair<std::string, std::function<std::string()>>> checks;
    return checks;
}

// Times f(in), a call whose every argument x is written in(x).
template <class F>
void Register(const char* name, F f) {
    SelfChecks().emplace_back(name, [f]() -> std::string {
        const auto plain = f(Plain{});
        const auto through = ThroughBarrier(f);
        if (Same(plain, through)) return {};
        return "called directly " + Show(plain) + ", through the barrier " + Show(through);
    });
    benchmark::RegisterBenchmark(name, [f](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(ThroughBarrier(f));
    });
}

// The salinity of an H2O-NaCl-CaCl2 inclusion: cotectic ratio and salinity at the cotectic
// temperature Tc, then the final ratio and salinity at the final temperature Tf of `phase`.
ChainResult SalinityChain(std::int32_t cot, double Tc, double r0, std::int32_t phase, double Tf,
                          Solid solid) {
    ChainResult c{};
    c.r1 = MassRatioCotectic_Exact(cot, Tc, r0);
    c.W1 = Mass_Steele2011(1, Tc, c.r1);
    c.rF = FinalRatio_Steele(phase, Tf, c.r1, c.W1, solid.r, solid.W);
    c.WF = Mass_Steele2011(phase, Tf, c.rF);
    return c;
}

ChainResult SalinityChainChecked(std::int32_t cot, double Tc, double r0, std::int32_t phase,
                                 double Tf, Solid solid) {
    ChainResult c{};
    const Checked r1 = MassRatioCotectic_Exact_Checked(cot, Tc, r0);
    c.r1 = r1.value;
    c.W1 = Mass_Steele2011(1, Tc, c.r1);
    const Checked rF = FinalRatio_Steele_Checked(phase, Tf, c.r1, c.W1, solid.r, solid.W);
    c.rF = rF.value;
    c.WF = r1.ok && rF.ok ? Mass_Steele2011(phase, Tf, c.rF) : 0.0;
    return c;
}

void RegisterAll() {
    // Numerics and conversions
    Register("CubicEquation", [](auto in) { return CubicEquation(in(1.0), in(2.0), in(3.0)); });
    Register("CubicEquation/three_roots",
             [](auto in) { return CubicEquation(in(0.0), in(-3.0), in(-2.0)); });
    Register("PickLargestRealRoot", [](auto in) {
        RootsArray roots = CubicEquation(in(1.0), in(2.0), in(3.0));
        return PickLargestRealRoot(roots);
    });
    Register("Molality", [](auto in) { return Molality(in(1), in(10.0), in(90.0)); });
    Register("Amount", [](auto in) { return Amount(in(1), in(10.0), in(5.0), in(0.0)); });

    // Hall et al. (1988), Bodnar (1993)
    Register("FPD_Hall87", [](auto in) { return FPD_Hall87(in(10.0), in(5.0)); });
    Register("Mass_Hall87", [](auto in) { return Mass_Hall87(in(263.15), in(0.7)); });
    Register("Mass_Bodnar93", [](auto in) { return Mass_Bodnar93(in(263.15)); });
    Register("FPD_Bodnar93", [](auto in) { return FPD_Bodnar93(in(10.0)); });

    // Sterner et al. (1988)
    Register("Mass_Sterner88", [](auto in) { return Mass_Sterner88(in(3), in(573.15), in(0.5)); });
    Register("FPD_Sterner88/typical",
             [](auto in) { return FPD_Sterner88(in(3), in(30.0), in(0.0)); });
    Register("FPD_Sterner88/worst_no_solution",
             [](auto in) { return FPD_Sterner88(in(4), in(0.0), in(110.0)); });
    Register("FPD_Sterner88_Checked/typical",
             [](auto in) { return FPD_Sterner88_Checked(in(4), in(10.0), in(20.0)); });

    // Bodnar et al. (1989)
    Register("MassCotectic_Bodnar89",
             [](auto in) { return MassCotectic_Bodnar89(in(5), in(500.0)); });
    Register("MassRatioCotectic_Bodnar89",
             [](auto in) { return MassRatioCotectic_Bodnar89(in(5), in(40.0)); });
    Register("MassRatioSolvus_Bodnar89",
             [](auto in) { return MassRatioSolvus_Bodnar89(in(3), in(700.0)); });
    Register("FinalRatio_Bodnar89/typical", [](auto in) {
        return FinalRatio_Bodnar89(in(4), in(300.0), in(0.632), in(23.557), in(kSylvite.r),
                                   in(kSylvite.W));
    });
    Register("FinalRatio_Bodnar89/worst_no_salt", [](auto in) {
        return FinalRatio_Bodnar89(in(2), in(260.0), in(0.7), in(0.0), in(kHydrohalite.r),
                                   in(kHydrohalite.W));
    });
    Register("FinalRatio_Bodnar89_Checked/typical", [](auto in) {
        return FinalRatio_Bodnar89_Checked(in(2), in(260.0), in(0.884), in(24.65),
                                           in(kHydrohalite.r), in(kHydrohalite.W));
    });

    // Oakes et al. (1990)
    Register("Mass_Oakes90", [](auto in) { return Mass_Oakes90(in(263.15), in(0.5)); });
    Register("MassDensity_Oakes90",
             [](auto in) { return MassDensity_Oakes90(in(263.15), in(1.116), in(1.0)); });
    Register("FPD_Oakes90/typical", [](auto in) { return FPD_Oakes90(in(10.0), in(5.0)); });
    Register("FPD_Oakes90/worst_beyond_liquidus",
             [](auto in) { return FPD_Oakes90(in(0.0), in(31.0)); });
    Register("FPD_Oakes90_Checked/typical",
             [](auto in) { return FPD_Oakes90_Checked(in(10.0), in(5.0)); });
    Register("Density_Oakes90/typical",
             [](auto in) { return Density_Oakes90(in(263.15), in(0.5)); });
    Register("Density_Oakes90/worst_failing",
             [](auto in) { return Density_Oakes90(in(200.0), in(1.0)); });
    Register("Density_Oakes90_Checked/typical",
             [](auto in) { return Density_Oakes90_Checked(in(263.15), in(0.5)); });

    // Steele-MacInnis et al. (2011)
    Register("Mass_Steele2011/ice",
             [](auto in) { return Mass_Steele2011(in(1), in(250.0), in(0.5)); });
    Register("Mass_Steele2011/halite",
             [](auto in) { return Mass_Steele2011(in(3), in(400.0), in(0.8)); });
    Register("FPD_Steele2011/typical",
             [](auto in) { return FPD_Steele2011(in(1), in(10.0), in(5.0)); });
    Register("FPD_Steele2011/halite_high",
             [](auto in) { return FPD_Steele2011(in(3), in(61.86961010499102), in(0.0)); });
    Register("FPD_Steele2011/worst_beyond_surface",
             [](auto in) { return FPD_Steele2011(in(2), in(26.3), in(0.0)); });
    Register("FPD_Steele2011_Checked/typical",
             [](auto in) { return FPD_Steele2011_Checked(in(6), in(0.0), in(52.0)); });

    // Exact cotectics and the final ratio
    Register("MassDifferences_Exact",
             [](auto in) { return MassDifferences_Exact(in(14), in(260.0), in(0.5)); });
    Register("MassRatioCotectic_Exact/typical",
             [](auto in) { return MassRatioCotectic_Exact(in(10), in(240.0), in(0.5)); });
    Register("MassRatioCotectic_Exact/worst_no_intersection",
             [](auto in) { return MassRatioCotectic_Exact(in(11), in(223.02), in(0.01)); });
    Register("MassRatioCotectic_Exact_Checked/typical",
             [](auto in) { return MassRatioCotectic_Exact_Checked(in(13), in(240.0), in(0.02)); });
    Register("FinalRatio_Steele/typical", [](auto in) {
        return FinalRatio_Steele(in(2), in(250.0), in(0.2123919854369563), in(27.147182),
                                 in(kHydrohalite.r), in(kHydrohalite.W));
    });
    // The segment meets the liquidus at its start: every pass, then the end check.
    const double r1 = 0.2123919854369563;
    const double W1 = Mass_Steele2011(1, 240.0, r1);
    Register("FinalRatio_Steele/worst_at_cotectic_temperature", [r1, W1](auto in) {
        return FinalRatio_Steele(in(2), in(240.0), in(r1), in(W1), in(kHydrohalite.r),
                                 in(kHydrohalite.W));
    });
    Register("FinalRatio_Steele_Checked/typical", [](auto in) {
        return FinalRatio_Steele_Checked(in(5), in(250.0), in(0.0338854299), in(30.870252),
                                         in(kAntarcticite.r), in(kAntarcticite.W));
    });

    // Baumgartner
    Register("Mass_Baumgartner/ice", [](auto in) { return Mass_Baumgartner(in(1), in(263.15)); });
    Register("Mass_Baumgartner/tetrahydrate",
             [](auto in) { return Mass_Baumgartner(in(61), in(300.0)); });
    Register("Mass_Baumgartner/antarcticite_typical",
             [](auto in) { return Mass_Baumgartner(in(5), in(273.15)); });
    Register("Mass_Baumgartner/sinjarite_typical",
             [](auto in) { return Mass_Baumgartner(in(7), in(350.0)); });
    Register("Mass_Baumgartner/worst_no_liquid",
             [](auto in) { return Mass_Baumgartner(in(5), in(220.0)); });
    Register("Mass_Baumgartner_Checked/typical",
             [](auto in) { return Mass_Baumgartner_Checked(in(5), in(273.15)); });
    Register("FPD_Baumgartner/antarcticite",
             [](auto in) { return FPD_Baumgartner(in(5), in(40.0)); });
    Register("FPD_Baumgartner/tetrahydrate",
             [](auto in) { return FPD_Baumgartner(in(6), in(50.0)); });
    Register("FPD_Baumgartner/ice_typical",
             [](auto in) { return FPD_Baumgartner(in(1), in(20.0)); });
    Register("FPD_Baumgartner/worst_above_ice_form",
             [](auto in) { return FPD_Baumgartner(in(1), in(30.5)); });
    Register("FPD_Baumgartner_Checked/ice_typical",
             [](auto in) { return FPD_Baumgartner_Checked(in(1), in(20.0)); });

    // The whole H2O-NaCl-CaCl2 salinity chain
    Register("Chain/ice+hydrohalite_then_hydrohalite", [](auto in) {
        return SalinityChain(in(10), in(240.0), in(0.5), in(2), in(250.0),
                             InSolid(in, kHydrohalite));
    });
    Register("Chain/ice+antarcticite_then_antarcticite", [](auto in) {
        return SalinityChain(in(11), in(222.0), in(0.01), in(5), in(250.0),
                             InSolid(in, kAntarcticite));
    });
    Register("Chain/checked_ice+hydrohalite_then_halite", [](auto in) {
        return SalinityChainChecked(in(10), in(240.0), in(0.5), in(3), in(400.0),
                                    InSolid(in, kHydrohalite));
    });
    Register("Chain/checked_worst_final_at_cotectic", [](auto in) {
        return SalinityChainChecked(in(10), in(240.0), in(0.5), in(2), in(240.0),
                                    InSolid(in, kHydrohalite));
    });
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    bool allSame = true;
    for (const auto& [name, check] : SelfChecks()) {
        const std::string mismatch = check();
        if (mismatch.empty()) continue;
        std::fprintf(stderr, "self-check failed: %s %s\n", name.c_str(), mismatch.c_str());
        allSame = false;
    }
    if (!allSame) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
