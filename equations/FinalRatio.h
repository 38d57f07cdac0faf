// The final-ratio construction shared by FinalRatio_Bodnar89 and FinalRatio_Steele.
//
// The bulk composition of an inclusion lies on the tie line, in mole fractions, from the
// cotectic liquid (r1, W1) to the remaining solid (r2, W2). When the last crystal dissolves at T
// the liquid has that bulk composition, so the final liquid is where the segment meets the
// liquidus of the dissolving phase at T. The damped secant solver runs on the segment parameter
// lambda (0 at the cotectic liquid, 1 at the remaining solid); the residual is the water mole
// fraction of the liquidus at the point's mass ratio minus the point's own water mole fraction.
//
// How to call it:
//
//   const auto run = detail::FinalRatioConstruction(
//       [&](double r) { return Mass_Sterner88(phase, T, r); },  // liquidus L(r), total mass %
//       kMolarMassKCl,                                           // the second salt
//       r1, W1, r2, W2);
//   double plain = run.ratio;                 // 0.0 when the construction fails
//   Checked checked{run.ratio, run.ok};       // ok: a real answer (see below)
//
// `ok` is true where the run converged on a point of the segment that lies on the liquidus,
// where both ends are one composition (every point has its ratio), and where the cotectic end
// itself is on the liquidus to within the fits' agreement (the final temperature is the
// cotectic one): the ratio is then r1.
// The plain value is 0.0 when the solver fails, or the ratio where a flat residual ended the
// run, unless the cotectic end applies.
//
// The liquidus is called once at each start point and once per pass of the solver; after a
// run that gave no answer it is called once more, at the cotectic end.
#pragma once

#include <cmath>

#include "equations/Globals.h"
#include "equations/Solver.h"

namespace Globals::detail {

struct FinalRatioRun {
    SolveRun solve;        // the solver's run on lambda
    double ratio = 0.0;    // the plain result: mass ratio of the final liquid, 0.0 on failure
    bool ok = false;       // the ratio is a real answer (see above)
    bool atCotectic = false;  // the answer is the cotectic end itself (final T = cotectic T)
};

// Water mole fraction and the mole fractions of NaCl and the second salt of 100 g of a
// composition with mass ratio r and total salinity W.
struct MoleFractions {
    double xN, xS, xW;
};

inline MoleFractions ToMoleFractions(double r, double W, double molarMassSecondSalt) {
    const double nW = (100 - W) / kMolarMassH2O;
    const double nN = (r * W) / kMolarMassNaCl;
    const double nS = ((1 - r) * W) / molarMassSecondSalt;
    const double q = nN / (nN + nS);
    const double xW = nW / ((nW + nN) + nS);
    return {q * (1 - xW), (1 - q) * (1 - xW), xW};
}

// A converged run leaves a water-fraction residual near 1e-13; a run that ended on a flat
// residual away from the liquidus leaves the whole distance, 1e-3 or more.
inline constexpr double kOnLiquidusTolerance = 1e-9;

// The cotectic end counts as the final liquid when the liquidus at T passes through it to
// within this salinity (mass %). A fitted cotectic and the liquidus surfaces agree only to
// their fitting accuracy (up to about 0.085 mass % on the halite + sylvite cotectic), so at the
// cotectic temperature itself the zero may lie a hair outside the segment, where the bounds
// keep the solver from reaching it. On the liquidus slopes this is about 1 K.
inline constexpr double kCotecticEndSalinity = 0.15;

template <class Liquidus>
FinalRatioRun FinalRatioConstruction(Liquidus&& liquidus, double molarMassSecondSalt, double r1,
                                     double W1, double r2, double W2) {
    const double MS = molarMassSecondSalt;
    const MoleFractions e1 = ToMoleFractions(r1, W1, MS);
    const MoleFractions e2 = ToMoleFractions(r2, W2, MS);
    const double dXN = e2.xN - e1.xN;
    const double dXS = e2.xS - e1.xS;
    const double dXW = e2.xW - e1.xW;

    double lastRatio = 0.0;
    auto residual = [&](double lambda) {
        const double XN = e1.xN + lambda * dXN;
        const double XS = e1.xS + lambda * dXS;
        const double XW = e1.xW + lambda * dXW;
        const double r = (XN * kMolarMassNaCl) / ((XN * kMolarMassNaCl) + (XS * MS));
        lastRatio = r;
        const double WL = liquidus(r);
        return ToMoleFractions(r, WL, MS).xW - XW;
    };

    FinalRatioRun out;
    out.solve = DampedSecant(residual, 0.55, 0.45, LowerBound::BelowZero,
                             [](double cur, double dz) {
                                 return cur > 1 ? ((1 + cur) - dz) / 2 : cur;
                             });
    if (out.solve.converged) {
        out.ratio = lastRatio;
        out.ok = std::abs(out.solve.residual) <= kOnLiquidusTolerance;
        // When both ends are one composition every point of the segment has its mass ratio,
        // whatever the liquidus says.
        const bool onePoint = e1.xN == e2.xN && e1.xS == e2.xS && e1.xW == e2.xW;
        if (onePoint) out.ok = true;
        if (out.ok) return out;
    }

    // No meeting point found inside the segment: the final temperature may be the cotectic
    // one, where the cotectic liquid itself is the final liquid.
    if (std::abs(liquidus(r1) - W1) <= kCotecticEndSalinity) {
        out.ratio = r1;
        out.ok = true;
        out.atCotectic = true;
    }
    return out;
}

}  // namespace Globals::detail
