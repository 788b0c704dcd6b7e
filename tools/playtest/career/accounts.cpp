/*
 * Keeps the books of a career, to tell when a purchase had earned its price. Money rewards are
 * credited to purchases at once, while collected coal and material wait in queues of lots and
 * count for their maker when they are used, oldest first. RecordStart has to come before the other
 * records, so that the goods of the start lie at the front. Lots name their purchase by its index,
 * so `purchases` may grow but must not be reordered or shortened.
 */
#include "playtest/career/accounts.h"

#include <fmt/core.h>

#include <algorithm>

#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "network/production/consumer_processes_handler.h"
#include "playtest/player.h"
#include "scenes/network/network_settings.h"
#include "scenes/stock/stock_settings.h"
#include "state/blocks/individual_block.h"
#include "state/economy/price_list.h"

namespace gridwright {
namespace {

// The upgrades that the chain of the building has had.
bool IsUpgradeOf(const Accounts::Purchase& purchase, GridCoordinate building) {
  // The last test asks for the station as it stands now: at level 3 it matches its purchases of
  // level 2 and 3, and an upgrade that has not yet taken effect does not count.
  return FamilyOf(purchase.type) == BuildingFamily::PowerStation && LevelOf(purchase.type) > 1 &&
         Player::HealthAt(building).MyParentPowerhouse() ==
             &Player::PowerStationAt(purchase.cell) &&
         LevelOf(Player::BuildingAt(purchase.cell)) >= LevelOf(purchase.type);
}

// The list begins at level 1, so an upgrade to level 2 adds highest[1] - highest[0]. The station
// must be above level 1, which IsUpgradeOf has checked for the caller.
int PowerLevelsAddedBy(BuildingType station) {
  const auto& highest = NetworkSettings::Get().highestPowerLevel;
  return highest.at(LevelOf(station) - 1) - highest.at(LevelOf(station) - 2);
}

// Of `building` just the family counts, priced at the station's level and the one below. If upkeep
// is 30 at level 1 and 50 at level 2, the upgrade adds 20.
int UpkeepAddedBy(BuildingType station, BuildingType building) {
  const auto upkeepAt = [&](int level) {
    return PriceListFor(Pay::Money)
        .GetCostForBuildingMaintenance(TypeOf(FamilyOf(building), level));
  };
  return upkeepAt(LevelOf(station)) - upkeepAt(LevelOf(station) - 1);
}

}  // namespace

void Accounts::RecordStart(int coal, int material) {
  coalAtStart = coal;
  coalLots.push_back({std::nullopt, coal});
  materialLots.push_back({std::nullopt, material});
}

std::deque<Accounts::Lot>& Accounts::LotsOf(Resource goods) {
  return goods == Resource::Coal ? coalLots : materialLots;
}

std::optional<std::size_t> Accounts::PurchaseAt(GridCoordinate consumer) const {
  for (std::size_t index = 0; index < purchases.size(); ++index) {
    if (IsConsumerBuilding(purchases[index].type) && purchases[index].cell == consumer)
      return index;
  }
  return std::nullopt;
}

void Accounts::RecordReward(GridCoordinate consumer, int amount, double minute) {
  const Resource reward = Player::ProductionAt(consumer).TypeOfReward();
  if (reward != Resource::GameMoney) {
    LotsOf(reward).push_back({PurchaseAt(consumer), amount});
    return;
  }
  moneyEarned += amount;
  const int perPowerLevel = 100 * NetworkSettings::Get().rewardMultipliers.gameMoney;
  // The consumer is credited with the whole reward and the upgrades of its chain with their share
  // on top, so the gains can add up to more than `moneyEarned`.
  for (Purchase& purchase : purchases) {
    if (IsConsumerBuilding(purchase.type) && purchase.cell == consumer) purchase.gain += amount;
    if (IsUpgradeOf(purchase, consumer)) {
      purchase.gain += std::int64_t{perPowerLevel} * PowerLevelsAddedBy(purchase.type);
    }
    // Set once and kept, even if later upkeep takes the gain below the price again.
    if (!purchase.repaidAt && purchase.gain >= purchase.price) purchase.repaidAt = minute;
  }
}

void Accounts::RecordUse(Resource goods, int amount, double minute) {
  // What the warehouse shop asks of a level 1 warehouse.
  const int unitPrice = StockSettings::Get().shop.moneyPerUnit.front();
  std::deque<Lot>& lots = LotsOf(goods);
  // With lots of 30 and 50, a use of 60 empties the first and leaves 20 in the second. What
  // exceeds all lots is credited to nobody.
  while (amount > 0 && !lots.empty()) {
    Lot& oldest = lots.front();
    const int taken = std::min(amount, oldest.amount);
    amount -= taken;
    oldest.amount -= taken;
    if (oldest.purchase) {
      Purchase& maker = purchases.at(*oldest.purchase);
      maker.goodsUsed += taken;
      if (goods == Resource::BuildingMaterial) maker.gain += std::int64_t{taken} * unitPrice;
      if (!maker.repaidAt && maker.gain >= maker.price) maker.repaidAt = minute;
    }
    // A lot that began with 0 goes here too; left in front, it would keep the loop from ending.
    if (oldest.amount == 0) lots.pop_front();
  }
}

void Accounts::RecordUpkeep(GridCoordinate building, int price) {
  ++upkeepJobs;
  upkeepPaid += price;
  for (Purchase& purchase : purchases) {
    // Upgrades bear just the upkeep they added; the full price is in `upkeepPaid`.
    if (!IsUpgradeOf(purchase, building)) continue;
    purchase.gain -= UpkeepAddedBy(purchase.type, Player::BuildingAt(building));
  }
}

void Accounts::RecordKeys(const std::string& spentOn, int keys) {
  keysSpent += keys;
  keysSpentOn[spentOn] += keys;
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

bool Accounts::WasEachUsed(BuildingType type) const {
  // all_of holds for an empty set, so a type that was not bought is ruled out first.
  return HasBought(type) && std::ranges::all_of(purchases, [type](const Purchase& purchase) {
           return purchase.type != type || purchase.goodsUsed > 0;
         });
}

void Accounts::Print() const {
  for (const Purchase& purchase : purchases) {
    if (!IsConsumerBuilding(purchase.type) && LevelOf(purchase.type) == 1) continue;
    fmt::print("bought  minute={:.0f} type={} cell={} price={}", purchase.boughtAt,
               NameOf(purchase.type), BlockName(purchase.cell), purchase.price);
    if (purchase.material > 0) fmt::print(" material={}", purchase.material);
    if (purchase.goodsUsed > 0) fmt::print(" goodsUsed={}", purchase.goodsUsed);
    if (purchase.repaidAt) fmt::print(" payback={:.0f}", *purchase.repaidAt - purchase.boughtAt);
    fmt::print("\n");
  }
  fmt::print(
      "totals  earned={} upkeep={} upkeepJobs={} keysSpent={} coalLoaded={} materialLoaded={} "
      "taps={} minutesSaving={:.0f} longestSaving={:.0f} mostMaterialUnused={}\n",
      moneyEarned, upkeepPaid, upkeepJobs, keysSpent, coalLoaded, materialLoaded, taps,
      minutesSaving, longestSaving, mostMaterialUnused);
  for (const auto& [spentOn, keys] : keysSpentOn)
    fmt::print("keys    on={} keys={}\n", spentOn, keys);
}

}  // namespace gridwright
