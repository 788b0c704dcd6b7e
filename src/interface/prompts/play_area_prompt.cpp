/*
 * Moves its canvas over a block, keeping its own height, and shows it for three seconds.
 */
#include "interface/prompts/play_area_prompt.h"

#include "platform/controls/layout/canvas.h"

namespace gridwright {

void PlayAreaPrompt::ActivatePrompt(const SceneObject& block) {
  Object().Get<ui::Canvas>().SetEnabled(true);
  Object().SetPosition({block.Position().x, Object().Position().y, block.Position().z});
  // Without this, an earlier call's timer would cut the new prompt short.
  pendingHide.Stop();
  pendingHide = After(3, [this] { HideImmediate(); });
}

void PlayAreaPrompt::HideImmediate() const { Object().Get<ui::Canvas>().SetEnabled(false); }

}  // namespace gridwright
