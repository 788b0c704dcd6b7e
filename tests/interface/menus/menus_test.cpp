/*
 * Walks through the menus by pressing named controls and checks the menu status, the controls
 * within reach, the camera's hold and the layout. A path such as "Main Menu/Options" picks a
 * control by its panel, as several panels share names like Back and Close Menu. Panels take time
 * to move, so most checks of what can be pressed come after a short wait.
 */
#include <gtest/gtest.h>

#include "interface/camera/camera_movement.h"
#include "interface/menus/menu_manager.h"
#include "interface/menus/rank_data_menu.h"
#include "interface/settings/player_name.h"
#include "platform/controls/controls.h"
#include "platform/scene/scene.h"
#include "playtest/player.h"
#include "state/economy/banks.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

constexpr Vec2 besideAnyPanel{20, 400};

// The drag of 20 pixels is above the ten that make a swipe, so a camera that stays put is either
// held or at its limit. Each call pans the same way, so many calls in one town would end at that
// limit and give false.
bool Pans(Player& player) {
  const SceneObject& camera = Find<CameraMovement>().Object();
  player.Wait(0.3);
  const Vec3 before = camera.Position();
  player.Drag({640, 300}, {620, 300});
  return camera.Position() != before;
}

TEST(Menus, BackLeadsToTheMainMenuAndCloseToTheTown) {
  Player player(StarterTown());
  // A reference, so the later checks read the current status and not a copy from the start.
  const MenuStatus& status = Find<MenuManager>().menuStatus;
  player.Press("Menu Button");
  player.Press("Main Menu/Options");
  player.Wait(0.3);
  EXPECT_EQ(status, MenuStatus::OptionsMenu);
  EXPECT_FALSE(player.CanPress("Close Menu"));

  player.Press("Options Panel/Back");
  player.Wait(0.3);
  EXPECT_EQ(status, MenuStatus::MainMenu);
  EXPECT_FALSE(player.CanPress("Back"));
  player.Press("Main Menu/Close Menu");
  EXPECT_EQ(status, MenuStatus::MenuClosed);

  // A panel opened from the display does not lead to the main menu.
  player.Press("Shop Button");
  player.Press("Shop Panel/Close Menu");
  player.Wait(0.3);
  // Closing the shop leaves the status at ShopMenu, so the status alone does not tell whether a
  // panel is open; the controls that cannot be pressed do.
  EXPECT_EQ(status, MenuStatus::ShopMenu);
  EXPECT_FALSE(player.CanPress("Play"));
  EXPECT_FALSE(player.CanPress("Gems Tab"));
}

TEST(Menus, TheCameraIsHeldOnlyWhileAPanelShows) {
  Player player(StarterTown());
  EXPECT_TRUE(Pans(player));
  for (const std::string_view exit : {"Close Menu", "Play", "background"}) {
    player.Press("Menu Button");
    player.Press("Main Menu/Rank");
    player.Press("Back");
    // Going to the rank page and back must not release the camera, because the main menu is still
    // showing.
    EXPECT_TRUE(Find<CameraMovement>().isHeldByMenu);
    if (exit == "background") {
      player.TapAt(besideAnyPanel);
    } else {
      player.Press(exit);
    }
    EXPECT_TRUE(Pans(player)) << exit;
  }
}

TEST(Menus, TheRankPageShowsTheSavedRank) {
  Player player(StarterTown());
  Find<HandleRankPointsAndRanks>().AddToRankPointsBank(GameDataMisc::Get().rankPointsReq[2]);
  player.NextFrame();
  player.Relaunch();
  player.Press("Rank Button");
  // Taken right after the page opens, since the balance can fall with time. The page is compared
  // with this copy.
  const int points = RankPointsBank::Get().balance;
  player.Wait(0.3);
  player.Picture("rank_page_of_an_engineer");

  const auto& page = Find<RankDataMenu>();
  EXPECT_EQ(page.rankImage->picture, "rank_2");
  EXPECT_EQ(page.rankName->Text(), "Junior_Engineer");
  EXPECT_EQ(page.rankPoints->Text(), std::to_string(points));
  EXPECT_EQ(page.ladderMarker->Parent().Name(), "Junior_Engineer");
}

TEST(Menus, EveryPanelIsTidyOnEveryScreenWithTheWidestName) {
  // Two words, as the audit takes a word that is split over the plate's two lines for a misfit.
  std::string widestName(longestPlayerName, 'W');
  widestName[longestPlayerName / 2] = ' ';
  for (const std::string size : {"1280x720", "1920x1080", "2340x1080"}) {
    PlayerSetup setup = StarterTown();
    setup.launch.SetScreenSize(size);
    Player player(setup);
    const auto look = [&](std::string_view control) {
      player.Press(control);
      player.Wait(0.6);
      // Without a slash find gives npos, and adding 1 wraps it to 0, so the whole name is kept:
      // "Gems Tab" stays as it is and "Main Menu/Rank" becomes "Rank".
      player.Picture(size + "_" + std::string(control.substr(control.find('/') + 1)));
      player.RequireTidyScreen();
    };
    player.Press("Name Plate");
    // The widest name is tried on the smallest screen, where it has the least room.
    player.Type("Name Entry", size == "1280x720" ? widestName : "Ada");
    look("Save Name");
    look("Close Menu");
    look("Menu Button");
    for (const std::string panel : {"Rank", "Options", "Postcard"}) {
      look("Main Menu/" + panel);
      player.Press("Back");
    }
    // The order is a path: each control appears through the one before it. The next two presses
    // lead back to the main menu for the settings.
    for (const char* control : {"Main Menu/Shop", "Gems Tab", "Buy Live Wire", "Cancel Purchase",
                                "Watch Advertisement"}) {
      look(control);
    }
    player.Press("Skip Advertisement");
    player.Press("Back");
    for (const char* control :
         {"Main Menu/Settings", "Music Switch", "Reset Progress", "Erase Town"}) {
      look(control);
    }
  }
}

}  // namespace
}  // namespace gridwright
