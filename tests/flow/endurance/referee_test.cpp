/*
 * Tests the tools that the other endurance tests lean on. The referee must throw BrokenRule with
 * the right call for each listed way of breaking the town, and the monkey must do each kind of
 * deed at least once.
 */
#include <gmock/gmock.h>

#include "network/stock/stock_holder.h"
#include "state/economy/banks.h"
#include "support/refereed_town.h"
#include "support/town.h"

namespace gridwright {
namespace {

constexpr GridCoordinate pole{0, -1};
constexpr GridCoordinate warehouse{0, 2};

// A referee who sees nothing would pass every other test here.
TEST(Referee, CallsEveryKindOfFoul) {
  // Each function changes the town's state directly, and the text is a part of the call expected
  // for it.
  const std::pair<const char*, void (*)()> fouls[] = {
      {"is unknown to its predecessor", [] { DataAt({-1, -1}).buildingAttachedToMe.clear(); }},
      {"is listed in another chain", [] { DataAt(pole).sequenceOfBuilding = 7; }},
      {"flags that contradict", [] { RecordAt(pole).hasPowerLine = false; }},
      {"is held without a job", [] { RecordAt(pole).isBusy = true; }},
      {"is busy without a job", [] { Player::StockAt(warehouse).SetIsWarehouseBusy(true); }},
      {"is overdrawn", [] { Player::StockAt(warehouse).SubFromCurrentStockProperty(1); }},
      {"bought nothing", [] { GameMoneyBank::Get().Subtract(5); }},
      {"was never offered", [] { Place({{BuildingType::PowerLineL1, {2, -1}}}); }},
      {"another town came back", [] { ++Player::StockAt(warehouse).currentStock; }},
  };
  for (const auto& [call, commit] : fouls) {
    RefereedTown town;
    // A foul called here is outside `playOn` and fails the test, so the town has to be in order
    // before it is broken.
    town.player.Wait(1);
    commit();
    // The relaunch is needed for fouls that show only when the town is loaded and compared with
    // the one that was left.
    const auto playOn = [&] {
      town.player.Wait(2);
      town.player.Relaunch();
    };
    EXPECT_THAT(playOn, testing::ThrowsMessage<BrokenRule>(testing::HasSubstr(call)));
  }
}

TEST(Monkey, ReallyPlaysTheGame) {
  RefereedTown town;
  town.MonkeyOf(1).Play(1200);
  for (const char* deed : {"builds", "clearings", "repairs", "upgrades", "removals", "rewards",
                           "refills", "relaunches"}) {
    EXPECT_GT(town.referee->tally[deed], 0) << deed;
  }
}

}  // namespace
}  // namespace gridwright
