#include <gtest/gtest.h>

#include <limits>

#include "platform/scene/scene.h"
#include "playtest/player.h"
#include "state/economy/banks.h"
#include "state/ranks/handle_rank_points_and_ranks.h"

namespace gridwright {
namespace {

TEST(Display, TheLargestBalancesFitTheirLabels) {
  constexpr int most = std::numeric_limits<int>::max();
  Player player(StarterTown());
  for (const Resource resource :
       {Resource::GameMoney, Resource::SpecialKeys, Resource::Coal, Resource::BuildingMaterial}) {
    BankOf(resource).Add(most);
  }
  Find<HandleRankPointsAndRanks>().AddToRankPointsBank(most);
  player.Wait(3);
  player.CloseRankPrompt();
  player.Wait(1);
  player.Picture("largest_balances");
  EXPECT_NO_THROW(player.RequireTidyScreen());
  player.Press("Warehouses Button");
  player.Wait(1);
  player.Picture("largest_balances_in_shop");
  EXPECT_NO_THROW(player.RequireTidyScreen());
}

}  // namespace
}  // namespace gridwright
