/*
 * Runs two routines side by side: one pulses the loading text, while the other waits for the
 * reload to finish and then takes the screen away. The second reads its counts from
 * SetBuildingsOnReloadGame.
 */
#include "flow/reload/loading_screen_manager.h"

#include "flow/reload/set_buildings_on_reload_game.h"
#include "flow/reload/text_pulse.h"
#include "interface/messages/dialogues_data.h"
#include "platform/controls/layout/canvas.h"
#include "platform/controls/widgets/image.h"
#include "platform/controls/widgets/label.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

constexpr double readingSeconds = 6;

}  // namespace

void LoadingScreenManager::Start() {
  Run(LoadingAnimation());
  Run(CoverUntilTheTownStands());
}

Routine LoadingScreenManager::CoverUntilTheTownStands() {
  co_await Until([] { return LiveProcessDataChecker::Get().isReloadProcessComplete; });
  // Read after the wait, because the reload sets both counts before it sets the flag.
  const auto& reload = Find<SetBuildingsOnReloadGame>();
  // An empty town has no progress to show, so the fade starts at once.
  if (reload.totalBuildingsToBuild > 0) {
    percentageSlider->fill = 1;
    co_await Seconds(1.5);
  }
  if (reload.unrebuiltCount > 0) {
    tipText->SetText(DialoguesData::Get().townNotRebuiltText);
    co_await Seconds(readingSeconds);
  }
  co_await FadeOut();
}

Routine LoadingScreenManager::LoadingAnimation() {
  for (TextPulse pulse;;) {
    pulse.Step(loadingText->colour.a);
    co_await Seconds(0.1);
  }
}

Routine LoadingScreenManager::FadeOut() {
  percentageSlider->Object().Parent().SetActive(false);
  // Ten steps of a tenth of a second, from 0.9 down to exactly 0, about one second in all.
  for (int tenths = 9; tenths >= 0; --tenths) {
    loadingScreenImage->alpha = static_cast<float>(tenths) / 10;
    co_await Seconds(0.1);
  }
  LogDebug("The town stands");
  Object().SetActive(false);
}

}  // namespace gridwright
