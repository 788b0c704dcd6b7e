/*
 * Drives the build menu through a simulated player and reads the chosen building type back from
 * ObjectSelectors. One test covers choosing, unchoosing and the timed retraction of a panel; the
 * other shows which finished build clears a choice and which leaves it alone.
 */
#include <gtest/gtest.h>

#include "construction/menu/object_selectors.h"
#include "network/stock/stock_holder.h"
#include "support/town.h"

namespace gridwright {
namespace {

using enum BuildingType;

BuildingType Choice() { return Find<ObjectSelectors>().SelectedBuilding(); }

TEST(BuildMenu, ASecondPressUnchoosesAndAPanelLeftAloneRetracts) {
  Player player(StarterTown());
  player.Press("Consumers");
  player.Wait(0.5);
  player.RequireTidyScreen();
  EXPECT_FALSE(player.CanPress("Network"));
  player.Press("Hotel");
  player.Press("Mine");
  EXPECT_EQ(Choice(), ConsumerMineL1);
  player.Press("Mine");
  EXPECT_EQ(Choice(), Null);

  // The press at 7 seconds starts the idle time again: the panel is still open 7.5 seconds after
  // it and gone after 8.5, while the choice stays.
  player.Wait(7);
  player.Press("Hotel");
  player.Wait(7.5);
  EXPECT_TRUE(player.CanPress("Hotel"));
  player.Wait(1);
  EXPECT_FALSE(player.CanPress("Hotel"));
  EXPECT_EQ(Choice(), ConsumerHotelL1);

  player.Press("Network");
  player.Wait(0.5);
  player.RequireTidyScreen();
}

TEST(BuildMenu, ABuildingUsesUpItsOwnChoiceButNotANewerOne) {
  Player player(StarterTown());
  Player::StockAt({0, 2}).AddToCurrentStockProperty(20);
  player.Build(PowerLineL1, {2, -1}, Pay::Keys);
  EXPECT_EQ(Choice(), Null);

  // The line is only ordered here, so it arrives when the hotel is already chosen.
  player.Order(PowerLineL1, {3, -1}, Pay::Money);
  player.Choose(ConsumerHotelL1);
  player.Tap({3, 0});
  player.WaitUntilVansAreHome();
  EXPECT_EQ(Player::BuildingAt({3, -1}), PowerLineL1);
  EXPECT_EQ(Player::BuildingAt({3, 0}), Null);
  EXPECT_EQ(Choice(), ConsumerHotelL1);
}

}  // namespace
}  // namespace gridwright
