#pragma once

#include "platform/scene/component.h"
#include "state/economy/pay.h"

namespace gridwright {

class IndivWarehousePrefabParent;
class IndivWarehouseUpgradeButtons;
namespace ui {
class Label;
}

// The pay buttons of a stock panel. Each action is charged and done within the press, or refused
// with the player's choice left standing.
class IndivWarehouseUpgradeHandler final : public Component {
 public:
  void SetUp() override;

  // Moves the chosen amount from the player's own stock into the building.
  void AddToStockValue(Pay pay) const;
  // Buys the chosen capacity, or the next level, which closes the panel.
  void AddToCapacityValue(Pay pay) const;

  // Shows `label` while it counts down to 0. No action of the panel takes time at present.
  static Routine HandleTimer(Handle<ui::Label> label, int waitTime);

 private:
  IndivWarehousePrefabParent* panel = nullptr;
  IndivWarehouseUpgradeButtons* steppers = nullptr;
};

}  // namespace gridwright
