/*
 * Sets up a launch from its options and drives the other systems through each frame in a fixed
 * order: clock, scene loading, input, ticks, routines, tweens, late ticks, destruction. Saving is
 * a separate step after that.
 */
#include "platform/runtime.h"

#include <charconv>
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

void LaunchOptions::SetScreenSize(std::string_view text) {
  const auto side = [text](std::string_view digits) {
    int pixels = 0;
    const char* const end = std::to_address(digits.end());
    // The number must fill the whole text. Empty or overflowing digits also reach `end`, but leave
    // `pixels` at 0, which the range check rejects.
    const bool isNumber = std::from_chars(std::to_address(digits.begin()), end, pixels).ptr == end;
    if (!isNumber || pixels < 240 || pixels > 8192) {
      throw FatalError("the size must be WxH with both sides from 240 to 8192, not \"" +
                       std::string(text) + '"');
    }
    return pixels;
  };
  const std::size_t cross = text.find('x');
  // Without an 'x' the whole text is taken as the width, and the empty height then throws.
  screenWidth = side(text.substr(0, cross));
  screenHeight = side(cross == std::string_view::npos ? "" : text.substr(cross + 1));
}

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
  RunFrameUnsaved(realSeconds);
  SaveFrame();
}

void Runtime::RunFrameUnsaved(double realSeconds) {
  isInsideFrame = true;
  Scene& scene = Scene::Get();
  Clock::Get().Advance(realSeconds);
  SceneLoader::Get().Advance();
  scene.StartNewComponents();

  Touchscreen::Get().Deliver();
  // Components that input brought up get their Start before this frame's Tick.
  scene.StartNewComponents();

  scene.Tick();
  Scheduler::Get().WakeDue();
  Tweens::Get().Advance(Clock::Get().FrameTime());
  scene.StartNewComponents();

  scene.LateTick();
  Scheduler::Get().WakeAtFrameEnd();
  scene.DestroyDoomed();
  // Not reached when something throws, which is how the destructor knows that the frame was cut
  // short.
  isInsideFrame = false;
}

void Runtime::SaveFrame() { Storage::Get().EndFrame(); }

void Runtime::RunFor(double seconds) {
  // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1.
  for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) RunFrame();
}

}  // namespace gridwright
