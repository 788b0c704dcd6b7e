#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "playtest/career/town_plan.h"

namespace gridwright {

// What a career has paid and taken, and when. Times are minutes since the tutorial's end.
struct Accounts {
  struct Purchase {
    BuildingType type = BuildingType::Null;
    GridCoordinate cell;
    // In money, also if it was paid with keys.
    int price = 0;
    double boughtAt = 0;
    // The money it has brought in, or for an upgrade the money it has added, less its upkeep.
    std::int64_t gain = 0;
    std::optional<double> repaidAt;
  };

  void RecordReward(GridCoordinate consumer, int amount, double minute);
  void RecordUpkeep(GridCoordinate building, int price);
  bool HasBought(BuildingType type) const;
  // The fewest minutes that one of its type took to earn its price.
  std::optional<double> PaybackOf(BuildingType type) const;
  void Print() const;

  std::vector<Purchase> purchases;
  std::map<Ranks, double> promotions;
  std::int64_t moneyEarned = 0;
  std::int64_t upkeepPaid = 0;
  int upkeepJobs = 0;
  int keysSpent = 0;
  int coalLoaded = 0;
  int materialLoaded = 0;
  int taps = 0;
  // With the next purchase chosen and too little to pay for it.
  double minutesSaving = 0;
  double longestSaving = 0;
};

}  // namespace gridwright
