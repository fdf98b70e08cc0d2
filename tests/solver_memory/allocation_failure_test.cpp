// Every allocation the kernel's caches and the load loop make fails in turn (the global operator new of
// this program fails the n-th allocation once it is armed): each failure surfaces as std::bad_alloc on the
// calling thread, never ends the process, and leaves every cache whole, so that the same caches and kernels
// go on to give the results of a run that never failed, bit for bit.
#include "solver/app/load_loop.h"
#include "solver/app/run_integral_cache.h"
#include "solver/input/input_data.h"
#include "solver/kernel/abscissa_cache.h"
#include "solver/kernel/bessel.h"
#include "solver/kernel/radial_bessel_cache.h"

#include "protocol/work_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdlib>
#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Allocations still to go before the one that fails; armed only while above 0.
std::atomic<long> allocationsBeforeFailure{0};
std::atomic<bool> failed{false};

// Fails the n-th allocation from now (n >= 1), once.
void failAllocation(long n) {
    failed = false;
    allocationsBeforeFailure = n;
}
void stopFailing() { allocationsBeforeFailure = 0; }

}  // namespace

// malloc and free behind new and delete, as the library's own do.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (allocationsBeforeFailure.load() > 0 && allocationsBeforeFailure.fetch_sub(1) == 1) {
        failed = true;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace torvi;

namespace {

// Runs `work` with the n-th allocation failing, for n = 1, 2, ... until a run allocates fewer times than
// n; `work` gets whether a failure may still come and checks its own results. Returns the allocations
// tried.
long everyAllocationFailing(const std::function<void()>& work) {
    long n = 1;
    for (; n < 100000; ++n) {
        failAllocation(n);
        work();
        stopFailing();
        if (!failed) break;
    }
    return n;
}

// Calls f until it returns without std::bad_alloc (the failure comes once).
template <class F>
auto retried(F&& f) {
    for (;;) {
        try {
            return f();
        } catch (const std::bad_alloc&) {}
    }
}

// Loads over three layers, the first of two parts, and points at two radii in every layer.
SolverInput runInput(int loads) {
    std::ostringstream text;
    text << "OUTPUT FILENAME\r\nr.bre\r\nr.san\r\n\r\nLAYERS  LOADS  POINTS\r\n  3  " << loads << "  6\r\n\r\n"
         << "LAYER PROPERTIES\r\nMODULUS MU THICKNESS SLIP\r\n"
         << "3000 0.35 15 0\r\n300 0.4 25 0.3\r\n80 0.45\r\n\r\nLOAD POINT\r\nP A X Y Q ANG\r\n";
    for (int i = 0; i < loads; ++i) text << "49 15 " << 30 * i << " 0 " << (i == 0 ? 10 : 0) << " 0\r\n";
    text << "\r\nPOINT OF INTEREST\r\nLAYER X Y Z\r\n";
    for (int j = 0; j < 6; ++j) {
        const int layer = 1 + j % 3;
        const double z[] = {5, 20, 45};
        text << layer << " " << 10 * (j / 3) << " 0 " << z[layer - 1] << "\r\n";
    }
    std::ostringstream console, errors;
    InputOutcome outcome =
        readAnalysisInput(SolverBuild::Point, RunParameters{2, 3, "r.eva"}, text.str(), console, errors);
    EXPECT_EQ(outcome.exitStatus, 0) << console.str() << errors.str();
    return std::move(outcome.input);
}

// The rows of every load of a run on `threads` threads. retry: a load whose computation failed is computed
// again with the same kernels and kept integrals (and so is every other step that failed).
std::vector<std::vector<CartRow>> loadRows(const SolverInput& in, int threads, bool retry) {
    const auto step = [retry](auto&& f) {
        if (retry) return retried(f);
        return f();
    };
    SolverInput run = step([&] {
        SolverInput copy = in;
        copy.results.resize(static_cast<std::size_t>(copy.NPOINT));
        return copy;
    });
    RunOptions options;
    options.threads = threads;
    std::vector<LayeredKernel> kernels = step([&] { return makeRunKernels(run, options); });
    RunIntegralCache kept;
    std::vector<std::vector<CartRow>> rows;
    for (std::size_t load = 0; load < static_cast<std::size_t>(run.NLOAD); ++load) {
        step([&] { computeLoad(load, run, kernels, run.results, &kept); });
        step([&] { rows.push_back(run.results.CARTRES); });
    }
    return rows;
}

TEST(AllocationFailure, EveryCacheStaysWholeWhenItFailsToGrow) {
    // The abscissa cache past several rooms for its values and slot tables, with and without a room of
    // its kernel, and a kept radius' Bessel functions past its first hash table, with J2 asked for once
    // values are kept.
    const auto abscissa = [](int k) { return 0.001 * k + 0.25; };
    const auto value = [](double m) { return m * m; };
    for (const bool withinRoom : {false, true}) {
        const long cacheAllocations = everyAllocationFailing([&] {
            AbscissaCache<double> cache;
            CacheRoom room;
            double unkept = 0;
            for (int k = 0; k < 300; ++k)
                retried([&]() -> double& {
                    const auto make = [&] { return value(abscissa(k)); };
                    return cache.get(abscissa(k), make, withinRoom ? &room : nullptr, unkept);
                });
            for (int k = 0; k < 300; ++k) {
                const double* v = cache.lookup(abscissa(k));
                ASSERT_NE(v, nullptr) << k;
                EXPECT_EQ(*v, value(abscissa(k))) << k;
            }
            EXPECT_EQ(cache.size(), 300u);
        });
        EXPECT_GT(cacheAllocations, 4) << withinRoom;
    }

    const double r = 1.5;
    const long besselAllocations = everyAllocationFailing([&] {
        RadialBesselCache cache;
        retried([&] {
            cache.keepRadii({r, 2.5}, 4096);
            return 0;
        });
        for (int pass = 0; pass < 2; ++pass)
            for (int k = 0; k < 700; ++k) {
                const double m = abscissa(k);
                const bool withJ2 = pass == 1 || k > 600;
                const RadialBesselCache::Values v = retried([&] { return cache.get(r, m, withJ2); });
                const bessel::J01 j = bessel::j0AndJ1(r * m);
                ASSERT_EQ(std::bit_cast<std::uint64_t>(v.J0), std::bit_cast<std::uint64_t>(j.J0)) << k;
                ASSERT_EQ(std::bit_cast<std::uint64_t>(v.J1), std::bit_cast<std::uint64_t>(j.J1)) << k;
                if (withJ2) {
                    ASSERT_EQ(v.J2, bessel::j2From(r * m, j.J0, j.J1)) << k;
                }
            }
    });
    EXPECT_GT(besselAllocations, 4);
}

TEST(AllocationFailure, TheLoadLoopGoesOnWithTheSameKernelsAfterAFailure) {
    // Every allocation of a run of two loads fails in turn, on one thread and on four: the load that
    // failed is computed again with the same kernels and kept integrals, and every load's rows are those
    // of a run without failure.
    const SolverInput in = runInput(2);
    const auto expected = loadRows(in, 1, false);
    for (const int threads : {1, 4}) {
        const long allocations = everyAllocationFailing([&] { EXPECT_EQ(loadRows(in, threads, true), expected); });
        EXPECT_GT(allocations, 10) << threads;
    }
}

TEST(AllocationFailure, AFailureOnAWorkerThreadEndsTheLoopWithBadAlloc) {
    // Without a retry every failure reaches the caller as std::bad_alloc, whichever thread met it (the
    // start of a thread included); a run that met none gives the rows of a run without failure.
    const SolverInput in = runInput(2);
    const auto expected = loadRows(in, 1, false);
    for (const int threads : {4, 16}) {
        int failures = 0;
        everyAllocationFailing([&] {
            try {
                EXPECT_EQ(loadRows(in, threads, false), expected);
            } catch (const std::bad_alloc&) {
                ++failures;
            }
        });
        EXPECT_GT(failures, 10) << threads;
    }
}

TEST(AllocationFailure, ALoopWhoseThreadCannotStartLeavesItsWorkToTheOthers) {
    // Every allocation of a loop of the shared threads failing in turn (the start of each thread among
    // them): every index and every row is worked once, or the loop ends with std::bad_alloc, never the
    // process; where a thread could not start the loop still ends with every item worked.
    constexpr std::size_t n = 600;
    std::vector<std::atomic<int>> worked(n);
    int incomplete = 0, goneOn = 0;
    const auto loop = [&](const std::function<void()>& run) {
        return everyAllocationFailing([&] {
            for (std::atomic<int>& w : worked) w = 0;
            try {
                run();
            } catch (const std::bad_alloc&) {
                return;
            }
            for (const std::atomic<int>& w : worked) incomplete += w.load() != 1;
            goneOn += failed.load();
        });
    };
    const long indexAllocations = loop([&] { forEachIndex(n, 6, [&](int, std::size_t j) { ++worked[j]; }); });
    long rowAllocations = 0;
    forEachRowRange(2, 2, [&](int part, std::size_t, std::size_t) {
        if (part != 1) return;
        // The kept threads are in use by this call: the calls below start threads of their own.
        rowAllocations = loop([&] {
            forEachRowRange(n, 6, [&](int, std::size_t begin, std::size_t end) {
                for (std::size_t j = begin; j < end; ++j) ++worked[j];
            });
        });
    });
    EXPECT_GT(indexAllocations, 5);
    EXPECT_GT(rowAllocations, 5);
    EXPECT_EQ(incomplete, 0);
    EXPECT_GE(goneOn, 10);
}

}  // namespace
