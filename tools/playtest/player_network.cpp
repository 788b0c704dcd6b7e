/*
 * Works the panels of standing buildings: opens them, sets a power level, and collects or skips a
 * consumer's production. Panels and network parts are found below the block's slot, so a cell is
 * the only address a caller needs. Collect and Skip bring the block into view with LookAt, wait
 * until production is in the state that the button needs, and then press.
 */
#include "interface/panels/building_panel.h"
#include "interface/panels/consumer_panel.h"
#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "network/production/consumer_processes_handler.h"
#include "platform/controls/widgets/button.h"
#include "playtest/player.h"
#include "state/buildings/building_data.h"

namespace gridwright {
namespace {

const ConsumerDisplayDataSetter& ConsumerPanelAt(GridCoordinate cell) {
  return Player::BlockAt(cell).Slot().GetBelow<ConsumerDisplayDataSetter>();
}

}  // namespace

BuildingCanvasDataSetter& Player::OpenPanel(GridCoordinate cell) {
  auto& panel = BlockAt(cell).Slot().GetBelow<BuildingCanvasDataSetter>();
  // The animation is looked up before the tap, and IsOpen is then polled on that same object until
  // the panel has slid in.
  const auto& slide = panel.Object().Get<AnimControllerBuildingCanvas>();
  TapFreeBlock(cell);
  WaitUntil([&] { return slide.IsOpen(); }, "the information panel of " + BlockName(cell), 2);
  return panel;
}

void Player::SetPowerLevel(GridCoordinate powerStation, int level) {
  OpenPanel(powerStation);
  Slide("Power Level", level);
}

int Player::Collect(GridCoordinate consumer) {
  const ConsumerProcessesHandler& production = ProductionAt(consumer);
  LookAt(consumer);
  WaitUntil([&] { return production.IsRewardGenerated(); }, "a reward on " + BlockName(consumer));
  Press(*ConsumerPanelAt(consumer).collectRewardButton);
  // The press only starts the banking; the reward flag going down is the sign that it is done.
  // Without this wait the amount below could be read too early.
  WaitUntil([&] { return !production.IsRewardGenerated(); }, "the reward to be banked", 2);
  // The prompt is closed here if it has come up, so that it does not stay over the controls for
  // the caller's next press.
  CloseRankPrompt();
  return ConsumerPanelAt(consumer).RewardAmount();
}

void Player::Skip(GridCoordinate consumer) {
  const ConsumerProcessesHandler& production = ProductionAt(consumer);
  LookAt(consumer);
  // Skipping needs a running cycle, so between two cycles this waits for the next one to begin.
  WaitUntil([&] { return production.IsCycleRunning(); }, "a cycle on " + BlockName(consumer));
  Press(*ConsumerPanelAt(consumer).skButton);
}

void Player::CloseRankPrompt() {
  if (CanPress("Close Rank Prompt")) Press("Close Rank Prompt");
}

HealthBuilding& Player::HealthAt(GridCoordinate cell) {
  return BlockAt(cell).Slot().GetBelow<HealthBuilding>();
}

PowerStationWorking& Player::PowerStationAt(GridCoordinate cell) {
  return BlockAt(cell).Slot().GetBelow<PowerStationWorking>();
}

ConsumerProcessesHandler& Player::ProductionAt(GridCoordinate cell) {
  return BlockAt(cell).Slot().GetBelow<ConsumerProcessesHandler>();
}

}  // namespace gridwright
