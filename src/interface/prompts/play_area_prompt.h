#pragma once

#include "platform/scene/component.h"

namespace gridwright {

// On a world canvas that tells the player, for three seconds, that a block is not theirs yet.
class PlayAreaPrompt final : public Component {
 public:
  void Start() override { HideImmediate(); }

  void ActivatePrompt(const SceneObject& block);
  void HideImmediate() const;

 private:
  RoutineHandle pendingHide;
};

}  // namespace gridwright
