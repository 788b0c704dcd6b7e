/*
 * Checks how rank points become ranks and which events tell of it. The fixture subscribes before
 * each test and adds a word to told for each rank event, so their order can be compared as one
 * string. Points and current rank live in the shared bank, and HandleRankPointsAndRanks works the
 * rank out from the points.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/runtime.h"
#include "platform/storage/preferences.h"
#include "state/economy/banks.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

struct RankLadder : testing::Test {
  RankLadder() {
    ranks.OnRankRestored.Subscribe([this] { told += "restored "; });
    ranks.OnRankUpgraded.Subscribe([this] { told += "up "; });
    ranks.OnRankDowngraded.Subscribe([this] { told += "down "; });
  }

  Runtime runtime;
  HandleRankPointsAndRanks& ranks = Scene::Get().AddRoot("Ranks").Add<HandleRankPointsAndRanks>();
  RankPointsBank& bank = RankPointsBank::Get();
  const std::array<int, 6>& thresholds = GameDataMisc::Get().rankPointsReq;
  std::string told;
};

TEST_F(RankLadder, ARankNeedsMoreThanItsThresholdAndTheHighestOutlastsAFall) {
  // Points equal to the threshold still leave a Trainee; one more brings the promotion.
  ranks.AddToRankPointsBank(thresholds[0]);
  EXPECT_EQ(bank.currentRank, Ranks::Trainee);
  ranks.AddToRankPointsBank(1);
  EXPECT_EQ(bank.currentRank, Ranks::Field_Engineer);
  ranks.SubToRankPointsBank(thresholds[5]);
  EXPECT_EQ(bank.currentRank, Ranks::Trainee);
  EXPECT_EQ(HandleRankPointsAndRanks::HighestRankReached(), Ranks::Field_Engineer);
  // The first call restores the rank even though it stays Trainee, the second promotes and the
  // third demotes.
  EXPECT_EQ(told, "restored up down ");
}

TEST_F(RankLadder, ALoadedRankIsRestoredWithoutAPromotion) {
  // Sets the balance directly, as a loaded game would, so the first working out of the rank jumps
  // to the top and counts as a restore.
  bank.balance = thresholds[5] + 1;
  ranks.HandleRanksAccToRankPoints();
  EXPECT_EQ(bank.currentRank, Ranks::Chief_Of_Staff);
  EXPECT_EQ(told, "restored ");
}

TEST_F(RankLadder, AwardsAreTruncatedThenWeightedByRank) {
  struct Case {
    Resource income;
    int amount;
    Ranks rank;
    int points;
  };
  constexpr int most = std::numeric_limits<int>::max();
  // The last row hands in the largest int and expects it back, so the weighting must saturate
  // instead of overflowing.
  for (const Case& award : {Case{Resource::GameMoney, 120, Ranks::Trainee, 14},
                            {Resource::GameMoney, 10, Ranks::Trainee, 0},
                            {Resource::Coal, 30, Ranks::Junior_Engineer, 15},
                            {Resource::SpecialKeys, 5, Ranks::Chief_Of_Staff, 2},
                            {Resource::Workers, 100, Ranks::Trainee, 0},
                            {Resource::BuildingMaterial, most, Ranks::Trainee, most}}) {
    // Points and rank are both set again for each case, because an award can change them and the
    // rank weighs the next award.
    bank.balance = 0;
    bank.currentRank = award.rank;
    ranks.InitiateCalculationRankPointsToAdd(award.income, award.amount);
    EXPECT_EQ(bank.balance, award.points) << award.amount;
  }
}

TEST_F(RankLadder, LosingTheLastPointIsAnnouncedOnce) {
  int announcements = 0;
  bank.balance = 30;
  bank.OnBalanceChanged.Subscribe([&] { ++announcements; });
  ranks.OnRankPointChanged.Subscribe([&] { ++announcements; });
  // The first loss takes 30 to 0 and raises each of the two events once. The second finds nothing
  // left to take and stays silent.
  ranks.SubToRankPointsBank(50);
  ranks.SubToRankPointsBank(50);
  EXPECT_EQ(announcements, 2);
}

TEST_F(RankLadder, ADamagedHighestRankIsHeldToTheLadder) {
  for (const auto& [stored, rank] : {std::pair{-3, Ranks::Trainee}, {99, Ranks::Chief_Of_Staff}}) {
    Preferences::Get().SetInt("hRank", stored);
    // A stored value below the ladder becomes the first rank, and one above it the last.
    EXPECT_EQ(HandleRankPointsAndRanks::HighestRankReached(), rank);
  }
}

}  // namespace
}  // namespace gridwright
