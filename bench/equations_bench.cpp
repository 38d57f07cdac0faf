// Timings of the equation library.
//
// Each solver is timed on a typical converging run and on a worst case that uses all of its
// 103 residual evaluations (a composition beyond the liquidus, a failing start, ...). The chain
// is the H2O-NaCl-CaCl2 salinity calculation from a cotectic and a final temperature.
//
//   cmake --build build --target equations_bench && ./build/bench/equations_bench
#include "equations/Globals.h"

#include <benchmark/benchmark.h>

#include <cstdint>

using namespace Globals;

namespace {

constexpr double kHydrohaliteSolid[2] = {1.0, 61.86961010499102};
constexpr double kAntarcticiteSolid[2] = {0.0, 50.668990924768856};
constexpr double kSylviteSolid[2] = {0.0, 100.0};

// Times f on arguments it cannot see through.
template <class F>
void Register(const char* name, F f) {
    benchmark::RegisterBenchmark(name, [f](benchmark::State& state) {
        for (auto _ : state) benchmark::DoNotOptimize(f());
    });
}

// The inputs pass through an opaque barrier so the compiler cannot fold a call.
template <class T>
T Opaque(T value) {
    benchmark::DoNotOptimize(value);
    return value;
}

struct ChainResult {
    double r1, W1, rF, WF;
};

// The salinity of an H2O-NaCl-CaCl2 inclusion: cotectic ratio and salinity at the cotectic
// temperature Tc, then the final ratio and salinity at the final temperature Tf of `phase`.
ChainResult SalinityChain(std::int32_t cot, double Tc, double r0, std::int32_t phase, double Tf,
                          const double* solid) {
    ChainResult c{};
    c.r1 = MassRatioCotectic_Exact(cot, Tc, r0);
    c.W1 = Mass_Steele2011(1, Tc, c.r1);
    c.rF = FinalRatio_Steele(phase, Tf, c.r1, c.W1, solid[0], solid[1]);
    c.WF = Mass_Steele2011(phase, Tf, c.rF);
    return c;
}

ChainResult SalinityChainChecked(std::int32_t cot, double Tc, double r0, std::int32_t phase,
                                 double Tf, const double* solid) {
    ChainResult c{};
    const Checked r1 = MassRatioCotectic_Exact_Checked(cot, Tc, r0);
    c.r1 = r1.value;
    c.W1 = Mass_Steele2011(1, Tc, c.r1);
    const Checked rF = FinalRatio_Steele_Checked(phase, Tf, c.r1, c.W1, solid[0], solid[1]);
    c.rF = rF.value;
    c.WF = r1.ok && rF.ok ? Mass_Steele2011(phase, Tf, c.rF) : 0.0;
    return c;
}

void RegisterAll() {
    // Numerics and conversions
    Register("CubicEquation", [] { return CubicEquation(Opaque(1.0), Opaque(2.0), Opaque(3.0)); });
    Register("CubicEquation/three_roots",
             [] { return CubicEquation(Opaque(0.0), Opaque(-3.0), Opaque(-2.0)); });
    Register("PickLargestRealRoot", [] {
        RootsArray roots = CubicEquation(Opaque(1.0), Opaque(2.0), Opaque(3.0));
        return PickLargestRealRoot(roots);
    });
    Register("Molality", [] { return Molality(Opaque(1), Opaque(10.0), Opaque(90.0)); });
    Register("Amount", [] { return Amount(Opaque(1), Opaque(10.0), Opaque(5.0), Opaque(0.0)); });

    // Hall et al. (1988), Bodnar (1993)
    Register("FPD_Hall87", [] { return FPD_Hall87(Opaque(10.0), Opaque(5.0)); });
    Register("Mass_Hall87", [] { return Mass_Hall87(Opaque(263.15), Opaque(0.7)); });
    Register("Mass_Bodnar93", [] { return Mass_Bodnar93(Opaque(263.15)); });
    Register("FPD_Bodnar93", [] { return FPD_Bodnar93(Opaque(10.0)); });

    // Sterner et al. (1988)
    Register("Mass_Sterner88", [] { return Mass_Sterner88(Opaque(3), Opaque(573.15), Opaque(0.5)); });
    Register("FPD_Sterner88/typical", [] { return FPD_Sterner88(Opaque(3), Opaque(30.0), Opaque(0.0)); });
    Register("FPD_Sterner88/worst_no_solution",
             [] { return FPD_Sterner88(Opaque(4), Opaque(0.0), Opaque(110.0)); });
    Register("FPD_Sterner88_Checked/typical",
             [] { return FPD_Sterner88_Checked(Opaque(4), Opaque(10.0), Opaque(20.0)).value; });

    // Bodnar et al. (1989)
    Register("MassCotectic_Bodnar89", [] { return MassCotectic_Bodnar89(Opaque(5), Opaque(500.0)); });
    Register("MassRatioCotectic_Bodnar89",
             [] { return MassRatioCotectic_Bodnar89(Opaque(5), Opaque(40.0)); });
    Register("MassRatioSolvus_Bodnar89",
             [] { return MassRatioSolvus_Bodnar89(Opaque(3), Opaque(700.0)); });
    Register("FinalRatio_Bodnar89/typical", [] {
        return FinalRatio_Bodnar89(Opaque(4), Opaque(300.0), Opaque(0.632), Opaque(23.557),
                                   kSylviteSolid[0], kSylviteSolid[1]);
    });
    Register("FinalRatio_Bodnar89/worst_no_salt", [] {
        return FinalRatio_Bodnar89(Opaque(2), Opaque(260.0), Opaque(0.7), Opaque(0.0),
                                   kHydrohaliteSolid[0], kHydrohaliteSolid[1]);
    });
    Register("FinalRatio_Bodnar89_Checked/typical", [] {
        return FinalRatio_Bodnar89_Checked(Opaque(2), Opaque(260.0), Opaque(0.884), Opaque(24.65),
                                           kHydrohaliteSolid[0], kHydrohaliteSolid[1])
            .value;
    });

    // Oakes et al. (1990)
    Register("Mass_Oakes90", [] { return Mass_Oakes90(Opaque(263.15), Opaque(0.5)); });
    Register("MassDensity_Oakes90",
             [] { return MassDensity_Oakes90(Opaque(263.15), Opaque(1.116), Opaque(1.0)); });
    Register("FPD_Oakes90/typical", [] { return FPD_Oakes90(Opaque(10.0), Opaque(5.0)); });
    Register("FPD_Oakes90/worst_beyond_liquidus", [] { return FPD_Oakes90(Opaque(0.0), Opaque(31.0)); });
    Register("FPD_Oakes90_Checked/typical",
             [] { return FPD_Oakes90_Checked(Opaque(10.0), Opaque(5.0)).value; });
    Register("Density_Oakes90/typical", [] { return Density_Oakes90(Opaque(263.15), Opaque(0.5)); });
    Register("Density_Oakes90/worst_failing",
             [] { return Density_Oakes90(Opaque(200.0), Opaque(1.0)); });
    Register("Density_Oakes90_Checked/typical",
             [] { return Density_Oakes90_Checked(Opaque(263.15), Opaque(0.5)).value; });

    // Steele-MacInnis et al. (2011)
    Register("Mass_Steele2011/ice", [] { return Mass_Steele2011(Opaque(1), Opaque(250.0), Opaque(0.5)); });
    Register("Mass_Steele2011/halite",
             [] { return Mass_Steele2011(Opaque(3), Opaque(400.0), Opaque(0.8)); });
    Register("FPD_Steele2011/typical", [] { return FPD_Steele2011(Opaque(1), Opaque(10.0), Opaque(5.0)); });
    Register("FPD_Steele2011/halite_high",
             [] { return FPD_Steele2011(Opaque(3), Opaque(61.86961010499102), Opaque(0.0)); });
    Register("FPD_Steele2011/worst_beyond_surface",
             [] { return FPD_Steele2011(Opaque(2), Opaque(26.3), Opaque(0.0)); });
    Register("FPD_Steele2011_Checked/typical",
             [] { return FPD_Steele2011_Checked(Opaque(6), Opaque(0.0), Opaque(52.0)).value; });

    // Exact cotectics and the final ratio
    Register("MassDifferences_Exact",
             [] { return MassDifferences_Exact(Opaque(14), Opaque(260.0), Opaque(0.5)); });
    Register("MassRatioCotectic_Exact/typical",
             [] { return MassRatioCotectic_Exact(Opaque(10), Opaque(240.0), Opaque(0.5)); });
    Register("MassRatioCotectic_Exact/worst_no_intersection",
             [] { return MassRatioCotectic_Exact(Opaque(11), Opaque(223.02), Opaque(0.01)); });
    Register("MassRatioCotectic_Exact_Checked/typical",
             [] { return MassRatioCotectic_Exact_Checked(Opaque(13), Opaque(240.0), Opaque(0.02)).value; });
    Register("FinalRatio_Steele/typical", [] {
        return FinalRatio_Steele(Opaque(2), Opaque(250.0), Opaque(0.2123919854369563),
                                 Opaque(27.147182), kHydrohaliteSolid[0], kHydrohaliteSolid[1]);
    });
    Register("FinalRatio_Steele/worst_at_cotectic_temperature", [] {
        // The segment meets the liquidus at its start: every pass, then the end check.
        const double r1 = 0.2123919854369563;
        return FinalRatio_Steele(Opaque(2), Opaque(240.0), Opaque(r1), Opaque(Mass_Steele2011(1, 240.0, r1)),
                                 kHydrohaliteSolid[0], kHydrohaliteSolid[1]);
    });
    Register("FinalRatio_Steele_Checked/typical", [] {
        return FinalRatio_Steele_Checked(Opaque(5), Opaque(250.0), Opaque(0.0338854299),
                                         Opaque(30.870252), kAntarcticiteSolid[0],
                                         kAntarcticiteSolid[1])
            .value;
    });

    // Baumgartner
    Register("Mass_Baumgartner/ice", [] { return Mass_Baumgartner(Opaque(1), Opaque(263.15)); });
    Register("Mass_Baumgartner/tetrahydrate", [] { return Mass_Baumgartner(Opaque(61), Opaque(300.0)); });
    Register("Mass_Baumgartner/antarcticite_typical",
             [] { return Mass_Baumgartner(Opaque(5), Opaque(273.15)); });
    Register("Mass_Baumgartner/sinjarite_typical", [] { return Mass_Baumgartner(Opaque(7), Opaque(350.0)); });
    Register("Mass_Baumgartner/worst_no_liquid", [] { return Mass_Baumgartner(Opaque(5), Opaque(220.0)); });
    Register("Mass_Baumgartner_Checked/typical",
             [] { return Mass_Baumgartner_Checked(Opaque(5), Opaque(273.15)).value; });
    Register("FPD_Baumgartner/antarcticite", [] { return FPD_Baumgartner(Opaque(5), Opaque(40.0)); });
    Register("FPD_Baumgartner/tetrahydrate", [] { return FPD_Baumgartner(Opaque(6), Opaque(50.0)); });
    Register("FPD_Baumgartner/ice_typical", [] { return FPD_Baumgartner(Opaque(1), Opaque(20.0)); });
    Register("FPD_Baumgartner/worst_above_ice_form",
             [] { return FPD_Baumgartner(Opaque(1), Opaque(30.5)); });
    Register("FPD_Baumgartner_Checked/ice_typical",
             [] { return FPD_Baumgartner_Checked(Opaque(1), Opaque(20.0)).value; });

    // The whole H2O-NaCl-CaCl2 salinity chain
    Register("Chain/ice+hydrohalite_then_hydrohalite", [] {
        return SalinityChain(Opaque(10), Opaque(240.0), 0.5, 2, Opaque(250.0), kHydrohaliteSolid).WF;
    });
    Register("Chain/ice+antarcticite_then_antarcticite", [] {
        return SalinityChain(Opaque(11), Opaque(222.0), 0.01, 5, Opaque(250.0), kAntarcticiteSolid).WF;
    });
    Register("Chain/checked_ice+hydrohalite_then_halite", [] {
        return SalinityChainChecked(Opaque(10), Opaque(240.0), 0.5, 3, Opaque(400.0), kHydrohaliteSolid).WF;
    });
    Register("Chain/checked_worst_final_at_cotectic", [] {
        return SalinityChainChecked(Opaque(10), Opaque(240.0), 0.5, 2, Opaque(240.0), kHydrohaliteSolid).WF;
    });
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
