/*
 * Checks the rules for currencies and stocks: where balances stop, how a price is tested before it
 * is charged, which level sets the price, and whether the starting balances last through the
 * lessons. The fixture puts both price components in the scene before a price list is asked for.
 * Expected prices are read from GameDataMisc, so they follow the tuning, while the lesson test
 * holds that tuning to a budget.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/runtime.h"
#include "platform/scene/scene.h"
#include "state/economy/banks.h"
#include "state/economy/price_list.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

using enum BuildingType;
constexpr int most = std::numeric_limits<int>::max();

struct Economy : testing::Test {
  Economy() {
    SceneObject& managers = Scene::Get().AddRoot("Managers");
    managers.Add<HandleBuildingCosts>();
    managers.Add<HandleTimeSavingCost>();
  }
  Runtime runtime;
  const GameDataMisc& tuning = GameDataMisc::Get();
};

TEST_F(Economy, CurrenciesStopAtZeroWhileStocksGoBelow) {
  // Adding 100 and taking 150 leaves -50 for a stock, while a currency is held at 0. Each call
  // announces once, with the final balance, so listeners do not see a currency below 0.
  for (const auto& [resource, left] : {std::pair{Resource::GameMoney, 0},
                                       {Resource::SpecialKeys, 0},
                                       {Resource::RankPoints, 0},
                                       {Resource::Coal, -50},
                                       {Resource::Workers, -50},
                                       {Resource::BuildingMaterial, -50}}) {
    Bank& bank = BankOf(resource);
    std::vector<int> announced;
    bank.OnBalanceChanged.Subscribe([&] { announced.push_back(bank.balance); });
    bank.Add(100);
    bank.Subtract(150);
    EXPECT_EQ(announced, (std::vector{100, left}));
  }
  // The tally of money earned is kept apart from the balance and has no floor at 0, so it reads
  // -50 while the balance reads 0.
  EXPECT_EQ(GameMoneyBank::Get().moneyEarnedToCalcRankPoints, -50);
}

TEST_F(Economy, BalancesSaturateInsteadOfWrapping) {
  // One round is not enough to pass either limit: from 0, coal reaches -2147483647, which is still
  // one above the lowest int. The second round would wrap both if they did not saturate.
  for (int time = 0; time < 2; ++time) {
    GameMoneyBank::Get().Add(most);
    CoalStockBank::Get().Subtract(most);
  }
  EXPECT_EQ(GameMoneyBank::Get().balance, most);
  EXPECT_EQ(GameMoneyBank::Get().moneyEarnedToCalcRankPoints, most);
  EXPECT_EQ(CoalStockBank::Get().balance, std::numeric_limits<int>::min());
}

TEST_F(Economy, TheExactPricePassesAndOneLessIsReportedOnce) {
  for (const auto& [pay, currency] :
       {std::pair{Pay::Money, Resource::GameMoney}, {Pay::Keys, Resource::SpecialKeys}}) {
    PriceList& prices = PriceListFor(pay);
    int complaints = 0;
    prices.OnInsufficientBalanceError.Subscribe([&] { ++complaints; });
    BankOf(currency).balance = 75;
    EXPECT_TRUE(prices.IfSufficientBalanceAvailableBeforeSubtraction(75));
    EXPECT_FALSE(prices.IfSufficientBalanceAvailableBeforeSubtraction(76));
    // The check that passes reports nothing, so the one complaint comes from asking for 76.
    EXPECT_EQ(complaints, 1);
    prices.Charge(70);
    // Starting from 75, a charge of 70 leaves 5, which also shows that the two checks took
    // nothing.
    EXPECT_EQ(BankOf(currency).balance, 5);
  }
}

TEST_F(Economy, UpgradesArePricedAtTheNextLevelAndUpkeepAtHalf) {
  const PriceList& money = PriceListFor(Pay::Money);
  // A power station at level 3 has no higher level to be priced at and keeps its own price, as the
  // consumers do at the levels tried here.
  for (const auto& [type, pricedAs] : {std::pair{PowerStationL1, PowerStationL2},
                                       {PowerStationL3, PowerStationL3},
                                       {WareHouseL2, WareHouseL3},
                                       {ConsumerL1, ConsumerL1},
                                       {ConsumerHotelL2, ConsumerHotelL2}}) {
    EXPECT_EQ(money.GetCostForBuildingInstantiationUpgrade(type),
              tuning.Of(pricedAs).costGameMoney);
  }
  // This is integer division, so an odd cost is halved downwards.
  EXPECT_EQ(PriceListFor(Pay::Keys).GetCostForBuildingMaintenance(SubStationL2),
            tuning.Of(SubStationL2).costKeys / 2);
  // The wait is the family's time multiplied by the level, here 3.
  EXPECT_EQ(GetWaitTime(SubStationL3), 3 * tuning.Of(BuildingFamily::SubStation).waitTime);
  EXPECT_EQ(GetWaitTime(ConsumerHouseL4), 0);
  EXPECT_EQ(money.GetCostForBuildingInstantiation(Null), 0);
}

// The first layout clears three plots with keys. The lessons then repair the first chain, clear two
// plots, and build any consumer and a second chain from the 50 material that the guide asks for.
TEST_F(Economy, TheStartingBalancesCarryAPlayerThroughTheLessonsInEitherCurrency) {
  SetStartingBalances();
  SpecialTokenBank::Get().Subtract(3 * tuning.treesCleaningCostKeys);
  for (const auto& [pay, currency] :
       {std::pair{Pay::Money, Resource::GameMoney}, {Pay::Keys, Resource::SpecialKeys}}) {
    // Nothing is charged inside these loops, so each consumer in each currency is measured against
    // the full balance by itself.
    const PriceList& prices = PriceListFor(pay);
    for (const auto consumer :
         {ConsumerIndustryL1, ConsumerHotelL1, ConsumerAmusementParkL1, ConsumerMineL1}) {
      int price = 2 * prices.GetCostForClearingTrees();
      int material = 0;
      for (const auto type : {PowerStationL1, SubStationL1, PowerLineL1, SubStationL1}) {
        // Repairs add to the price but not to the material, so the limit of 50 covers new
        // buildings alone.
        price += prices.GetCostForBuildingRepair(type);
      }
      for (const auto type : {consumer, PowerStationL1, SubStationL1, PowerLineL1, PowerLineL1,
                              SubStationL1, ConsumerL1}) {
        price += prices.GetCostForBuildingInstantiation(type);
        material += GetStockRequired(type);
      }
      EXPECT_LE(price, BankOf(currency).balance) << NameOf(consumer);
      EXPECT_LE(material, 50) << NameOf(consumer);
    }
  }
  EXPECT_GE(CoalStockBank::Get().balance, 50);
}

}  // namespace
}  // namespace gridwright
