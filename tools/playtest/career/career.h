#pragma once

#include <optional>
#include <vector>

#include "playtest/career/accounts.h"
#include "playtest/career/town_plan.h"
#include "playtest/player.h"

namespace gridwright {

struct Job;

// A sensible player after the tutorial: at a person's pace, with one finger, and without the store
// or the advertisement. All decisions follow from the town as it stands.
class Career {
 public:
  explicit Career(Player& player);

  // Collects what is ready, sees to coal and wear, buys the next thing of the plan, and rests.
  void MakeRound();
  // Leaves the game running.
  void WalkAway(double minutes);

  double Minutes() const;
  const Accounts& Books() const { return accounts; }
  // Every consumer that has a station has current, and nothing is broken.
  static bool IsTownWorking();

 private:
  void CollectRewards();
  void TendPowerStations();
  void KeepUp();
  void BuyNext();
  void Buy(const Wish& wish);
  // These are false while the purchase has to wait.
  bool Supply(GridCoordinate warehouse, int material);
  bool MakeRoom(GridCoordinate warehouse, int material);
  bool Affords(int price);
  void RecordPurchase(BuildingType type, GridCoordinate cell, int price, int material);

  int Load(GridCoordinate cell, int wanted, int available);
  // Takes the time that a person needs to get there and to tap so often.
  void Attend(GridCoordinate cell, int taps);
  void Record();

  Player& player;
  std::vector<Wish> plan = TownPlan();
  Accounts accounts;
  double startedAt = 0;
  double nextSample = 0;
  GridCoordinate lookingAt;
  std::optional<double> savingSince;
};

}  // namespace gridwright
