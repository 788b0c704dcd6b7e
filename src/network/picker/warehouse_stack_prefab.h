#pragma once

#include "network/routes/path_finder.h"
#include "platform/core/colour.h"
#include "platform/scene/component.h"

namespace gridwright {

class IndividualWareHousePowerstationStatus;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// One warehouse in the picker's list. Its object is named like the warehouse's block.
class WarehouseStackPrefab final : public Component {
 public:
  // Shows the warehouse and decides, once, whether it can be chosen. Only the lamp keeps following.
  void Fill(IndividualWareHousePowerstationStatus& warehouse, Route routeFromSite,
            int requiredStock);
  void HighlighterImageHandler(bool highlightOrNot) const;

  Handle<IndividualWareHousePowerstationStatus> individualWareHouseStatus;
  // From the site to the warehouse.
  Route route;
  // It is free, holds enough, and a road leads to it.
  bool isStocked = false;

  Handle<ui::Button> thisButton;
  Handle<ui::Image> highlighterImage;
  Handle<ui::Image> busyStatusImage;
  Handle<ui::Label> nameLabel;
  Handle<ui::Label> distanceLabel;
  Handle<ui::Label> stockLabel;
  Handle<ui::Label> capacityLabel;
  Colour busyColour;
  Colour freeColour;

 private:
  void SetStackBusyStatus();
};

}  // namespace gridwright
