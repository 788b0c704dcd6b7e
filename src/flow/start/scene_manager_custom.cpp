/*
 * Shows the logo and then the title between fades, keeps the no-internet notice up to date at each
 * late tick, and loads the game scene on request. The load runs as a routine of this object, which
 * SetUp has made to outlast the scene.
 */
#include "flow/start/scene_manager_custom.h"

#include <algorithm>

#include "flow/reload/text_pulse.h"
#include "flow/start/ref_loading_screen.h"
#include "interface/settings/player_name.h"
#include "platform/controls/tweens.h"
#include "platform/controls/widgets/image.h"
#include "platform/controls/widgets/label.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/services/reachability.h"

namespace gridwright {

void SceneManagerCustom::SetUp() {
  Object().SurviveSceneChange();
  usernameScreen->SetActive(PlayerName().empty());
}

void SceneManagerCustom::Start() { Run(Process()); }

void SceneManagerCustom::LateTick() { noInternetPrompt->SetActive(!IsNetworkAvailable()); }

bool SceneManagerCustom::IsNetworkAvailable() { return Reachability::Get().IsReachable(); }

void SceneManagerCustom::LoadGame() {
  SceneObject& loadingScreen = Find<RefLoadingScreen>().Object();
  Run(LoadInBackground(loadingScreen));
  loadingScreen.SetActive(true);
}

Routine SceneManagerCustom::Process() const {
  FadeOUT();
  co_await Seconds(3);
  FadeIN();
  co_await Seconds(2);
  // FadeIN began two seconds ago and its tint takes one, so the image is opaque by now and hides
  // the change from logo to title.
  gameLogoScreen->SetActive(false);
  if (titleScreen) titleScreen->SetActive(true);
  LogDebug("The logo has gone");
  FadeOUT();
}

void SceneManagerCustom::FadeTo(float alpha) const {
  ui::TintTo(*fadeInOutImage, fadeInOutImage->colour.WithAlpha(alpha), 1, Ease::Linear);
}

Routine SceneManagerCustom::LoadInBackground(Handle<SceneObject> loadingScreen) const {
  SceneLoader& loader = SceneLoader::Get();
  // Set before the load begins, so that the new scene cannot take over while the label is still
  // pulsing.
  loader.allowActivation = false;
  loader.LoadInBackground(gameScene());
  const Handle<ui::Label> text = loadingScreen->TryBelow<ui::Label>(Among::All);
  // At 60 frames a second a step lasts 50/60, about 0.83 seconds; at 10 frames it would be 5 and
  // is cut to 1.
  for (TextPulse pulse; loader.Progress() < 0.9F;) {
    if (text) pulse.Step(text->colour.a);
    // One slow frame must not hold a finished load back for many seconds.
    co_await Seconds(std::min(50 * Clock::Get().FrameTime(), 1.0F));
  }
  loader.allowActivation = true;
}

}  // namespace gridwright
