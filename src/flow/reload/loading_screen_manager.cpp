#include "flow/reload/loading_screen_manager.h"

#include "flow/reload/set_buildings_on_reload_game.h"
#include "platform/controls/layout/canvas.h"
#include "platform/controls/tweens.h"
#include "platform/controls/widgets/image.h"
#include "platform/controls/widgets/label.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {

void LoadingScreenManager::Start() {
  Run(LoadingAnimation());
  Run(CoverUntilTheTownStands());
}

Routine LoadingScreenManager::CoverUntilTheTownStands() {
  co_await Until([] { return LiveProcessDataChecker::Get().isReloadProcessComplete; });
  if (Find<SetBuildingsOnReloadGame>().totalBuildingsToBuild > 0) {
    percentageSlider->fill = 1;
    co_await Seconds(1.5);
  }
  co_await FadeOut();
}

Routine LoadingScreenManager::LoadingAnimation() {
  constexpr float stride = 0.15F;
  float step = -stride;
  for (;;) {
    float& alpha = loadingText->colour.a;
    if (alpha >= 1) step = -stride;
    if (alpha <= 0.25F) step = stride;
    alpha = std::min(alpha + step, 1.0F);
    co_await Seconds(0.1);
  }
}

Routine LoadingScreenManager::FadeOut() {
  percentageSlider->Object().Parent().SetActive(false);
  co_await ui::FadeTo(*loadingScreenImage, 0, 1, Ease::Linear).Finished();
  Object().SetActive(false);
}

}  // namespace gridwright
