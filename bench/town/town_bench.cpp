#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/clock.h"
#include "platform/host/offscreen_host.h"
#include "support/frame_times.h"
#include "support/full_town.h"
#include "support/scratch_directory.h"

namespace gridwright {
namespace {

constexpr int framesPerMinute = 60 * 60;

enum class Town { JustBuilt, Reloaded };

// A frame without drawing, with its saves flushed to the disk as in the game. After a reload nearly
// all buildings wear in the same frame.
void TownFrame(benchmark::State& state, Town since) {
  const ScratchDirectory directory;
  FullTown town(directory.path, Durability::SurvivesPowerCut, static_cast<int>(state.range(0)));
  if (since == Town::Reloaded) town.Reload();
  TimeFrames(state, [&] { town.NextFrame(); });
  town.RequireLive();
}

// The work from opening the saves until the town stands. In a window the loading screen paces it.
void LoadTown(benchmark::State& state) {
  const ScratchDirectory directory;
  FullTown town(directory.path, Durability::SurvivesPowerCut);
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    town.player.Quit();
    state.ResumeTiming();
    town.player.Launch();
  }
  state.counters["loading_screen_s"] = Clock::Get().Now();
}

double HeapKibibytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

// What the heap holds after two game hours, beyond what it held at their start. A picture is drawn
// every five seconds, so the renderer's stores count too.
void StandingTown(benchmark::State& state) {
  const ScratchDirectory directory;
  FullTown town(directory.path, Durability::SurvivesKill);
  OffscreenHost host;
  FullTown::Show(town.Thickest());
  // Returns what the heap held at the middle picture by size. The software renderer's buffers come
  // and go by megabytes, and so do the kept pictures of the town while what they show changes: a
  // few pictures of an hour hold some 10 MiB less than the rest.
  const auto play = [&](int minutes) {
    std::vector<double> held;
    for (int picture = 0; picture < minutes * 12; ++picture) {
      town.Wait(5);
      host.Draw();
      held.push_back(HeapKibibytes());
    }
    std::ranges::nth_element(held, held.begin() + static_cast<std::ptrdiff_t>(held.size() / 2));
    return held[held.size() / 2];
  };
  play(60);  // Until the frame-rate log is full.
  const double before = play(10);
  for ([[maybe_unused]] auto iteration : state) play(120);
  state.counters["heap_KiB"] = before;
  state.counters["growth_KiB"] = play(10) - before;
  town.RequireLive();
}

void BothSizes(benchmark::internal::Benchmark* frames) {
  frames->Arg(FullTown::fullSize / 10)->Arg(FullTown::fullSize);
  frames->Iterations(5L * framesPerMinute)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(TownFrame, JustBuilt, Town::JustBuilt)->Apply(BothSizes);
BENCHMARK_CAPTURE(TownFrame, Reloaded, Town::Reloaded)->Apply(BothSizes);
BENCHMARK(LoadTown)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(StandingTown)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gridwright
