/*
 * Plays the start scene from the logo to the town and checks the fades, the name screen, the
 * changing loading tips and the offline notice. Times count from the launch, and most tests wait
 * about five seconds for the logo to give way before they type or press anything.
 */
#include <gmock/gmock.h>

#include <set>

#include "flow/start/ref_loading_screen.h"
#include "flow/start/scene_manager_custom.h"
#include "interface/settings/player_name.h"
#include "platform/controls/controls.h"
#include "platform/services/reachability.h"
#include "playtest/player.h"

namespace gridwright {
namespace {

PlayerSetup AtTheLogo() {
  PlayerSetup setup = StarterTown();
  setup.entry = Entry::Logo;
  return setup;
}

TEST(StartScene, LogoFadesInAndOutAndThenUncoversTheNameScreen) {
  Player player(AtTheLogo());
  const auto& start = Find<SceneManagerCustom>();
  struct Moment {
    double second;
    float cover;
    bool showsLogo;
  };
  // The seconds are absolute, so each round waits only for the difference: from 0.5 to 2.9 it
  // waits 2.4. A cover of 1 hides the screen and 0 shows it.
  for (const Moment moment : {Moment{0, 1, true},
                              {0.5, 0.5, true},
                              {2.9, 0, true},
                              {3.5, 0.5, true},
                              {4.9, 1, true},
                              {5.5, 0.5, false},
                              {6.1, 0, false}}) {
    player.Wait(moment.second - player.SecondsPlayed());
    EXPECT_NEAR(start.fadeInOutImage->colour.a, moment.cover, 0.06) << moment.second;
    // The name screen takes presses as soon as the logo is gone, even while the cover is still
    // half opaque.
    EXPECT_EQ(player.CanPress("Save Name"), !moment.showsLogo) << moment.second;
    EXPECT_FALSE(player.CanPress("Play"));
  }
}

TEST(StartScene, AsksForANameUntilItHasOneAndTheFirstTownKeepsIt) {
  Player player(AtTheLogo());
  // The second round needs Save Name again after a relaunch, so the first entry must not have
  // settled the name.
  for (const char* typed : {"", "Robin"}) {
    player.Wait(5);
    player.Type("Name Entry", typed);
    player.Press("Save Name");
    player.EnterTown();
    EXPECT_EQ(player.BuildingAt({-1, 0}), BuildingType::PowerStationL1);
    EXPECT_TRUE(player.Sees(typed));
    player.Relaunch();
  }
  player.Wait(5.1);
  EXPECT_TRUE(player.CanPress("Play"));
  EXPECT_EQ(PlayerName(), "Robin");
}

TEST(StartScene, TheNameScreenTakesTheKeyboardAsSoonAsItShows) {
  Player player(AtTheLogo());
  player.Wait(5.1);
  player.PressKeys("Robin");
  player.Press("Save Name");
  EXPECT_EQ(PlayerName(), "Robin");
}

TEST(StartScene, ALongLoadChangesItsTipsAndTheLastOneStaysWhileTheTownIsRaised) {
  Player player(AtTheLogo());
  auto& start = Find<SceneManagerCustom>();
  // The capture copies the old recipe before the member is overwritten; otherwise the lambda would
  // call itself. It puts 3600 idle steps in front of the real ones.
  start.gameScene = [level = start.gameScene] {
    SceneRecipe slow = level();
    slow.steps.insert(slow.steps.begin(), std::size_t{60} * 60, [](SceneObject&) {});
    return slow;
  };
  player.Wait(5);
  player.Press("Skip Name");
  player.Press("Play");
  EXPECT_FALSE(player.CanPress("Play"));

  std::set<std::string> tips;
  std::string tip;
  while (const auto* screen = TryFind<RefLoadingScreen>()) {
    // The last text is kept in tip because the screen no longer exists when the loop ends.
    tips.insert(tip = screen->loadingDialogueText->Text());
    player.NextFrame();
  }
  EXPECT_GT(tips.size(), 2);
  EXPECT_THAT(tips, testing::IsSubsetOf(LoadingScreenDialoguesData::Get().dialoguesData));
  EXPECT_TRUE(player.Sees(tip));
}

TEST(StartScene, OfflineNoticeFollowsTheNetworkInBothScenes) {
  Player player(AtTheLogo());
  bool isOnline = true;
  Reachability::Get().probe = [&isOnline] { return isOnline; };
  const auto followsTheNetwork = [&] {
    // Ends offline, so the second call, in the town, begins with a change back to online.
    for (const bool online : {true, false}) {
      isOnline = online;
      player.Wait(6);
      EXPECT_EQ(player.Sees("No internet"), !online);
    }
  };
  followsTheNetwork();
  player.EnterTown();
  followsTheNetwork();
}

}  // namespace
}  // namespace gridwright
