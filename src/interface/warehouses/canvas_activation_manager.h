#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace gridwright {

class IndividualWareHousePowerstationStatus;
namespace ui {
class Canvas;
}

// Makes room for the warehouse shop while it is open.
class CanvasActivationManager final : public Component {
 public:
  void SetUp() override;

  void OpenShopAndCloseOtherCanvas() const;
  void CloseShopAndOpenOtherCanvas() const;

  // The build menu, and the display of rank and balances.
  std::vector<Handle<ui::Canvas>> nonShopCanvases;

 private:
  void SetNonShopCanvasElementsActiveStatus(bool on) const;
};

struct NonSelectorUIButtons {
  // Shows or hides the shop with that warehouse selected, and leaves the display as it is.
  static void ActivateWareHouseShopPanelButton(
      bool isActive, IndividualWareHousePowerstationStatus& selectedWarehouse);
};

}  // namespace gridwright
