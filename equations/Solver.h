// The damped secant solver: the one root finder of the equation library.
#pragma once

#include <cmath>

namespace Globals::detail {

enum class SolveEnd {
    Converged,  // the step fell below 1e-12 of the point, or the residual is exactly 0
    Diverged,   // a step grew beyond 1e300
    Exhausted,  // 101 passes without convergence
};

struct SolveRun {
    double point = 0.0;     // the point where the run succeeded; 0.0 when it did not
    double residual = 0.0;  // the residual at the last evaluated point
    double previousResidual = 0.0;  // the residual at the point before it
    bool converged = false;
    SolveEnd end = SolveEnd::Exhausted;
    int evaluations = 0;
};

// Where a point below the lower bound is pulled back to the midpoint between the previous
// point and 0: at cur <= 0 for most users, at cur < 0 for the final-ratio solvers.
enum class LowerBound { AtOrBelowZero, BelowZero };

struct NoUpperBound {
    double operator()(double cur, double /*dz*/) const { return cur; }
};

inline constexpr int kMaxPasses = 101;

// Seeks a zero of `f` from the starts z1 and z2. `upper(cur, dz)` returns the point after the
// upper bound rule (identity when the user has none). Every pass takes half a secant step; a
// flat residual halves the last step instead.
template <class Residual, class Upper = NoUpperBound>
SolveRun DampedSecant(Residual&& f, double z1, double z2, LowerBound lower, Upper upper = {}) {
    SolveRun run;
    const double f1 = f(z1);
    const double f2 = f(z2);
    run.evaluations = 2;

    double cur, fc, prev, fp;
    if (std::abs(f1) < std::abs(f2)) {
        cur = z1; fc = f1; prev = z2; fp = f2;
    } else {
        cur = z2; fc = f2; prev = z1; fp = f1;
    }
    double dz = (cur - prev) / 2;

    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (fp == fc && fc != 0) {
            if (cur == prev)
                dz = 2 * dz;
            else
                dz = (cur - prev) / 2;
        } else {
            dz = ((0.5 * (prev - cur)) * fc) / (fc - fp);
        }
        prev = cur;
        fp = fc;
        cur = cur + dz;

        const bool below = lower == LowerBound::AtOrBelowZero ? cur <= 0 : cur < 0;
        if (below) cur = (cur - dz) / 2;
        cur = upper(cur, dz);

        fc = f(cur);
        ++run.evaluations;
        run.residual = fc;
        run.previousResidual = fp;

        if (std::abs(dz) > 1e300) {
            run.end = SolveEnd::Diverged;
            return run;
        }
        if (std::abs(dz / cur) < 1e-12 || fc == 0) {
            run.point = cur;
            run.converged = true;
            run.end = SolveEnd::Converged;
            return run;
        }
    }
    run.end = SolveEnd::Exhausted;
    return run;
}

// Whether a model reproduces its target where a run ended: `residual` is the model's value there
// minus `target`. A run that converged on a real root leaves a residual many orders of magnitude
// below the target (about the last step times the slope); a run that ended on a flat residual
// away from any root leaves the whole target. The floor keeps targets near 0 answerable.
inline bool Reproduces(double residual, double target) {
    const double tolerance = std::fmax(1e-8, 1e-7 * std::abs(target));
    return std::abs(residual) <= tolerance;
}

// Whether the last step closed in on a zero: each half secant step halves the residual, so
// at a zero the residual left is about the change over the last step, whatever the slope. On a
// flat stretch the residual does not change at all. This keeps a root where the surface is so
// steep that the last step, though below 1e-12 of the point, leaves more than the tolerance of
// Reproduces (a salinity near 0 on a liquidus that rises tens of mass % per kelvin).
inline bool ClosedIn(const SolveRun& run) {
    if (run.residual == 0) return true;
    const double change = run.residual - run.previousResidual;
    return change != 0 && std::abs(run.residual) <= 2 * std::abs(change);
}

// A run that gives an answer: it converged on a point that is a number, and there the model
// reproduces its target or the run closed in on a zero (`run.residual` is the model's value
// minus `target`).
inline bool Answered(const SolveRun& run, double target) {
    return run.converged && !std::isnan(run.point) &&
           (Reproduces(run.residual, target) || ClosedIn(run));
}

}  // namespace Globals::detail
