#include "platform/host/window_host.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/core/application.h"
#include "platform/drawing/screenshots.h"
#include "platform/host/mixer.h"
#include "platform/host/renderer.h"
#include "platform/host/smtp.h"
#include "platform/host/window_input.h"
#include "platform/services/reachability.h"

namespace gridwright {
namespace {

// Not every display waits for its refresh, and some refresh faster than the game is made for.
class FramePacer {
 public:
  // Waits for the next frame's turn, and returns the seconds since the last one's.
  double Wait() {
    std::this_thread::sleep_until(due);
    const Time now = std::chrono::steady_clock::now();
    due = std::max(due + std::chrono::duration_cast<Time::duration>(shortest), now);
    return std::min<Span>(now - std::exchange(last, now), longest).count();
  }

 private:
  using Time = std::chrono::steady_clock::time_point;
  using Span = std::chrono::duration<double>;

  static constexpr Span shortest{Runtime::frameSeconds};
  // After a stall the game goes on from where it stood, without a leap.
  static constexpr Span longest{1.0 / 3};

  Time last = std::chrono::steady_clock::now();
  Time due = last;
};

}  // namespace

Ending PlayInWindow(Window& window, const LaunchOptions& options, SceneRecipe firstScene) {
  Renderer renderer({options.screenWidth, options.screenHeight});
  Mixer mixer;
  WindowInput input(window);

  Runtime runtime(options);
  Audio::Get().Connect(mixer);
  Reachability::Get().probe = HasNetworkConnection;
  Screenshots::Get().Connect([&renderer] { return EncodePng(renderer.Draw().Read()); });
  Mail::Get().Connect(SendBySmtp);
  SceneLoader::Get().LoadNow(std::move(firstScene));

  for (FramePacer pacer; !Application::Get().wantsRelaunch;) {
    const double seconds = pacer.Wait();
    if (Application::Get().wantsQuit || !input.Poll()) return Ending::Closed;
    runtime.RunFrameUnsaved(seconds);
    window.Present(renderer.Draw([&runtime] { runtime.SaveFrame(); }));
  }
  return Ending::Relaunch;
}

}  // namespace gridwright
