#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <vector>

namespace gridwright {

// Milliseconds of processor time that all the threads of the process have taken, the software
// renderer's own included.
inline double ProcessMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs `frame` once for each iteration, and reports how long the frames took by the wall clock.
// On a busy machine the processor time of all threads, `process_cpu_ms`, compares better.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  times.reserve(state.max_iterations);
  const double cpuBefore = ProcessMilliseconds();
  for ([[maybe_unused]] auto iteration : state) {
    const Clock::time_point start = Clock::now();
    frame();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  state.counters["process_cpu_ms"] = (ProcessMilliseconds() - cpuBefore) / double(times.size());
  std::ranges::sort(times);
  state.counters["mean_ms"] = std::reduce(times.begin(), times.end()) / double(times.size());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99.9_ms"] = times[times.size() * 999 / 1000];
  state.counters["worst_ms"] = times.back();
}

}  // namespace gridwright
