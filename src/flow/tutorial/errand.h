#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/handle.h"
#include "state/blocks/grid_coordinate.h"
#include "state/buildings/building_type.h"

namespace gridwright {

class SceneObject;

// What the player has to do next. Every errand passes through its own moves in this order.
enum class Move {
  Hold,    // Nothing yet: a van is out, or the block is busy with something else.
  Detour,  // Something else has to be seen to first.
  OpenMenu,
  Choose,
  Tap,
  Actions,
  Shop,
  Order,  // Repair or Upgrade, in the action menu.
  Slide,
  Collect,
  AddMore,
  Pay,
  PickWarehouse,
  Wait,  // The job is under way.
  Done,
  Impossible,  // Or no longer called for.
};

struct Advice {
  Move move = Move::Hold;
  // The control to use, or the row of controls to choose from.
  Handle<SceneObject> control;
  // The block to point at. It is the one to tap unless there is a control as well.
  std::optional<GridCoordinate> cell;
  // Why a detour is needed, if that takes saying.
  std::string_view reason;
};

// Something that the player is asked to get done. Its advice is read off the town and the screen
// each time, so it holds whatever the player has opened, closed or done ahead of being asked.
struct Errand {
  bool IsAt(Move move) const { return advise().move == move; }
  bool IsDone() const { return IsAt(Move::Done); }
  bool IsPending() const { return advise().move < Move::Done; }

  std::function<Advice()> advise;
};

namespace errands {

// What the lessons have the player put into a warehouse or a power station.
inline constexpr int delivery = 50;

inline constexpr std::string_view repairHint =
    "Repair all the buildings as you repaired the Power Station earlier";

Errand Repair(GridCoordinate cell);
Errand ClearTrees(GridCoordinate cell);
Errand Build(BuildingType type, GridCoordinate cell);
// Whichever consumer building the player likes.
Errand BuildConsumer(GridCoordinate cell);
// Until it holds a delivery.
Errand Stock(GridCoordinate warehouse);
// Until it holds any coal: it begins to burn a delivery the moment that arrives.
Errand Fuel(GridCoordinate powerStation);
// Waits for a reward, with detours for whatever keeps the consumer dark. The caller says when one
// has been collected: that leaves no trace in the town.
Errand CollectReward(GridCoordinate consumer, GridCoordinate powerStation,
                     std::function<bool()> isCollected);
// Done once the power level differs from what it is at this call.
Errand RaisePowerLevel(GridCoordinate powerStation);
// To level 2 or above. There is no call for it while the power station is not overloaded.
Errand Upgrade(GridCoordinate powerStation);

}  // namespace errands
}  // namespace gridwright
