// Paired timing of two implementations of one operation: each benchmark
// iteration is one round that times a batch of calls of each side, the side
// that goes first alternating from round to round so that neither gains from
// a warm cache. The counters are the medians of the rounds: the CPU time per
// call of each side in microseconds and their ratio, with its least and
// greatest value.
#pragma once

#include <benchmark/benchmark.h>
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

// Runs the rounds of state; the counters are named oursName, "openssl_us",
// "ratio", "ratio_min" and "ratio_max".
template <class Ours, class Theirs>
void pairedRounds(benchmark::State& state, int batch, const std::string& oursName, Ours&& runOurs, Theirs&& runTheirs) {
  auto timed = [batch](auto&& run) {
    const double start = threadCpuMicros();
    for (int i = 0; i < batch; ++i) benchmark::DoNotOptimize(run());
    return (threadCpuMicros() - start) / batch;
  };
  std::vector<double> oursTimes, theirsTimes, ratios;
  bool oursFirst = true;
  for (auto _ : state) {
    double a, b;
    if (oursFirst) {
      a = timed(runOurs);
      b = timed(runTheirs);
    } else {
      b = timed(runTheirs);
      a = timed(runOurs);
    }
    oursFirst = !oursFirst;
    oursTimes.push_back(a);
    theirsTimes.push_back(b);
    ratios.push_back(a / b);
  }
  state.counters[oursName] = median(oursTimes);
  state.counters["openssl_us"] = median(theirsTimes);
  state.counters["ratio"] = median(ratios);
  state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}

}  // namespace bench
