/*
 * Checks the production timers on buildings assembled by hand from a type, a timer, a label and,
 * except for a mine, a collect button. RunProcessSlow starts a countdown; a hotel or park then
 * waits for its button to be pressed, while a mine pays its coal by itself.
 */
#include "network/production/production_timer.h"

#include <gtest/gtest.h>

#include "network/consumers/consumer_building_data.h"
#include "playtest/player.h"
#include "scenes/kit/kit.h"
#include "state/economy/banks.h"

namespace gridwright {
namespace {

class ProductionTimers : public testing::Test {
 protected:
  template <class Timer>
  static Timer& On(BuildingType type) {
    const auto build = [type](SceneObject& building) {
      building.Add<ConsumerBuildingData>(type);
      auto& timer = building.Add<Timer>();
      timer.timerText = kit::Label(building, "Timer", "", ui::Fill());
      if (!std::is_same_v<Timer, MineProcesses>) {
        timer.collectRewardButton = kit::BlankButton(building, "Collect", ui::Fill());
      }
    };
    return Spawn({"Building", build}, Scene::Get().AddRoot("Yard")).template Get<Timer>();
  }
  // Not to be called for a mine, whose button On leaves unset.
  static bool Offers(const ProductionTimer& timer) {
    return timer.collectRewardButton->Object().IsActive();
  }

  // Must stay above the two balances: members are initialised in order of declaration, and the
  // banks are to be read once the player is set up.
  Player player{StarterTown()};
  const int money = GameMoneyBank::Get().balance;
  const int coal = CoalStockBank::Get().balance;
};

TEST_F(ProductionTimers, CountAndPayByLevel) {
  auto& park = On<AmusementParkProcesses>(BuildingType::ConsumerAmusementParkL2);
  auto& mine = On<MineProcesses>(BuildingType::ConsumerMineL3);
  auto& misplaced = On<HotelProcesses>(BuildingType::ConsumerMineL1);
  park.RunProcessSlow();
  mine.RunProcessSlow();
  // A hotel timer on a mine offers its reward at once, yet the press adds nothing: the money
  // checked below is the park's 2 * 100 alone, and no coal has come.
  misplaced.RunProcessSlow();
  EXPECT_TRUE(Offers(misplaced));
  misplaced.collectRewardButton->Press();

  player.Wait(19.5);
  EXPECT_EQ(park.timerText->Text(), "1");
  EXPECT_FALSE(Offers(park));
  player.Wait(1);
  park.collectRewardButton->Press();
  EXPECT_FALSE(Offers(park));
  EXPECT_EQ(GameMoneyBank::Get().balance, money + 200);
  EXPECT_EQ(CoalStockBank::Get().balance, coal);
  // Brings the total to 30.5 seconds, by when the level 3 mine has paid 3 * 100 coal without a
  // press.
  player.Wait(10);
  EXPECT_EQ(CoalStockBank::Get().balance, coal + 300);
}

TEST_F(ProductionTimers, AHotelPaysOnceForEachCountdown) {
  auto& hotel = On<HotelProcesses>(BuildingType::ConsumerHotelL2);
  for (int countdown = 1; countdown <= 2; ++countdown) {
    // Each countdown has to be started again. One press pays 200 and hides the button, so the
    // total gain is 200, then 400.
    hotel.RunProcessSlow();
    player.Wait(20.5);
    ASSERT_TRUE(Offers(hotel));
    hotel.collectRewardButton->Press();
    EXPECT_FALSE(Offers(hotel));
    EXPECT_EQ(GameMoneyBank::Get().balance, money + countdown * 200);
  }
}

TEST_F(ProductionTimers, OnlyAParkOffersItsRewardWhenCutShort) {
  auto& park = On<AmusementParkProcesses>(BuildingType::ConsumerAmusementParkL1);
  auto& hotel = On<HotelProcesses>(BuildingType::ConsumerHotelL1);
  auto& mine = On<MineProcesses>(BuildingType::ConsumerMineL1);
  for (ProductionTimer* timer : std::initializer_list<ProductionTimer*>{&park, &hotel, &mine}) {
    timer->RunProcessSlow();
    timer->RunProcessFast();
  }
  player.Wait(11);
  EXPECT_TRUE(Offers(park));
  EXPECT_FALSE(Offers(hotel));
  EXPECT_EQ(CoalStockBank::Get().balance, coal);
}

}  // namespace
}  // namespace gridwright
