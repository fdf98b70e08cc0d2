// The arguments the Bessel functions (bessel.h) are called with on one thread, for the benchmark's
// figures on the arguments of a real run (bench/solver_bench.cpp, section "bessel"). While a log is
// open on a thread, every call of j0AndJ1 and j2From on that thread is counted and one in `every` of
// their arguments kept; without one, a call only finds that no log is open.
#pragma once

#include <cstddef>
#include <vector>

namespace torvi::bessel {

class ArgumentLog {
public:
    // Opens the log on the calling thread (in place of any other open there, until this one closes).
    explicit ArgumentLog(std::size_t every = 1) : every_(every == 0 ? 1 : every), before_(openLog()) {
        openLog() = this;
    }
    ~ArgumentLog() { openLog() = before_; }
    ArgumentLog(const ArgumentLog&) = delete;
    ArgumentLog& operator=(const ArgumentLog&) = delete;

    const std::vector<double>& pairArguments() const { return pairs_; }  // of j0AndJ1
    const std::vector<double>& j2Arguments() const { return J2s_; }      // of j2From
    std::size_t pairCalls() const { return pairCalls_; }
    std::size_t j2Calls() const { return J2Calls_; }

    // The log open on the calling thread, or null.
    static ArgumentLog* open() { return openLog(); }

    void notePair(double x) { note(pairs_, pairCalls_, x); }
    void noteJ2(double x) { note(J2s_, J2Calls_, x); }

private:
    static ArgumentLog*& openLog() {
        static thread_local ArgumentLog* log = nullptr;
        return log;
    }
    void note(std::vector<double>& kept, std::size_t& calls, double x) {
        if (calls++ % every_ == 0) kept.push_back(x);
    }

    std::size_t every_;
    std::vector<double> pairs_, J2s_;
    std::size_t pairCalls_ = 0, J2Calls_ = 0;
    ArgumentLog* before_;
};

}  // namespace torvi::bessel
