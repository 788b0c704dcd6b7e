/*
 * Shows one notice over a backdrop in the opening colour, with a button as the only control. The
 * recipe carries the AddNotice function, which builds the scene from the root it is given.
 */
#include "scenes/start/failed_relaunch_scene.h"

#include "platform/core/application.h"
#include "scenes/kit/kit.h"
#include "scenes/start/start_scene.h"

namespace gridwright {
namespace {

void AddNotice(SceneObject& root) {
  auto& canvas = kit::ScreenCanvas(root, "Notice Canvas");
  kit::Backdrop(canvas).Object().Get<ui::Image>().colour = OpeningColour();
  auto window = kit::Window(canvas, "Notice", "Restart Needed", ui::Centre(0, 0, 960, 420));
  kit::Label(window.content, "Text",
             "Your progress has been reset, but the game could not restart itself. "
             "Please start it again.",
             ui::Fill({0, 0, 0, 116}));
  // Only raises a flag on the application; nothing is torn down inside the click handler.
  kit::TextButton(window.content, "Quit", "Quit", ui::Bottom(0, 0, 320, 100), kit::Tone::Main)
      .OnClick.Subscribe([] { Application::Get().wantsQuit = true; });
}

}  // namespace

SceneRecipe FailedRelaunchScene() { return {"Failed Relaunch", {AddNotice}}; }

}  // namespace gridwright
