/*
 * Runs a sum on one and on five threads, and lets a loop body throw near the end of its range.
 */
#include "base/parallel.h"

#include <omp.h>

#include "support/files.h"

namespace korvane {
namespace {

TEST(Parallel, ASumDoesNotDependOnTheNumberOfThreads) {
    const auto harmonicOn = [](int threads) {
        omp_set_num_threads(threads);
        return ParallelSum(1000000, 1, [](int n) { return 1.0 / (n + 1); });
    };
    const double serial = harmonicOn(1);
    EXPECT_NEAR(serial, 14.392726722865724, 1e-12);
    // Compared exactly, not within a tolerance: even the last bit may not depend on the threads.
    EXPECT_EQ(harmonicOn(5), serial);
}

TEST(Parallel, AnExceptionReachesTheCaller) {
    const auto failLate = [](int n) {
        if (n == 900000) throw Error("late");
    };
    EXPECT_THAT([&] { ParallelFor(1000000, 1, failLate); }, FailsWith("late"));
}

}  // namespace
}  // namespace korvane
