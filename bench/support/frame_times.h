#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <vector>

namespace gridwright {

// Milliseconds of processor time that all the threads of the process have taken, the software
// renderer's own included, or with CLOCK_THREAD_CPUTIME_ID this thread alone.
inline double ProcessMilliseconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs `frame` once for each iteration, and reports how long the frames took by the wall clock.
// On a busy machine processor times compare better: that of all threads, `process_cpu_ms`, and
// that of the thread that runs the game and hands the picture to the driver, `main_cpu_ms`.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  times.reserve(state.max_iterations);
  const double cpuBefore = ProcessMilliseconds();
  const double mainBefore = ProcessMilliseconds(CLOCK_THREAD_CPUTIME_ID);
  for ([[maybe_unused]] auto iteration : state) {
    const Clock::time_point start = Clock::now();
    frame();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  state.counters["process_cpu_ms"] = (ProcessMilliseconds() - cpuBefore) / double(times.size());
  state.counters["main_cpu_ms"] =
      (ProcessMilliseconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore) / double(times.size());
  std::ranges::sort(times);
  state.counters["mean_ms"] = std::reduce(times.begin(), times.end()) / double(times.size());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99.9_ms"] = times[times.size() * 999 / 1000];
  state.counters["worst_ms"] = times.back();
}

}  // namespace gridwright
