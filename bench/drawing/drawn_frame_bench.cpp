#include <benchmark/benchmark.h>

#include "interface/minimap/mini_map_controller.h"
#include "platform/drawing/camera.h"
#include "platform/host/offscreen_host.h"
#include "support/frame_times.h"
#include "support/full_town.h"
#include "support/scratch_directory.h"

namespace gridwright {
namespace {

constexpr int frames = 600;

enum class Sight { Still, Panning, WholeMap };

// A whole frame at 1280x720, run, drawn and saved as the window does it, where the town is
// thickest. Panning passes through there, and also pays for building the land that comes into view.
void DrawnFrame(benchmark::State& state, Sight sight) {
  const ScratchDirectory directory;
  FullTown town(directory.path, Durability::SurvivesPowerCut, static_cast<int>(state.range(0)));
  FullTown::Show(town.Thickest());
  if (sight == Sight::WholeMap) {
    town.player.Press("Open Map");
    town.player.Slide("Zoom", MiniMapController::farthestZoom);
  }
  const Vec3 step = sight == Sight::Panning ? Vec3(0.3F, 0, 0) : Vec3(0);
  SceneObject& camera = MainCamera().Object();
  camera.SetPosition(camera.Position() - step * (frames / 2.0F));
  OffscreenHost host;
  host.Draw();

  TimeFrames(state, [&] {
    camera.SetPosition(camera.Position() + step);
    town.NextFrame(host);
  });
  town.RequireLive();
}

void OfFullTown(benchmark::internal::Benchmark* drawn) {
  drawn->Arg(FullTown::fullSize)->Iterations(frames)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(DrawnFrame, Still, Sight::Still)->Arg(1)->Apply(OfFullTown);
BENCHMARK_CAPTURE(DrawnFrame, Panning, Sight::Panning)->Apply(OfFullTown);
BENCHMARK_CAPTURE(DrawnFrame, WholeMap, Sight::WholeMap)->Apply(OfFullTown);

}  // namespace
}  // namespace gridwright
