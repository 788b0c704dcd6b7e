/*
 * Adds the largest int to four banks and raises the player to a chosen rank, then requires a tidy
 * screen both in the town and after the Warehouses Button is pressed. Each Extreme listed at the
 * end is one run with its own screen size and rank.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/scene/scene.h"
#include "playtest/player.h"
#include "state/economy/banks.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/ranks/ranks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

struct Extreme {
  // Becomes part of the test's name, where GoogleTest takes only letters, digits and underscores,
  // and of the pictures' names; it must be unique.
  const char* name;
  int width;
  int height;
  // The longest rank's name comes with the most points that rank can show; the top rank with the
  // most points there can be.
  Ranks rank;
};

class Display : public testing::TestWithParam<Extreme> {};

TEST_P(Display, TheLargestBalancesAndTheLongestRankFitTheirLabels) {
  constexpr int most = std::numeric_limits<int>::max();
  const Extreme extreme = GetParam();
  PlayerSetup setup = StarterTown();
  setup.launch.screenWidth = extreme.width;
  setup.launch.screenHeight = extreme.height;
  Player player(setup);
  for (const Resource resource :
       {Resource::GameMoney, Resource::SpecialKeys, Resource::Coal, Resource::BuildingMaterial}) {
    BankOf(resource).Add(most);
  }
  const auto& needs = GameDataMisc::Get().rankPointsReq;
  const auto rank = static_cast<std::size_t>(extreme.rank);
  // A rank beyond the end of the table gets the largest int; the size check also keeps the index
  // valid.
  Find<HandleRankPointsAndRanks>().AddToRankPointsBank(rank < needs.size() ? needs[rank] : most);
  player.Wait(3);
  player.CloseRankPrompt();
  player.Wait(1);
  // Without the expected rank on screen the checks below would measure the wrong label, so the
  // test stops here.
  ASSERT_TRUE(player.Sees(NameOf(extreme.rank)));
  const std::string shot = std::string("largest_balances_") + extreme.name;
  // The picture comes before the check, so it is there to look at when the check fails.
  player.Picture(shot);
  EXPECT_NO_THROW(player.RequireTidyScreen());
  player.Press("Warehouses Button");
  player.Wait(1);
  player.Picture(shot + "_in_shop");
  EXPECT_NO_THROW(player.RequireTidyScreen());
}

INSTANTIATE_TEST_SUITE_P(Screens, Display,
                         testing::Values(Extreme{"small", 1280, 720, Ranks::Deputy_Secretary},
                                         Extreme{"small_top", 1280, 720, Ranks::Chief_Of_Staff},
                                         Extreme{"reference", 1920, 1080, Ranks::Deputy_Secretary},
                                         Extreme{"wide", 2340, 1080, Ranks::Deputy_Secretary},
                                         Extreme{"wide_top", 2340, 1080, Ranks::Chief_Of_Staff}),
                         [](const testing::TestParamInfo<Extreme>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace gridwright
