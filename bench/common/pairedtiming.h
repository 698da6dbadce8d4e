// Paired timing of two implementations of one operation, or of one operation
// on two sizes: each benchmark iteration is one round that times a batch of
// calls of each side, the side that goes first alternating from round to
// round so that neither gains from a warm cache. The counters are the medians
// of the rounds: the CPU time per call of each side in microseconds and their
// ratio, with its least and greatest value.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The thread's CPU time in microseconds: on a shared machine it leaves out
// the time the thread waits for a processor.
inline double threadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The CPU time (user and system) of the child processes waited for so far,
// in microseconds.
inline double childrenCpuMicros() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  const auto micros = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec);
  };
  return micros(u.ru_utime) + micros(u.ru_stime);
}

// Runs the rounds of state with the clock given (microseconds); the counters
// are named firstName, secondName, "ratio" (first / second), "ratio_min" and
// "ratio_max".
template <class Clock, class First, class Second>
void pairedRoundsTimedBy(benchmark::State& state, Clock&& clock, int batch, const std::string& firstName,
                         const std::string& secondName, First&& runFirst, Second&& runSecond) {
  auto timed = [&](auto&& run) {
    const double start = clock();
    for (int i = 0; i < batch; ++i) benchmark::DoNotOptimize(run());
    return (clock() - start) / batch;
  };
  std::vector<double> firstTimes, secondTimes, ratios;
  bool firstFirst = true;
  for (auto _ : state) {
    double a, b;
    if (firstFirst) {
      a = timed(runFirst);
      b = timed(runSecond);
    } else {
      b = timed(runSecond);
      a = timed(runFirst);
    }
    firstFirst = !firstFirst;
    firstTimes.push_back(a);
    secondTimes.push_back(b);
    ratios.push_back(a / b);
  }
  state.counters[firstName] = median(firstTimes);
  state.counters[secondName] = median(secondTimes);
  state.counters["ratio"] = median(ratios);
  state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}

// Ours beside OpenSSL, timed by the thread's CPU time; the counters are named
// oursName, "openssl_us", "ratio", "ratio_min" and "ratio_max".
template <class Ours, class Theirs>
void pairedRounds(benchmark::State& state, int batch, const std::string& oursName, Ours&& runOurs, Theirs&& runTheirs) {
  pairedRoundsTimedBy(state, threadCpuMicros, batch, oursName, "openssl_us", runOurs, runTheirs);
}

}  // namespace bench
