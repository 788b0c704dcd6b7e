/*
 * Works the stock panel of a single building through its buttons: moving goods in, adding capacity
 * and buying the next level. Amounts are first chosen with the steppers and take effect at a pay
 * button, which checks goods, money and whether the warehouse is busy. Choosing the next level
 * changes what the capacity pay button buys. Several tests relaunch the game before they look, so
 * that they judge the saved state.
 */
#include "construction/removal/delete_building_handler.h"
#include "construction/upgrade/building_upgrade.h"
#include "interface/panels/building_panel.h"
#include "network/stock_panel/indiv_warehouse_prefab_parent.h"
#include "network/stock_panel/indiv_warehouse_upgrade_buttons.h"
#include "platform/controls/widgets/button.h"
#include "support/stock_town.h"

namespace gridwright {
namespace {

class StockPanel : public StockTown {
 protected:
  static std::size_t OpenPanels() { return FindAll<IndivWarehousePrefabParent>().size(); }

  // Returns how many steps a button allows before it is disabled. The limit of 100 ends the loop
  // for a button that stays enabled.
  int PressWhileItCanBe(std::string_view button) {
    int presses = 0;
    for (; presses < 100 && player.CanPress(button); ++presses) player.Press(button);
    return presses;
  }
};

TEST_F(StockPanel, MovingStockCostsTheShownMoneyButNoKeysAndOutlastsAQuit) {
  // Paying for a move with keys costs neither keys nor money; only the player's own goods go down.
  player.Refill(warehouse, 50, Pay::Keys);
  EXPECT_EQ(Keys(), plenty);
  EXPECT_EQ(Money(), fullBank);

  player.UpgradeWarehouse(warehouse, Pay::Keys);
  player.Refill(warehouse, 100, Pay::Money);
  player.Relaunch();
  EXPECT_EQ(Material(), 150);
  EXPECT_EQ(OwnMaterial(), plenty - 150);
  // Only the second move was paid with money, and it came after the upgrade, so the rate of level
  // 2 applies to its 100 units.
  EXPECT_EQ(Money(), fullBank - 100 * Level(2).stockUpgradeGameMoneyMultiplier);
}

TEST_F(StockPanel, MovingStockIsRefusedWholeWhenGoodsOrMoneyAreShort) {
  SetBalance(Resource::BuildingMaterial, 70);
  player.OpenStockPanel(warehouse);
  // Two steps of 50 ask for 100 units while the player owns 70. Neither pay button may move the 70
  // as a part of the order.
  player.Press("Stock/More");
  player.Press("Stock/More");
  player.Press("Stock/Pay Money");
  player.Press("Stock/Pay Gems");
  Look("stock_short_of_goods");
  EXPECT_EQ(Money(), fullBank);

  player.Press("Stock/Less");
  // One less than the price of the 50 units that are still chosen, so that money alone is now the
  // obstacle.
  SetMoney(50 * Level(1).stockUpgradeGameMoneyMultiplier - 1);
  player.Press("Stock/Pay Money");
  player.WaitUntil([&] { return player.Sees("earn more"); }, "the guide to speak of money");
  Look("stock_short_of_money");
  EXPECT_EQ(Material(), 0);
  EXPECT_EQ(OwnMaterial(), 70);
}

TEST_F(StockPanel, SteppersStopAtTheFreeRoomTheLevelsMaximumAndAnEmptyStock) {
  // Leaves room for 149 units: two steps of 50 fit, and a third would need 150.
  Store().AddToCurrentStockProperty(Store().totalCapacity - 149);
  player.OpenStockPanel(warehouse);
  Look("stock_warehouse");
  EXPECT_EQ(PressWhileItCanBe("Stock/More"), 2);
  // Whole steps only: a maximum between two steps is never reached.
  EXPECT_EQ(PressWhileItCanBe("Capacity/More") * 100,
            (Level(1).maximumCapacity - Level(1).initialCapacity) / 100 * 100);
  Look("stock_chosen");
  EXPECT_EQ(PressWhileItCanBe("Stock/Less"), 2);
  SetBalance(Resource::BuildingMaterial, 0);
  EXPECT_FALSE(player.CanPress("Stock/More"));
}

TEST_F(StockPanel, CoalBringsTheCurrentBack) {
  auto& station = Player::StockAt(powerStation);
  station.SubFromCurrentStockProperty(station.currentStock);
  player.WaitUntil([] { return !Player::HealthAt(pole).IsCurrentFlowing(); },
                   "the current to stop");
  player.OpenStockPanel(powerStation);
  Look("stock_power_station");
  EXPECT_FALSE(player.Sees("Add Capacity"));
  player.CloseStockPanel();

  // The current must be back as soon as the refill is done, with no further wait.
  player.Refill(powerStation, 50);
  EXPECT_TRUE(Player::HealthAt(pole).IsCurrentFlowing());
  EXPECT_EQ(CoalStockBank::Get().balance, plenty - 50);
}

TEST_F(StockPanel, CapacityAndLevelsAreEachChargedOnceAndOutlastAQuit) {
  player.Refill(warehouse, 50);
  player.Enlarge(warehouse, 200, Pay::Money);
  player.UpgradeWarehouse(warehouse, Pay::Money);
  player.Enlarge(warehouse, 300, Pay::Keys);
  player.Relaunch();
  // The 300 added at level 2 count on top of that level's initial capacity. The 200 bought at
  // level 1 do not carry over, though the stock of 50 does.
  EXPECT_EQ(Store().totalCapacity, Level(2).initialCapacity + 300);

  player.UpgradeWarehouse(warehouse, Pay::Keys);
  player.Relaunch();
  EXPECT_EQ(Player::BuildingAt(warehouse), BuildingType::WareHouseL3);
  EXPECT_EQ(Material(), 50);
  EXPECT_EQ(Money(),
            fullBank - 200 * Level(1).capacityUpgradeGameMoneyMultiplier - Level(2).costGameMoney);
  EXPECT_EQ(Keys(), plenty - 300 * Level(1).capacityUpgradeKeysMultiplier - Level(3).costKeys);

  SetBalance(Resource::BuildingMaterial, largest);
  player.OpenStockPanel(warehouse);
  EXPECT_FALSE(player.CanPress("Upgrade Level"));
  // With goods in plenty, the stepper itself stops after 20 presses, which is 1000 units.
  EXPECT_EQ(PressWhileItCanBe("Stock/More"), 20);
  EXPECT_EQ(PressWhileItCanBe("Capacity/More") * 100,
            std::min(2000, Level(3).maximumCapacity - Level(3).initialCapacity));
  Look("stock_largest");
}

TEST_F(StockPanel, ACapacityStepOrAnotherActionTakesBackTheChoiceOfTheNextLevel) {
  player.OpenStockPanel(warehouse);
  player.Press("Upgrade Level");
  // Any pay button but the one for capacity drops the choice of the next level, so the press after
  // it finds nothing to buy.
  player.Press("Stock/Pay Gems");
  player.Press("Capacity/Pay Money");
  player.Press("Upgrade Level");
  // A step of capacity replaces the choice of the next level, so the payment buys 100 units of
  // room and the building stays at level 1.
  player.Press("Capacity/More");
  player.Press("Capacity/Pay Money");
  EXPECT_EQ(Player::BuildingAt(warehouse), BuildingType::WareHouseL1);
  EXPECT_EQ(Store().totalCapacity, Level(1).initialCapacity + 100);
  EXPECT_EQ(Money(), fullBank - 100 * Level(1).capacityUpgradeGameMoneyMultiplier);
}

TEST_F(StockPanel, AnUpgradeIsRefusedWhileTheVanIsOutOrMoneyIsShort) {
  player.UpgradeWarehouse(warehouse, Pay::Keys);
  player.Refill(warehouse, 50);
  // Sends the van out, which keeps the warehouse busy until it is home.
  player.Order(BuildingType::PowerLineL1, freeStrip, Pay::Keys);
  player.OpenStockPanel(warehouse);
  player.Press("Upgrade Level");
  player.Press("Capacity/Pay Money");
  ExpectMessage(RefusalText(Refusal::Busy));
  Look("stock_upgrade_refused");
  EXPECT_EQ(Money(), fullBank);
  player.WaitUntilVansAreHome();
  EXPECT_EQ(Player::BuildingAt(freeStrip), BuildingType::PowerLineL1);

  SetMoney(Level(3).costGameMoney - 1);
  // The choice of the next level outlasts a refusal, so the pay button alone tries again. One coin
  // short still fails; the exact price works and leaves 0.
  player.Press("Capacity/Pay Money");
  EXPECT_EQ(Player::BuildingAt(warehouse), BuildingType::WareHouseL2);
  SetMoney(Level(3).costGameMoney);
  player.Press("Capacity/Pay Money");
  EXPECT_EQ(Player::BuildingAt(warehouse), BuildingType::WareHouseL3);
  EXPECT_EQ(Money(), 0);
}

TEST_F(StockPanel, OnlyOneIsOpenAndItGoesWithItsBuilding) {
  const auto open = [](GridCoordinate cell) {
    Player::StockAt(cell)
        .Object()
        .GetBelow<BuildingCanvasDataSetter>()
        .InstantiateIndivWarehousShopCanvas();
  };
  open(warehouse);
  open(powerStation);
  // Asserted, not just expected, because the next statement goes through the pointer to the open
  // panel.
  ASSERT_EQ(OpenPanels(), 1);
  EXPECT_TRUE(TryFind<IndivWarehousePrefabParent>()->Holder().IsPowerHouse());
  const int chain = Player::BlockAt(powerStation).NetworkBuilding()->sequenceOfBuilding;
  ASSERT_EQ(
      Find<BuildingUpgrade>().CallEnumeratorForUpgradingAllGameObjectsOfSequence({.chain = chain}),
      Refusal::None);
  // The panel belongs to the station that the upgrade replaces, and has to be gone shortly
  // afterwards.
  player.Wait(0.2);
  EXPECT_EQ(OpenPanels(), 0);

  open(warehouse);
  Find<DeleteBuildingHandler>().ProcessDeletionInitiation(Player::BlockAt(warehouse));
  player.Wait(0.2);
  EXPECT_EQ(OpenPanels(), 0);
}

TEST_F(StockPanel, ItsControlsLieAtFixedPositionsAmongItsChildren) {
  player.OpenStockPanel(warehouse);
  const auto& steppers = Find<IndivWarehouseUpgradeButtons>();
  const SceneObject& slider = steppers.Object().Child(1).Child(0);
  // Follows child positions, so a control inserted ahead of another shifts the indices and fails
  // here. The last two checks compare addresses, to show that the very object at that position is
  // the one the steppers use.
  const SceneObject& controls = slider.Child(0).Child(1).Child(0).Child(0).Child(2);
  EXPECT_EQ(steppers.Object().Name(), "Warehouse_Shop_0,2");
  EXPECT_EQ(slider.Child(1).Name(), "Close");
  EXPECT_EQ(controls.Child(0).Child(0).Name(), "Stock Title");
  EXPECT_EQ(controls.Child(1).Child(0).Name(), "Capacity Title");
  EXPECT_EQ(&controls.Child(0).Child(4), &steppers.stockIncButton->Object());
  EXPECT_EQ(&controls.Child(1).Child(6), &steppers.upgradeButton->Object());
}

}  // namespace
}  // namespace gridwright
