#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "playtest/career/town_plan.h"
#include "state/economy/resource.h"

namespace gridwright {

// What a career has paid and taken, and when. Times are minutes since the tutorial's end.
struct Accounts {
  struct Purchase {
    BuildingType type = BuildingType::Null;
    GridCoordinate cell;
    // In money, also if it was paid with keys.
    int price = 0;
    double boughtAt = 0;
    // The building material that it took from a warehouse.
    int material = 0;
    // The money it has brought in, or for an upgrade the money it has added, less its upkeep. For
    // an industry, what the warehouse shop would have asked for the material of its that was used.
    std::int64_t gain = 0;
    std::optional<double> repaidAt;
    // The coal or material of a mine or an industry that was loaded into a building.
    int goodsUsed = 0;
  };

  // Goods of one collection, waiting in the town's stock. `purchase` is none for goods that the
  // career did not pay for: the stock it began with, and what the first layout's industry makes.
  struct Lot {
    std::optional<std::size_t> purchase;
    int amount = 0;
  };

  void RecordStart(int coal, int material);
  void RecordReward(GridCoordinate consumer, int amount, double minute);
  // Goods taken from the town's stock, the oldest first.
  void RecordUse(Resource goods, int amount, double minute);
  void RecordUpkeep(GridCoordinate building, int price);
  void RecordKeys(const std::string& spentOn, int keys);
  bool HasBought(BuildingType type) const;
  // The fewest minutes that one of its type took to earn its price.
  std::optional<double> PaybackOf(BuildingType type) const;
  // Whether the coal or material of every one of its type was used.
  bool WasEachUsed(BuildingType type) const;
  void Print() const;

  std::vector<Purchase> purchases;
  std::map<Ranks, double> promotions;
  std::int64_t moneyEarned = 0;
  std::int64_t upkeepPaid = 0;
  int upkeepJobs = 0;
  int keysSpent = 0;
  std::map<std::string, int> keysSpentOn;
  int coalAtStart = 0;
  int coalLoaded = 0;
  int materialLoaded = 0;
  int taps = 0;
  // With the next purchase chosen and too little to pay for it.
  double minutesSaving = 0;
  double longestSaving = 0;
  int mostMaterialUnused = 0;

 private:
  std::deque<Lot>& LotsOf(Resource goods);
  std::optional<std::size_t> PurchaseAt(GridCoordinate consumer) const;

  std::deque<Lot> coalLots;
  std::deque<Lot> materialLots;
};

}  // namespace gridwright
