/*
 * Changes the player's balances, holding them to 32 bits and, for some banks, to a floor of 0.
 * Events are raised after the balance has its final value.
 */
#include "state/economy/banks.h"

#include "state/economy/saturate.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {

void Bank::AddAtInitiation(int amount) { balance = SaturatingAdd(balance, amount); }

void Bank::Add(int amount) {
  AddAtInitiation(amount);
  OnBalanceChanged.Raise();
}

void Bank::Subtract(int amount) {
  balance = SaturatingSubtract(balance, amount);
  // Must come before the event, or listeners would see a balance below the floor.
  LiftToFloor();
  OnBalanceChanged.Raise();
}

void Bank::LiftToFloor() {
  if (floor == Floor::Zero && balance < 0) balance = 0;
}

void GameMoneyBank::Add(int amount) {
  // Counted before the bank's own change, whose event would otherwise reach listeners with the old
  // total.
  moneyEarnedToCalcRankPoints = SaturatingAdd(moneyEarnedToCalcRankPoints, amount);
  Bank::Add(amount);
}

void GameMoneyBank::Subtract(int amount) {
  // Falls by the full amount even where the balance stops at 0: with both at 30, subtracting 50
  // leaves a balance of 0 and a total of -20.
  moneyEarnedToCalcRankPoints = SaturatingSubtract(moneyEarnedToCalcRankPoints, amount);
  Bank::Subtract(amount);
}

void RankPointsBank::Subtract(int amount) {
  // A negative amount raises the balance, so it goes through even when the bank is empty.
  if (balance != 0 || amount < 0) Bank::Subtract(amount);
}

Bank& BankOf(Resource resource) {
  switch (resource) {
    case Resource::GameMoney:
      return GameMoneyBank::Get();
    case Resource::SpecialKeys:
      return SpecialTokenBank::Get();
    case Resource::Coal:
      return CoalStockBank::Get();
    case Resource::Workers:
      return WorkersStockBank::Get();
    case Resource::BuildingMaterial:
      return BuildingMaterialStockBank::Get();
    case Resource::RankPoints:
      break;
  }
  return RankPointsBank::Get();
}

// The current rank is not written here; it has to be worked out from the points afterwards.
void SetStartingBalances() {
  const GameDataMisc& tuning = GameDataMisc::Get();
  GameMoneyBank::Get().balance = tuning.defaultGameMoney;
  GameMoneyBank::Get().moneyEarnedToCalcRankPoints = tuning.defaultEarnedMoney;
  SpecialTokenBank::Get().balance = tuning.defaultSpecialKeys;
  CoalStockBank::Get().balance = tuning.defaultCoalStock;
  WorkersStockBank::Get().balance = tuning.defaultWorkersStock;
  BuildingMaterialStockBank::Get().balance = tuning.defaultBuildingMaterialStock;
  RankPointsBank::Get().balance = tuning.defaultRankPoints;
}

}  // namespace gridwright
