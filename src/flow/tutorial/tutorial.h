#pragma once

#include "flow/tutorial/progress.h"
#include "platform/scene/component.h"

namespace gridwright {

class Guide;

// Gives the first-run tutorial and after it the mid-game lesson, each from the step at which it was
// left. It sits beside the Guide.
class Tutorial final : public Component {
 public:
  static constexpr int startOrder = 60;

  void Start() override;
  void OnDisable() override;

  // Kept from the launch on, since a player may collect before being told to.
  bool rewButtonClicked = false;

 private:
  Routine Teach();
  Routine TutorialProcedure(TutorialProgress saved);
  Routine Greet(TutorialProgress saved);
  Routine InGameTutorial(MidGameTutorialProgress saved);
  void WatchForReward();

  Guide* guide = nullptr;
};

}  // namespace gridwright
