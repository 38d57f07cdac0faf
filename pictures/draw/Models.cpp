#include "pictures/draw/Models.h"

#include "equations/Globals.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drawing {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The two phases of each H2O-NaCl-CaCl2 cotectic code.
struct Pair {
    int a, b;
};
Pair Phases(int cot) {
    switch (cot) {
    case 10: return {1, 2};
    case 11: return {1, 5};
    case 12: return {2, 3};
    case 13: return {2, 5};
    case 14: return {3, 5};
    case 15: return {5, 6};
    case 16: return {3, 6};
    case 17: return {6, 7};
    case 18: return {3, 7};
    default: return {0, 0};
    }
}

double Surface(int phase, double T, double r) { return Globals::Mass_Steele2011(phase, Kelvin(T), r); }

// A salinity the fits can mean: some salt and some water.
bool Valid(double W) { return W > 0 && W < 100; }

Liquid At(int phase, double T, double r) { return {T, r, Surface(phase, T, r)}; }

// The ratio of cotectic `cot` at T nearest to `near` (on a log scale), where the surfaces give a
// salinity; NaN when there is none. Looks close to `near` first.
double CotecticRatio(int cot, double T, double near) {
    const auto f = [&](double r) { return Globals::MassDifferences_Exact(cot, Kelvin(T), r); };
    const int a = Phases(cot).a;
    const double from = std::max(near, 1e-7);
    auto pick = [&](const std::vector<double>& roots) {
        double best = kNaN, distance = std::numeric_limits<double>::infinity();
        for (double r : roots) {
            if (!Valid(Surface(a, T, r))) continue;
            const double d = std::abs(std::log(r / from));
            if (d < distance) {
                distance = d;
                best = r;
            }
        }
        return best;
    };
    std::vector<double> local;
    for (int i = 0; i <= 60; ++i) local.push_back(std::min(1.0, from / 1.25 * std::pow(1.25 * 1.25, i / 60.0)));
    const double r = pick(Roots(f, local));
    if (!std::isnan(r)) return r;
    return pick(Roots(f, RatioGrid()));
}

// The binary point of a cotectic: the temperature between lo and hi (˚C) where its two surfaces
// meet at ratio r (0 or 1).
Liquid Binary(int cot, double r, double lo, double hi) {
    std::vector<double> grid;
    for (double T = lo; T <= hi + 1e-9; T += 0.01) grid.push_back(T);
    const auto roots = Roots([&](double T) { return Globals::MassDifferences_Exact(cot, Kelvin(T), r); }, grid);
    const double T = roots.empty() ? kNaN : roots.front();
    return At(Phases(cot).a, T, r);
}

// Follows cotectic `cot` from (T0, r0) towards T1 in small steps. With a third phase, stops
// where that phase's surface meets the cotectic liquid; with a salinity limit, stops where the
// liquid reaches it. The last point is the stop (or T1).
std::vector<Liquid> Trace(int cot, double T0, double r0, double T1, int third = 0,
                          double limitW = 0) {
    const int a = Phases(cot).a;
    const double direction = T1 > T0 ? 1 : -1;
    std::vector<Liquid> out{At(a, T0, r0)};
    double r = r0;
    // The sign of (cotectic liquid - third surface) or (liquid - limit), or 0 while unknown.
    auto side = [&](double T, double ratio) {
        const double W = Surface(a, T, ratio);
        double other = limitW;
        if (third) other = Surface(third, T, ratio);
        if (!Valid(W) || !Valid(other)) return 0;
        return W > other ? 1 : -1;
    };
    int startSide = 0;
    double T = T0;
    double step = 0.1;
    while (direction * (T1 - T) > 0) {
        const double next = direction * (T1 - (T + direction * step)) <= 0 ? T1 : T + direction * step;
        const double rNext = CotecticRatio(cot, next, r);
        if (std::isnan(rNext)) break;
        // Where the cotectic runs fast through the compositions, smaller steps keep the curve
        // smooth (steps of at most 0.2 mass % of either salt).
        const Liquid here = out.back(), there = At(a, next, rNext);
        if (std::hypot(there.nacl() - here.nacl(), there.other() - here.other()) > 0.2 && step > 1e-4) {
            step /= 2;
            continue;
        }
        const int s = (third || limitW) ? side(next, rNext) : 0;
        if (s != 0 && startSide == 0) startSide = s;
        if (s != 0 && s != startSide) {
            // Close in on the stop between T and next.
            double lo = T, hi = next, rLo = r;
            for (int i = 0; i < 50; ++i) {
                const double mid = (lo + hi) / 2;
                const double rMid = CotecticRatio(cot, mid, rLo);
                if (side(mid, rMid) == startSide) {
                    lo = mid;
                    rLo = rMid;
                } else {
                    hi = mid;
                }
            }
            out.push_back(At(a, lo, rLo));
            return out;
        }
        out.push_back(there);
        T = next;
        r = rNext;
        step = std::min(0.1, step * 2);
    }
    return out;
}

// The ratio between lo and hi where `inside` changes, by halving (inside(lo) != inside(hi)).
double Edge(const std::function<bool(double)>& inside, double lo, double hi) {
    const bool atLo = inside(lo);
    for (int i = 0; i < 50; ++i) {
        const double mid = (lo + hi) / 2;
        if (inside(mid) == atLo)
            lo = mid;
        else
            hi = mid;
    }
    return atLo ? lo : hi;
}

NaClCaCl2 Compute() {
    NaClCaCl2 s;
    s.naclEutectic = Binary(10, 1.0, -30, -10);
    s.naclPeritectic = Binary(12, 1.0, -10, 3);
    s.cacl2Eutectic = Binary(11, 0.0, -52, -45);
    s.cacl2AntTetra = Binary(15, 0.0, 20, 40);
    s.cacl2TetraSinj = Binary(17, 0.0, 40, 50);

    // From the binary sides down to the invariant points, where the third surface joins.
    auto c10 = Trace(10, s.naclEutectic.T, 1.0, -60, 5);
    auto c12 = Trace(12, s.naclPeritectic.T, 1.0, -40, 5);
    auto c15 = Trace(15, s.cacl2AntTetra.T, 0.0, 0, 3);
    auto c17 = Trace(17, s.cacl2TetraSinj.T, 0.0, 20, 3);
    s.eutectic = c10.back();
    s.hydrohaliteHalite = c12.back();
    s.antarcticiteTetrahydrate = c15.back();
    s.tetrahydrateSinjarite = c17.back();

    // Between the invariant points; each curve ends on the point it runs to.
    auto between = [&](int cot, const Liquid& from, const Liquid& to) {
        auto c = Trace(cot, from.T, from.r, to.T);
        c.back() = {to.T, to.r, to.W};
        return c;
    };
    auto c11 = between(11, s.eutectic, s.cacl2Eutectic);
    auto c13 = between(13, s.eutectic, s.hydrohaliteHalite);
    auto c14 = between(14, s.hydrohaliteHalite, s.antarcticiteTetrahydrate);
    auto c16 = between(16, s.antarcticiteTetrahydrate, s.tetrahydrateSinjarite);
    auto c18 = Trace(18, s.tetrahydrateSinjarite.T, s.tetrahydrateSinjarite.r, 300, 0, 75.0);

    auto rising = [](std::vector<Liquid> c) {
        if (c.size() > 1 && c.front().T > c.back().T) std::reverse(c.begin(), c.end());
        return c;
    };
    s.cotectic[10] = rising(c10);
    s.cotectic[11] = rising(c11);
    s.cotectic[12] = rising(c12);
    s.cotectic[13] = rising(c13);
    s.cotectic[14] = rising(c14);
    s.cotectic[15] = rising(c15);
    s.cotectic[16] = rising(c16);
    s.cotectic[17] = rising(c17);
    s.cotectic[18] = rising(c18);
    return s;
}

}  // namespace

double Kelvin(double celsius) { return celsius + 273.15; }

std::vector<double> Roots(const std::function<double(double)>& f, const std::vector<double>& grid) {
    std::vector<double> out;
    double px = 0, pf = kNaN;
    for (double x : grid) {
        const double fx = f(x);
        if (std::isfinite(fx) && std::isfinite(pf) && (fx == 0 || (fx < 0) != (pf < 0))) {
            double lo = px, hi = x, flo = pf;
            if (fx == 0) {
                lo = hi = x;
            }
            for (int i = 0; i < 60 && lo != hi; ++i) {
                const double mid = (lo + hi) / 2;
                const double fm = f(mid);
                if (!std::isfinite(fm)) break;
                if ((fm < 0) == (flo < 0)) {
                    lo = mid;
                    flo = fm;
                } else {
                    hi = mid;
                }
            }
            const double root = (lo + hi) / 2;
            if (out.empty() || out.back() != root) out.push_back(root);
        }
        px = x;
        pf = fx;
    }
    return out;
}

const std::vector<double>& RatioGrid() {
    static const std::vector<double> grid = [] {
        std::vector<double> g;
        for (int i = 0; i < 400; ++i) g.push_back(1e-6 * std::pow(1e5, i / 400.0));
        for (int i = 0; i <= 450; ++i) g.push_back(0.1 + 0.9 * i / 450.0);
        return g;
    }();
    return grid;
}

double NaClCaCl2::lowest(int phase) const {
    switch (phase) {
    case 1: case 2: case 5: return eutectic.T;
    case 3: return hydrohaliteHalite.T;
    case 6: return antarcticiteTetrahydrate.T;
    case 7: return tetrahydrateSinjarite.T;
    default: return kNaN;
    }
}

double NaClCaCl2::highest(int phase) const {
    switch (phase) {
    case 1: return 0.0;
    case 2: return naclPeritectic.T;
    case 5: return cacl2AntTetra.T;
    case 6: return cacl2TetraSinj.T;
    case 3: case 7: return std::numeric_limits<double>::infinity();
    default: return kNaN;
    }
}

bool NaClCaCl2::stable(int phase, double T, double r) const {
    if (!(T >= lowest(phase) && T <= highest(phase))) return false;
    const double W = Surface(phase, T, r);
    if (!Valid(W)) return false;
    for (int q : {1, 2, 3, 5, 6, 7}) {
        if (q == phase || !(T >= lowest(q) && T <= highest(q))) continue;
        const double Wq = Surface(q, T, r);
        if (!Valid(Wq)) continue;
        // Saturated with a salt above its solubility; with ice below its melting salinity.
        if (q == 1 ? W < Wq : W > Wq) return false;
    }
    return true;
}

std::vector<std::vector<Liquid>> NaClCaCl2::isotherm(int phase, double T) const {
    std::vector<double> grid{0.0};
    grid.insert(grid.end(), RatioGrid().begin(), RatioGrid().end());
    const auto inside = [&](double r) { return stable(phase, T, r); };
    std::vector<std::vector<Liquid>> runs;
    bool was = false;
    double prev = 0;
    for (double r : grid) {
        const bool is = inside(r);
        if (is && !was) {
            runs.emplace_back();
            if (r > 0) runs.back().push_back(At(phase, T, Edge(inside, prev, r)));
        }
        if (!is && was) runs.back().push_back(At(phase, T, Edge(inside, prev, r)));
        if (is) runs.back().push_back(At(phase, T, r));
        was = is;
        prev = r;
    }
    return runs;
}

const NaClCaCl2& NaClCaCl2System() {
    static const NaClCaCl2 system = Compute();
    return system;
}

Liquid BodnarCotectic(int cot, double T) {
    const double W = Globals::MassCotectic_Bodnar89(cot, Kelvin(T));
    return {T, Globals::MassRatioCotectic_Bodnar89(cot, W), W};
}

Liquid BodnarCotecticAt(int cot, double W) {
    return {kNaN, Globals::MassRatioCotectic_Bodnar89(cot, W), W};
}

double BodnarBinarySalinity(int cot, double W0, double W1) {
    const auto inside = [&](double W) {
        const double r = Globals::MassRatioCotectic_Bodnar89(cot, W);
        return r > 0 && r < 1;
    };
    return Edge(inside, W0, W1);
}

double SolvusTop() {
    return Edge([](double T) { return Globals::MassRatioSolvus_Bodnar89(3, Kelvin(T)) > 0; }, 400, 600);
}

double SolvusRatio(int phase, double T) { return Globals::MassRatioSolvus_Bodnar89(phase, Kelvin(T)); }

std::vector<Liquid> IsothermCrossings(double T) {
    std::vector<double> grid;
    for (int i = 0; i <= 1000; ++i) grid.push_back(i / 1000.0);
    const auto f = [&](double r) {
        return Globals::Mass_Sterner88(3, Kelvin(T), r) - Globals::Mass_Sterner88(4, Kelvin(T), r);
    };
    std::vector<Liquid> out;
    for (double r : Roots(f, grid)) {
        const double W = Globals::Mass_Sterner88(3, Kelvin(T), r);
        if (Valid(W)) out.push_back({T, r, W});
    }
    return out;
}

}  // namespace drawing
