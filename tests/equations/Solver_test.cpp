#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "equations/Solver.h"

using Globals::detail::DampedSecant;
using Globals::detail::LowerBound;
using Globals::detail::SolveEnd;
using Globals::detail::SolveRun;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ResidualCase {
    const char* name;
    std::function<double(double)> f;
    double z1, z2;
    bool converged;
    double point;      // NaN: the point is expected to be not a number
    double tolerance;  // on the point
    int evaluations;   // 0: not checked
};

std::function<double(double)> AlmostFlat() {
    return [odd = false](double) mutable {
        odd = !odd;
        return odd ? 1.0 : std::nextafter(1.0, 2.0);
    };
}

}  // namespace

TEST(DampedSecant, BehaviourByResidual) {
    const ResidualCase cases[] = {
        // The same non-zero residual everywhere: the halving steps end just short of 2 z2 - z1.
        {"flat", [](double) { return 5.0; }, 264.15, 262.15, true, 260.15, 1e-9, 0},
        {"flat near 1", [](double) { return -3.0; }, 1.05, 0.95, true, 0.85, 1e-11, 0},
        // Zero at both starts: 0/0 makes the point not a number, where the residual is 0.
        {"zero everywhere", [](double) { return 0.0; }, 264.15, 262.15, true, kNaN, 0, 3},
        // Zero at one start only: that start, found in the first pass.
        {"zero at z1", [](double z) { return z == 264.15 ? 0.0 : 1.0; }, 264.15, 262.15, true,
         264.15, 0, 3},
        {"zero at z2", [](double z) { return z == 262.15 ? 0.0 : 1.0; }, 264.15, 262.15, true,
         262.15, 0, 3},
        // A start at or below the lower bound is halved first.
        {"zero at a negative start", [](double z) { return z + 1; }, -1, -3, true, -0.5, 0, 3},
        // Linear: each pass halves the distance to the zero.
        {"linear", [](double z) { return z - 250; }, 264.15, 262.15, true, 250, 1e-9, 38},
        // The zero lies below the lower bound: the passes run out.
        {"zero below bound", [](double z) { return z + 50; }, 264.15, 262.15, false, 0.0, 0, 103},
        {"not a number", [](double) { return kNaN; }, 264.15, 262.15, false, 0.0, 0, 103},
        // Nearly flat: the residual alternates between 1 and the next double, so each half
        // secant step is some 1e15 times the last one, and soon beyond 1e300.
        {"diverging", AlmostFlat(), 264.15, 262.15, false, 0.0, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        int calls = 0;
        const SolveRun run = DampedSecant(
            [&](double z) {
                ++calls;
                return k.f(z);
            },
            k.z1, k.z2, LowerBound::AtOrBelowZero);
        EXPECT_EQ(run.converged, k.converged);
        if (std::isnan(k.point)) {
            EXPECT_TRUE(std::isnan(run.point));
        } else {
            EXPECT_NEAR(run.point, k.point, k.tolerance);
        }
        EXPECT_EQ(run.evaluations, calls);
        EXPECT_LE(calls, 103);
        if (k.evaluations != 0) {
            EXPECT_EQ(calls, k.evaluations);
        }
    }
}

TEST(DampedSecant, FlatRunStopsOnTheSideOfTheStarts) {
    const SolveRun run = DampedSecant([](double) { return 5.0; }, 264.15, 262.15,
                                      LowerBound::AtOrBelowZero);
    EXPECT_GT(run.point, 260.15);
    EXPECT_LT(run.point - 260.15, 1e-12 * 260.15);
    EXPECT_EQ(run.end, SolveEnd::Converged);
}

TEST(DampedSecant, EndsAreReported) {
    EXPECT_EQ(DampedSecant([](double z) { return z + 50; }, 264.15, 262.15,
                           LowerBound::AtOrBelowZero)
                  .end,
              SolveEnd::Exhausted);
    EXPECT_EQ(DampedSecant(AlmostFlat(), 264.15, 262.15,
                           LowerBound::AtOrBelowZero)
                  .end,
              SolveEnd::Diverged);
}

TEST(DampedSecant, APointOnZeroItselfIsPulledBackOnlyByTheInclusiveRule) {
    // From the starts 1 and 0.5 the first half secant step of 2 z + 1 lands exactly on 0.
    for (const auto rule : {LowerBound::BelowZero, LowerBound::AtOrBelowZero}) {
        std::vector<double> points;
        DampedSecant(
            [&](double z) {
                points.push_back(z);
                return 2 * z + 1;
            },
            1.0, 0.5, rule);
        ASSERT_GE(points.size(), 3u);
        EXPECT_EQ(points[2], rule == LowerBound::BelowZero ? 0.0 : 0.25);
    }
}

TEST(DampedSecant, UpperBoundPullsBackTowardsOne) {
    // The zero lies above 1; the rule keeps every point at or below 1.
    double highest = 0;
    const SolveRun run = DampedSecant(
        [&](double z) {
            highest = std::max(highest, z);
            return z - 2;
        },
        0.55, 0.45, LowerBound::BelowZero,
        [](double cur, double dz) { return cur > 1 ? ((1 + cur) - dz) / 2 : cur; });
    EXPECT_LE(highest, 1.0);
    EXPECT_LE(run.evaluations, 103);
}
