/*
 * Gives job tests a running town with known stock and money, and helpers that drive it through
 * Player. The constructor repairs the town first and then sets stock and bank, so repairs cannot
 * eat into the starting amounts. Helpers that wait let game time run until a condition holds,
 * while the static ones read or change the state at once.
 */
#pragma once

#include <gmock/gmock.h>

#include "interface/jobs/job_runner.h"
#include "interface/messages/dialogue_box_handler.h"
#include "network/stock/stock_holder.h"
#include "network/vans/warehouse_garage.h"
#include "state/economy/banks.h"
#include "state/economy/price_list.h"
#include "support/town.h"

namespace gridwright {

// The starter town made ready for work: its chain repaired, its warehouse stocked, its bank full.
class JobTown : public testing::Test {
 public:
  static constexpr GridCoordinate warehouse{0, 2};
  static constexpr GridCoordinate powerStation{-1, 0};
  static constexpr GridCoordinate pole{0, -1};
  static constexpr GridCoordinate lastSubStation{1, -1};
  // Takes a pole that hangs from the last substation.
  static constexpr GridCoordinate freeStrip{2, -1};
  static constexpr GridCoordinate freePlot{4, 0};
  static constexpr int fullStock = 100;
  static constexpr int fullBank = 50'000'000;

  JobTown() {
    RepairEverything();
    // Adds just the difference: with 30 left after the repairs, 70 are added.
    Player::StockAt(warehouse).AddToCurrentStockProperty(fullStock - Material());
    SetMoney(fullBank);
    player.Wait(2);
  }

  // Puts a building down for nothing, and lets it rise.
  void Place(BuildingType type, GridCoordinate cell) {
    // A failed assertion ends only Place, and the calling test goes on.
    ASSERT_TRUE(TryToPlace({type, cell}));
    // For consumer buildings the condition holds at once, so nothing is waited for.
    player.WaitUntil([&] { return IsConsumerBuilding(type) || RecordAt(cell).hasInstantiated; },
                     "the building to rise");
    if (FamilyOf(type) == BuildingFamily::WareHouse) {
      Player::StockAt(cell).AddToCurrentStockProperty(fullStock);
    }
  }

  void WaitForCountdown(GridCoordinate cell) {
    // Waits for the countdown to begin, not for its end.
    player.WaitUntil([&] { return RecordAt(cell).isTimerActive; }, "the countdown");
  }

  void ExpectMessage(std::string_view text) {
    // The text is compared anew at each check, so a message that appears later is found too.
    const auto& line = Find<DialogueBoxHandler>();
    player.WaitUntil([&] { return line.Text() == text; }, text);
  }

  // No job, no van out and no block held.
  static void ExpectAtRest(GridCoordinate site) {
    EXPECT_THAT(FindAll<JobRunner>(), testing::IsEmpty());
    EXPECT_FALSE(RecordAt(site).isBusy);
    EXPECT_FALSE(RecordAt(site).isTimerActive);
    // Looks at every garage in the town, because the van may have come from any of them.
    for (const WarehouseGarage* garage : FindAll<WarehouseGarage>()) {
      EXPECT_FALSE(garage->vehicleSent);
      EXPECT_FALSE(
          garage->Object().Get<IndividualWareHousePowerstationStatus>().IfIsWarehouseBusy());
    }
  }

  static WarehouseGarage& Garage() {
    return Player::StockAt(warehouse).Object().Get<WarehouseGarage>();
  }
  static int Material() { return Player::StockAt(warehouse).currentStock; }
  static int Money() { return GameMoneyBank::Get().balance; }
  static void SetMoney(int amount) {
    // Empties the bank first, so the balance ends at `amount` and not at a sum.
    GameMoneyBank::Get().Subtract(Money());
    GameMoneyBank::Get().Add(amount);
  }
  static int PriceOf(BuildingType type, Pay pay = Pay::Money) {
    return PriceListFor(pay).GetCostForBuildingInstantiation(type);
  }

  // Members are set up before the constructor's body runs, so the town already exists when the
  // repairs begin.
  Player player{StarterTown()};
};

}  // namespace gridwright
