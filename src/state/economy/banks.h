#pragma once

#include "platform/core/per_run.h"
#include "platform/routines/event.h"
#include "state/economy/resource.h"
#include "state/ranks/ranks.h"

namespace gridwright {

// One of the player's balances: `GameMoneyBank::Get().Add(100)`, or `BankOf(resource).Add(100)`.
// Balances saturate at the ends of 32 bits.
class Bank {
 public:
  virtual ~Bank() = default;

  virtual void Add(int amount);
  // Money, keys and rank points stop at 0; the three stocks may go below.
  virtual void Subtract(int amount);
  // Raises no event, so nothing is saved or shown.
  void AddAtInitiation(int amount);

  // Loading and the first launch write it directly, which raises no event.
  int balance = 0;
  // For what was written directly: a balance below the bank's floor goes up to it.
  void LiftToFloor();
  // Raised by Add and Subtract, after the change.
  Event<> OnBalanceChanged;

 protected:
  enum class Floor : bool { Zero, None };
  explicit Bank(Floor floor) : floor(floor) {}

 private:
  Floor floor;
};

template <Resource Kind>
class PlainBank : public Bank, public PerRun<PlainBank<Kind>> {
 public:
  PlainBank() : Bank(Kind == Resource::SpecialKeys ? Floor::Zero : Floor::None) {}
};

using SpecialTokenBank = PlainBank<Resource::SpecialKeys>;
using CoalStockBank = PlainBank<Resource::Coal>;
using WorkersStockBank = PlainBank<Resource::Workers>;
using BuildingMaterialStockBank = PlainBank<Resource::BuildingMaterial>;

class GameMoneyBank : public Bank, public PerRun<GameMoneyBank> {
 public:
  GameMoneyBank() : Bank(Floor::Zero) {}

  void Add(int amount) override;
  void Subtract(int amount) override;

  // Follows every Add and Subtract, also below 0.
  int moneyEarnedToCalcRankPoints = 0;
};

// Awards and penalties go through HandleRankPointsAndRanks, which also sets the rank.
class RankPointsBank : public Bank, public PerRun<RankPointsBank> {
 public:
  RankPointsBank() : Bank(Floor::Zero) {}

  // A penalty on an empty balance changes nothing, and raises no event.
  void Subtract(int amount) override;

  Ranks currentRank = Ranks::Trainee;
};

Bank& BankOf(Resource resource);

// Writes the tuning table's starting balances into the banks, without events.
void SetStartingBalances();

}  // namespace gridwright
