/*
 * Checks that a stock holder shows the heap that matches its fill level, and that the stock record
 * of a removed building is dropped instead of passing to the next building on the same cell.
 */
#include "network/stock/current_stock_status_object.h"
#include "network/stock/warehouse_manager.h"
#include "support/network_town.h"

namespace gridwright {
namespace {

using StockHolder = NetworkTown;

constexpr GridCoordinate warehouse{0, 2};

TEST_F(StockHolder, ShowsTheHeapOfItsFillLevel) {
  auto& holder = Player::StockAt(warehouse);
  const auto& heaps = holder.Object().Get<CurrentStockStatusObject>();
  holder.AddToTotalCapacity(100);
  // A store that is more than full keeps the heap that it had.
  const std::pair<int, std::string> cases[] = {{65, "full"}, {64, "half"}, {35, "half"},
                                               {34, "low"},  {101, "low"}, {0, ""}};
  // The order matters: 101 follows 34, so the low heap is the one to be kept. The steps between 65
  // and 64 and between 35 and 34 mark the limits of the heaps, and an empty store shows none.
  for (const auto& [stock, heap] : cases) {
    holder.AddToCurrentStockProperty(stock - holder.currentStock);
    EXPECT_EQ(heaps.level1StockObject->IsActive(), heap == "full") << stock;
    EXPECT_EQ(heaps.level2StockObject->IsActive(), heap == "half") << stock;
    EXPECT_EQ(heaps.level3StockObject->IsActive(), heap == "low") << stock;
  }
}

TEST_F(StockHolder, ANewStationDoesNotInheritTheCoalOfARemovedOne) {
  // Makes the old station differ from a new one, so that a record left behind would show in the
  // comparison.
  player.SetPowerLevel(station, 2);
  player.Remove(station);
  EXPECT_EQ(Find<WareHouseManager>().RecordAt(station), nullptr);

  Place(BuildingType::PowerStationL1, station);
  const StockRecord fresh{tuning.Of(BuildingType::PowerStationL1).initialCapacity, 0, 1};
  EXPECT_EQ(*Find<WareHouseManager>().RecordAt(station), fresh);
}

}  // namespace
}  // namespace gridwright
