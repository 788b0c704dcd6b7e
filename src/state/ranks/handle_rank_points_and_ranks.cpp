/*
 * Converts income into points, updates the points bank and then derives the rank from the new
 * balance. The rank follows the points down as well as up, while the highest rank is stored apart
 * and only rises. The bank raises its own balance event before the rank is updated, so code that
 * needs both should listen to the events here.
 */
#include "state/ranks/handle_rank_points_and_ranks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "state/economy/banks.h"
#include "state/economy/saturate.h"
#include "state/saves/player_pref_central.h"
#include "state/status/live_process_data_checker.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

constexpr const char* highestRankKey = "hRank";

struct Award {
  Resource income;
  float multiplier;
};
constexpr std::array<Award, 4> awards{{{Resource::GameMoney, 0.02F},
                                       {Resource::SpecialKeys, 0.5F},
                                       {Resource::BuildingMaterial, 0.5F},
                                       {Resource::Coal, 0.1F}}};

Ranks RankFor(int points) {
  const auto& thresholds = GameDataMisc::Get().rankPointsReq;
  // Thresholds must rise, as the first one not exceeded decides. With 100 and 300, a balance of
  // 100 is still rank 0, 101 is rank 1 and 301 is rank 2.
  const auto* notPassed =
      std::ranges::find_if(thresholds, [points](int threshold) { return points <= threshold; });
  return static_cast<Ranks>(notPassed - thresholds.begin());
}

}  // namespace

void HandleRankPointsAndRanks::InitiateCalculationRankPointsToAdd(Resource income,
                                                                  int amountChanged) {
  const auto* award = std::ranges::find(awards, income, &Award::income);
  if (award == awards.end()) return;
  // The same income is worth less with every rank.
  const int factor = rankCount - static_cast<int>(RankPointsBank::Get().currentRank);
  // The fraction is cut before the factor applies: 120 game money gives 2.4, cut to 2, and a
  // factor of 5 makes 10 points. An income of 40 gives nothing at any rank.
  const float points = std::trunc(static_cast<float>(amountChanged) * award->multiplier) *
                       static_cast<float>(factor);
  // Goes through 64 bits because converting a float that does not fit an int is undefined.
  AddToRankPointsBank(Saturate(static_cast<std::int64_t>(points)));
}

void HandleRankPointsAndRanks::AddToRankPointsBank(int pointsAdd) {
  RankPointsBank::Get().Add(pointsAdd);
  HandleRanksAccToRankPoints();
  OnRankPointChanged.Raise();
}

void HandleRankPointsAndRanks::SubToRankPointsBank(int pointsSub) {
  // The first lessons take longer than the first coal lasts, and teach the upkeep only late: a
  // newcomer who does as the guide says keeps every point he has earned until they are over.
  if (LiveProcessDataChecker::Get().tutorialRunning) return;
  RankPointsBank& bank = RankPointsBank::Get();
  // Read before the subtraction, so that the penalty which empties the bank is still announced,
  // while one on an empty bank is not.
  const bool hadPoints = bank.balance != 0;
  bank.Subtract(pointsSub);
  HandleRanksAccToRankPoints();
  if (hadPoints || bank.balance != 0) OnRankPointChanged.Raise();
}

void HandleRankPointsAndRanks::HandleRanksAccToRankPoints() {
  RankPointsBank& bank = RankPointsBank::Get();
  const Ranks rank = RankFor(bank.balance);
  // The new rank is stored before the events below, so their listeners read it from the bank.
  const Ranks oldRank = std::exchange(bank.currentRank, rank);
  HandleHighestRankAndStore(rank);

  // The exchange sets the flag on the first call, whoever makes it. An award that came before the
  // reload's call would use up the restoring event.
  if (!std::exchange(firstStartHandled, true)) {
    OnRankRestored.Raise();
  } else if (rank != oldRank) {
    (rank > oldRank ? OnRankUpgraded : OnRankDowngraded).Raise();
  }
}

Ranks HandleRankPointsAndRanks::HighestRankReached() {
  const int stored = PlayerPrefCentral::GetIntFromPlayerPref(highestRankKey);
  // Keeps a preference outside the known ranks from becoming an invalid value.
  return static_cast<Ranks>(std::clamp(stored, 0, rankCount - 1));
}

void HandleRankPointsAndRanks::HandleHighestRankAndStore(Ranks rank) const {
  // An equal rank returns too, so regaining the highest rank after a fall raises no event.
  if (rank <= HighestRankReached()) return;
  PlayerPrefCentral::SetIntToPlayerPref(highestRankKey, static_cast<int>(rank));
  OnHighestRankChanged.Raise();
}

}  // namespace gridwright
