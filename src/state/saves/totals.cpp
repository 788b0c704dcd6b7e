#include "state/saves/totals.h"

#include <algorithm>
#include <cstddef>

#include "platform/scene/scene.h"
#include "state/clock/game_timer_data.h"
#include "state/economy/banks.h"

namespace gridwright {
namespace {

// The totals file depends on this order.
std::array<int*, 10> LiveTotals() {
  PlayTime& time = Find<GameTimerData>().gameCurrentTime;
  return {
      &RankPointsBank::Get().balance,
      &GameMoneyBank::Get().moneyEarnedToCalcRankPoints,
      &SpecialTokenBank::Get().balance,
      &GameMoneyBank::Get().balance,
      &time.seconds,
      &time.minutes,
      &time.hours,
      &CoalStockBank::Get().balance,
      &WorkersStockBank::Get().balance,
      &BuildingMaterialStockBank::Get().balance,
  };
}

}  // namespace

CustomClassDataSaveIntArray GatherTotals() {
  CustomClassDataSaveIntArray totals;
  std::ranges::transform(LiveTotals(), totals.gameBankDataArray.begin(),
                         [](const int* live) { return *live; });
  return totals;
}

void RestoreTotals(const CustomClassDataSaveIntArray& totals) {
  const auto live = LiveTotals();
  for (std::size_t i = 0; i < live.size(); ++i) *live[i] = totals.gameBankDataArray[i];
  // An edited or damaged file may hold what a bank never reaches, such as negative money.
  for (int resource = 0; resource < resourceCount; ++resource) {
    BankOf(static_cast<Resource>(resource)).LiftToFloor();
  }
}

}  // namespace gridwright
