#pragma once

#include "platform/scene/component.h"

namespace gridwright {

// Beside the Wire of every span. The span keeps its own colour until current first reaches it, then
// flickers yellow and green while it flows, and is red once it has stopped.
class CurrentFlow final : public Component {
 public:
  void StartCurrentFlow();
  void StopCurrentFlow();

  bool IsFlowing() const { return currentFlow; }

 private:
  Routine AnimateCurrentFlowGlow();

  RoutineHandle glow;
  bool hasGlowed = false;
  bool currentFlow = false;
};

}  // namespace gridwright
