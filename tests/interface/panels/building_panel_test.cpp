/*
 * Checks a building's panel against the town behind it. Changes are made to the station or the
 * power level, then read back from the open panel's labels. Only one panel may be open, and an
 * idle one withdraws by itself.
 */
#include "interface/panels/building_panel.h"

#include "platform/controls/widgets/label.h"
#include "support/network_town.h"

namespace gridwright {
namespace {

using BuildingPanel = NetworkTown;

bool IsOpen(const BuildingCanvasDataSetter& panel) {
  return panel.Object().Get<AnimControllerBuildingCanvas>().IsOpen();
}

TEST_F(BuildingPanel, FollowsTheStockAndTheSlider) {
  const auto& panel = player.OpenPanel(station);
  // The expected 42 rests on a starting stock of 100: 100 - 58.
  Player::StockAt(station).SubFromCurrentStockProperty(58);
  EXPECT_EQ(panel.currentStockTextUI->Text(), "42");

  player.SetPowerLevel(station, 3);
  EXPECT_EQ(panel.myCurrentPowerGenerationCapacity->Text(),
            std::to_string(3 * tuning.Of(BuildingType::PowerStationL1).initialGenerationCapacity));
}

TEST_F(BuildingPanel, OneIsOpenAtATimeAndRetractsOutOfTheFingersReach) {
  const auto& first = player.OpenPanel({0, 2});
  const auto& second = player.OpenPanel(station);
  EXPECT_FALSE(IsOpen(first));

  player.Wait(7);
  EXPECT_TRUE(IsOpen(second));
  // Open at 7 seconds, out of reach by 8.5.
  player.Wait(1.5);
  EXPECT_EQ(Player::PressableButton("Actions"), nullptr);

  player.OpenPanel(station);
  EXPECT_NE(Player::PressableButton("Actions"), nullptr);
}

}  // namespace
}  // namespace gridwright
