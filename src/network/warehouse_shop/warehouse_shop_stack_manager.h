#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace gridwright {

class IndividualWareHousePowerstationStatus;

// The warehouse shop's list: one entry for each warehouse, in the order of their chains. It is
// filled when the shop opens, and follows the town for as long as the shop stays open.
class WarehouseShopStackManager final : public Component {
 public:
  static constexpr int startOrder = 100;

  void SetUp() override;

  void GetAllWarehouSeAndSetInStack();

  Handle<SceneObject> listPanel;
  Handle<SceneObject> emptyNotice;
  Template wareHouseStackPrefab;

 private:
  Routine FollowTheTown();

  std::vector<Handle<IndividualWareHousePowerstationStatus>> listOfAllWareHouseGameObjects;
  RoutineHandle following;
};

}  // namespace gridwright
