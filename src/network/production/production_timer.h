#pragma once

#include "platform/scene/component.h"
#include "state/buildings/building_type.h"

namespace gridwright {

namespace ui {
class Button;
class Label;
}  // namespace ui

// A plain countdown with a reward, for a hotel, an amusement park or a mine. It needs no power and
// starts only when called. No building carries one at present: ConsumerProcessesHandler runs the
// production in play.
class ProductionTimer : public Component {
 public:
  void SetUp() override;

  // Counts down. At 0 a mine adds its coal, and the others offer their money.
  void RunProcessSlow();
  // Ends the countdown. Only a park then offers its reward.
  void RunProcessFast();
  void AddToBank(int level) const;

  // Seconds and reward for each level of the building.
  int waitTime = 10;
  int baseValue = 100;
  Handle<ui::Label> timerText;
  // None on a mine.
  Handle<ui::Button> collectRewardButton;

 protected:
  explicit ProductionTimer(BuildingFamily kind) : kind(kind) {}

 private:
  Routine CountDown();
  void ShowCollectButton(bool isShown) const;

  BuildingFamily kind;
  // 0 on a building of another kind.
  int myBuildingLevel = 0;
  RoutineHandle countdown;
};

template <BuildingFamily Kind>
class ProductionTimerOf final : public ProductionTimer {
 public:
  ProductionTimerOf() : ProductionTimer(Kind) {}
};

using HotelProcesses = ProductionTimerOf<BuildingFamily::Hotel>;
using AmusementParkProcesses = ProductionTimerOf<BuildingFamily::AmusementPark>;
using MineProcesses = ProductionTimerOf<BuildingFamily::Mine>;

}  // namespace gridwright
