#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/drawing/camera.h"
#include "platform/host/offscreen_host.h"
#include "playtest/player.h"

namespace gridwright {
namespace {

// A whole frame of the town at 1280x720, run and drawn, while the camera moves by `step` each
// frame. Moving also pays for building the land that comes into view.
void DrawnFrame(benchmark::State& state, Vec3 step) {
  using Clock = std::chrono::steady_clock;
  Player player(StarterTown());
  player.Wait(5);
  OffscreenHost host;
  host.Draw();

  SceneObject& camera = MainCamera().Object();
  std::vector<double> milliseconds;
  for ([[maybe_unused]] auto iteration : state) {
    const Clock::time_point start = Clock::now();
    camera.SetPosition(camera.Position() + step);
    player.NextFrame();
    host.Draw();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["worst_ms"] = milliseconds.back();
}

constexpr int frames = 300;

BENCHMARK_CAPTURE(DrawnFrame, Still, Vec3(0))->Iterations(frames)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, Panning, Vec3(0.6F, 0, 0.2F))
    ->Iterations(frames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridwright
