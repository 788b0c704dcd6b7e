#pragma once

#include "platform/scene/component.h"

namespace gridwright {

// On a first launch, lays out a warehouse and one broken-down supply chain that feeds an industry.
class DefaultBuildingInitiator final : public Component {
 public:
  // After the load, and before the first save and the tutorial, which must outlast the wipe.
  static constexpr int startOrder = 35;

  void Start() override;

  // The seven buildings have been placed, on this launch or an earlier one.
  bool buildingsAdded = false;

 private:
  Routine QuickStarter();
};

}  // namespace gridwright
