#include "platform/runtime.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/input/touchscreen.h"
#include "platform/routines/scheduler.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/storage.h"
#include "platform/tween/tween.h"

namespace gridwright {

Runtime::Runtime(const LaunchOptions& options) {
  Screen& screen = Screen::Get();
  screen.width = options.screenWidth;
  screen.height = options.screenHeight;
  screen.safeMax = screen.Size();
  Random::Get().Seed(options.seed);
  if (options.openFiles) {
    Storage::Get().Open(options.openFiles());
  } else if (!options.dataDirectory.empty()) {
    Storage::Get().Open(OpenDiskFiles(options.dataDirectory, options.durability));
  }
}

Runtime::~Runtime() {
  // What a frame that ended in a fatal error wrote is only half of a change.
  if (!isInsideFrame) Storage::Get().Close();
  Scene::Get().Clear();
}

void Runtime::RunFrame(double realSeconds) {
  isInsideFrame = true;
  Scene& scene = Scene::Get();
  Clock::Get().Advance(realSeconds);
  SceneLoader::Get().Advance();
  scene.StartNewComponents();

  Touchscreen::Get().Deliver();
  scene.StartNewComponents();

  scene.Tick();
  Scheduler::Get().WakeDue();
  Tweens::Get().Advance(Clock::Get().FrameTime());
  scene.StartNewComponents();

  scene.LateTick();
  Scheduler::Get().WakeAtFrameEnd();
  scene.DestroyDoomed();
  Storage::Get().EndFrame();
  isInsideFrame = false;
}

void Runtime::RunFor(double seconds) {
  for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) RunFrame();
}

}  // namespace gridwright
