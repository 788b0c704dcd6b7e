/*
 * Works the shop that lists every warehouse and sells goods, capacity and levels for the selected
 * one. An order paid with money waits ten seconds and is tested and charged only at delivery,
 * while one paid with keys goes through without that wait. Tests therefore change money, room or
 * the building itself during the wait, then look at the balance and the stock.
 */
#include "network/warehouse_shop/warehouse_shop.h"
#include "interface/canvases/duo_canvas.h"
#include "network/warehouse_shop/indiv_stack_controller_for_warehouse.h"
#include "support/stock_town.h"

namespace gridwright {
namespace {

class WarehouseShop : public StockTown {
 protected:
  static constexpr double deliverySeconds = 10;

  void Open() { player.Press("Warehouses Button"); }
  void Close() { player.Press("Warehouse Shop/Close"); }
  void Select(GridCoordinate cell = warehouse) {
    player.Press(BuildingName(BuildingType::WareHouseL1, cell) + "/Choose");
  }
  // The largest order, paid with that button.
  void OrderHundred(std::string_view payButton) {
    // One press steps by 50, so two make 100, at a price of 100'000 in money or 20 keys.
    Select();
    player.Press("Buy/More");
    player.Press("Buy/More");
    player.Press(payButton);
  }
  static std::size_t Entries() { return FindAll<IndivStackControllerForWarehouse>().size(); }
};

TEST_F(WarehouseShop, ListsEveryWarehouseAndMakesRoomForItself) {
  player.OpenActions(pole);
  Look("shop_button");
  Open();
  EXPECT_EQ(Entries(), 1);
  EXPECT_THAT(FindAll<DuoCanvas>(), testing::IsEmpty());
  EXPECT_FALSE(player.Sees("Consumers"));
  // With no warehouse selected, both presses must do nothing.
  player.Press("Buy/Pay Money");
  player.Press("Raise/Pay Gems");
  EXPECT_EQ(Keys(), plenty);
  Look("shop_nothing_chosen");

  // Placed while the shop is open, so the list has to grow without being opened again.
  for (const int x : {2, 4, 6, 8}) Place(BuildingType::WareHouseL1, {x, 2});
  EXPECT_EQ(Entries(), 5);
  Store().AddToTotalCapacity(largest);
  Store().AddToCurrentStockProperty(largest / 2);
  SetBalance(Resource::SpecialKeys, largest);
  SetMoney(largest);
  Select();
  Look("shop_largest");
  // Brings the last row into reach before it is chosen.
  player.Scroll("Warehouse List", 400);
  Select({8, 2});
  EXPECT_EQ(Find<WareHouseShop>().Selected(), &Player::StockAt({8, 2}));
  Close();
  EXPECT_TRUE(player.Sees("Consumers"));
}

TEST_F(WarehouseShop, AnOrderIsFixedAtThePressAndPaidOnceOnDelivery) {
  Place(BuildingType::WareHouseL1, freePlot);
  Open();
  OrderHundred("Buy/Pay Money");
  Look("shop_waiting");
  // The keys button for goods is not among these, because it stays usable during the wait and can
  // end it.
  EXPECT_FALSE(player.CanPress("Buy/Less"));
  EXPECT_FALSE(player.CanPress("Buy/Pay Money"));
  EXPECT_FALSE(player.CanPress("Raise/Pay Gems"));
  // Choosing another warehouse and closing the shop must not redirect the order or cancel it.
  Select(freePlot);
  Close();
  player.Wait(deliverySeconds - 2);
  EXPECT_EQ(Material(), 0);
  EXPECT_EQ(Money(), fullBank);
  player.Wait(2);

  Open();
  OrderHundred("Buy/Pay Gems");
  // Follows the keys order with no wait between. The stock of 200 is 100 from each order, each
  // charged once, and the player's own goods stay untouched.
  player.Relaunch();
  EXPECT_EQ(Material(), 200);
  EXPECT_EQ(Player::StockAt(freePlot).currentStock, fullStock);
  EXPECT_EQ(Money(), fullBank - 100'000);
  EXPECT_EQ(Keys(), plenty - 20);
  EXPECT_EQ(OwnMaterial(), plenty);
}

TEST_F(WarehouseShop, AQuitDuringTheWaitCostsNothing) {
  Open();
  OrderHundred("Buy/Pay Money");
  player.Wait(deliverySeconds - 1);
  player.Relaunch();
  // A full delivery time after the restart shows that the order was not kept and resumed.
  player.Wait(deliverySeconds);
  EXPECT_EQ(Material(), 0);
  EXPECT_EQ(Money(), fullBank);
  Open();
  EXPECT_TRUE(player.Sees(std::to_string(fullBank)));
}

TEST_F(WarehouseShop, TheKeysButtonEndsTheWaitAndPaysInPlaceOfTheMoney) {
  // One key short, the button leaves the order waiting. With 20 keys it delivers after about three
  // of the ten seconds, and the money stays in the bank.
  SetBalance(Resource::SpecialKeys, 19);
  Open();
  OrderHundred("Buy/Pay Money");
  player.Press("Buy/Pay Gems");
  player.Wait(2);
  EXPECT_EQ(Material(), 0);

  SetBalance(Resource::SpecialKeys, 20);
  player.Press("Buy/Pay Gems");
  player.Wait(1);
  EXPECT_EQ(Material(), 100);
  EXPECT_EQ(Money(), fullBank);
  EXPECT_EQ(Keys(), 0);
}

TEST_F(WarehouseShop, ARaiseAtTheMaximumBuysTheNextLevelOfTheSelectedWarehouse) {
  Place(BuildingType::WareHouseL1, freePlot);
  const int raise = GameDataMisc::Get().warehouseUpgradationDifference;
  // Sets the capacity up so that the first order below pays for a raise and the second, now at the
  // maximum, pays the price of level 2.
  Player::StockAt(freePlot).AddToTotalCapacity(Level(1).maximumCapacity - raise);
  Open();
  for (int order = 0; order < 2; ++order) {
    Select(freePlot);
    player.Press("Raise/Pay Money");
    player.Wait(deliverySeconds + 0.2);
  }
  Player::StockAt(freePlot).AddToTotalCapacity(Level(2).maximumCapacity);
  Select(freePlot);
  Look("shop_next_level");
  player.Press("Raise/Pay Gems");

  player.Relaunch();
  EXPECT_EQ(Player::BuildingAt(freePlot), BuildingType::WareHouseL3);
  EXPECT_EQ(Player::BuildingAt(warehouse), BuildingType::WareHouseL1);
  EXPECT_EQ(Money(), fullBank - raise * Level(1).capacityUpgradeGameMoneyMultiplier -
                         Level(2).costGameMoney);
  EXPECT_EQ(Keys(), plenty - Level(3).costKeys);

  // Level 3 has no next level to buy, so at full capacity both raise buttons are disabled.
  Player::StockAt(freePlot).AddToTotalCapacity(Level(3).maximumCapacity);
  Open();
  Select(freePlot);
  EXPECT_FALSE(player.CanPress("Raise/Pay Money"));
  EXPECT_FALSE(player.CanPress("Raise/Pay Gems"));
}

TEST_F(WarehouseShop, ControlsComeBackAfterARefusal) {
  // Leaves room for 70: an order of 100 is refused at the press, while one of 50 fits and leaves
  // 20 free.
  Store().AddToCurrentStockProperty(Store().totalCapacity - 70);
  Open();
  OrderHundred("Buy/Pay Money");
  ExpectMessage(RefusalText(Refusal::NoRoom));
  Look("shop_refused");
  player.Press("Buy/Less");
  EXPECT_TRUE(player.CanPress("Buy/More"));
  player.Press("Buy/Pay Money");
  player.Wait(deliverySeconds + 0.2);
  EXPECT_EQ(Store().GetCurrentCapacity(), 20);
  EXPECT_EQ(Money(), fullBank - 50'000);
}

TEST_F(WarehouseShop, AnOrderThatCanNoLongerBeMetIsDroppedUnpaid) {
  const auto orderAndThen = [this](std::string_view payButton, const auto& meanwhile) {
    Open();
    OrderHundred(payButton);
    Close();
    meanwhile();
    // Read after the change made in between, so that only a charge at delivery can make a
    // difference.
    const int money = Money();
    player.Wait(deliverySeconds);
    EXPECT_EQ(Money(), money) << payButton;
  };
  // One coin less than the order costs, taken away after the order was accepted.
  orderAndThen("Buy/Pay Money", [] { SetMoney(99'999); });
  EXPECT_EQ(Material(), 0);
  SetMoney(fullBank);
  orderAndThen("Buy/Pay Money", [this] { player.Refill(warehouse, 150); });
  EXPECT_EQ(Material(), 150);
  Store().SubFromCurrentStockProperty(150);
  // The raise was ordered below the maximum. With the capacity full at delivery, it must not turn
  // into the purchase of a level.
  orderAndThen("Raise/Pay Money", [] { Store().AddToTotalCapacity(Level(1).maximumCapacity); });
  orderAndThen("Raise/Pay Money", [] { Store().SetIsWarehouseBusy(true); });
  EXPECT_EQ(Player::BuildingAt(warehouse), BuildingType::WareHouseL1);
  Store().SetIsWarehouseBusy(false);
  // The order outlives its warehouse here, and delivery has to cope with a building that is gone.
  orderAndThen("Buy/Pay Money", [this] { player.Remove(warehouse); });
  Open();
  EXPECT_EQ(Entries(), 0);
  Look("shop_empty");
}

}  // namespace
}  // namespace gridwright
