#include "playtest/career/accounts.h"

#include <fmt/core.h>

#include <algorithm>

#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "network/production/consumer_processes_handler.h"
#include "playtest/player.h"
#include "scenes/network/network_settings.h"
#include "state/blocks/individual_block.h"
#include "state/economy/price_list.h"

namespace gridwright {
namespace {

// The upgrades that the chain of the building has had.
bool IsUpgradeOf(const Accounts::Purchase& purchase, GridCoordinate building) {
  return FamilyOf(purchase.type) == BuildingFamily::PowerStation && LevelOf(purchase.type) > 1 &&
         Player::HealthAt(building).MyParentPowerhouse() ==
             &Player::PowerStationAt(purchase.cell) &&
         LevelOf(Player::BuildingAt(purchase.cell)) >= LevelOf(purchase.type);
}

int PowerLevelsAddedBy(BuildingType station) {
  const auto& highest = NetworkSettings::Get().highestPowerLevel;
  return highest.at(LevelOf(station) - 1) - highest.at(LevelOf(station) - 2);
}

int UpkeepAddedBy(BuildingType station, BuildingType building) {
  const auto upkeepAt = [&](int level) {
    return PriceListFor(Pay::Money)
        .GetCostForBuildingMaintenance(TypeOf(FamilyOf(building), level));
  };
  return upkeepAt(LevelOf(station)) - upkeepAt(LevelOf(station) - 1);
}

}  // namespace

void Accounts::RecordReward(GridCoordinate consumer, int amount, double minute) {
  if (Player::ProductionAt(consumer).TypeOfReward() != Resource::GameMoney) return;
  moneyEarned += amount;
  const int perPowerLevel = 100 * NetworkSettings::Get().rewardMultipliers.gameMoney;
  for (Purchase& purchase : purchases) {
    if (IsConsumerBuilding(purchase.type) && purchase.cell == consumer) purchase.gain += amount;
    if (IsUpgradeOf(purchase, consumer)) {
      purchase.gain += std::int64_t{perPowerLevel} * PowerLevelsAddedBy(purchase.type);
    }
    if (!purchase.repaidAt && purchase.gain >= purchase.price) purchase.repaidAt = minute;
  }
}

void Accounts::RecordUpkeep(GridCoordinate building, int price) {
  ++upkeepJobs;
  upkeepPaid += price;
  for (Purchase& purchase : purchases) {
    if (!IsUpgradeOf(purchase, building)) continue;
    purchase.gain -= UpkeepAddedBy(purchase.type, Player::BuildingAt(building));
  }
}

bool Accounts::HasBought(BuildingType type) const {
  return std::ranges::find(purchases, type, &Purchase::type) != purchases.end();
}

std::optional<double> Accounts::PaybackOf(BuildingType type) const {
  std::optional<double> fewest;
  for (const Purchase& purchase : purchases) {
    if (purchase.type != type || !purchase.repaidAt) continue;
    const double minutes = *purchase.repaidAt - purchase.boughtAt;
    fewest = std::min(minutes, fewest.value_or(minutes));
  }
  return fewest;
}

void Accounts::Print() const {
  for (const Purchase& purchase : purchases) {
    if (!IsConsumerBuilding(purchase.type) && LevelOf(purchase.type) == 1) continue;
    fmt::print("bought  minute={:.0f} type={} cell={} price={}", purchase.boughtAt,
               NameOf(purchase.type), BlockName(purchase.cell), purchase.price);
    if (purchase.repaidAt) fmt::print(" payback={:.0f}", *purchase.repaidAt - purchase.boughtAt);
    fmt::print("\n");
  }
  fmt::print(
      "totals  earned={} upkeep={} upkeepJobs={} keysSpent={} coalLoaded={} materialLoaded={} "
      "taps={} minutesSaving={:.0f} longestSaving={:.0f}\n",
      moneyEarned, upkeepPaid, upkeepJobs, keysSpent, coalLoaded, materialLoaded, taps,
      minutesSaving, longestSaving);
}

}  // namespace gridwright
