#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace gridwright {

// Runs `frame` once for each iteration, and reports how long the frames took by the wall clock.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  times.reserve(state.max_iterations);
  for ([[maybe_unused]] auto iteration : state) {
    const Clock::time_point start = Clock::now();
    frame();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(times);
  state.counters["mean_ms"] = std::reduce(times.begin(), times.end()) / double(times.size());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99.9_ms"] = times[times.size() * 999 / 1000];
  state.counters["worst_ms"] = times.back();
}

}  // namespace gridwright
