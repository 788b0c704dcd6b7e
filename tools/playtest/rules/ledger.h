#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "interface/jobs/job.h"
#include "state/blocks/grid_coordinate.h"
#include "state/economy/banks.h"

namespace gridwright {

// How often each thing happened, by a name for people.
using Tally = std::map<std::string, int>;

// Follows one launch, and holds every payment against what it bought: each build, clearing, repair
// and upgrade is charged once, at the price and material shown, in the frame in which it is done;
// any other charge is a price that the player pressed, and delivers something; no building goes
// unless it is removed.
class Ledger {
 public:
  // The town must stand. What is bought is counted in `tally`.
  explicit Ledger(Tally& tally);

  // After every frame: notes the prices on show, and returns whether anything was paid or built.
  bool Observe();
  // Accounts for all that changed since the last call, and returns one line for each mismatch.
  std::vector<std::string> Balance();

 private:
  struct Holding {
    BuildingType building = BuildingType::Null;
    BuildingType consumer = BuildingType::Null;
    int chain = 0;
    int health = 0;
    int stock = 0;
    int capacity = 0;
    bool hasReward = false;
  };
  using Holdings = std::map<GridCoordinate, Holding>;
  struct Offer {
    Job job;
    std::string money;
    std::string keys;
  };
  struct Charge {
    Pay pay;
    int amount;
  };

  static Holdings CurrentHoldings();
  void WatchBank(Pay pay);
  void Compare(GridCoordinate cell, const Holding& was, const Holding& is);
  void Settle(GridCoordinate cell, JobKind kind, BuildingType type);
  void SettleOtherCharges();

  Tally& tally;
  Holdings holdings;
  std::map<const Bank*, int> balances;
  std::map<GridCoordinate, Offer> offers;
  std::set<std::string> pressedLabels;
  std::ptrdiff_t rewardsOnOffer = 0;
  bool hasChanged = false;

  // Since the last balance.
  std::vector<Charge> charges;
  std::set<GridCoordinate> removed;
  int materialMissing = 0;
  int deliveries = 0;
  std::vector<std::string> mismatches;
};

}  // namespace gridwright
