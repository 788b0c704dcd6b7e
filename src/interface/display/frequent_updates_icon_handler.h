#pragma once

#include <map>

#include "platform/scene/component.h"
#include "state/economy/resource.h"

namespace gridwright {

// Beside the LiveUpdateCanvas: briefly enlarges the icon of a balance that has changed.
class FrequentUpdatesIconHandler final : public Component {
 public:
  void SetUp() override;

  // Does nothing for the workers, or while the icon is still pulsing.
  void FireHighlighterCoroutine(Resource caller);

 private:
  std::map<Resource, RoutineHandle> pulses;
};

}  // namespace gridwright
