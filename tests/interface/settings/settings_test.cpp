/*
 * Drives the settings screen as a player would and looks at what survives a relaunch. The switch
 * tests read volumes and toggles from the rebuilt scene. The reset tests cover both outcomes of a
 * wipe: a countdown that ends in an empty directory, or a refusal after which play and saving go
 * on. The name tests check how a stored name is cleaned when read and that labels show it without
 * interpreting markup.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "interface/settings/player_name.h"
#include "interface/settings/settings_controller.h"
#include "interface/settings/username_handler.h"
#include "interface/sound/audio_manager.h"
#include "platform/controls/controls.h"
#include "platform/core/application.h"
#include "platform/core/clock.h"
#include "platform/input/touchscreen.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "playtest/player.h"
#include "state/economy/banks.h"
#include "support/expected_errors.h"
#include "support/fake_disk.h"

namespace gridwright {
namespace {

float MusicVolume() { return Find<AudioManager>().GetAudioSource("InGame")->Volume(); }

TEST(Settings, EachSwitchIsRememberedByItself) {
  Player player(StarterTown());
  player.Press("Settings Button");
  player.Press("Music Switch");
  player.Relaunch();
  // The music switch silences its own source and leaves the listener at 1; the second half checks
  // the reverse, music at 0.25 under a silent listener.
  EXPECT_EQ(MusicVolume(), 0);
  EXPECT_EQ(Audio::Get().ListenerVolume(), 1);
  EXPECT_FALSE(Find<SettingsController>().music.toggle->isOn);

  player.Press("Settings Button");
  player.Press("Music Switch");
  player.Press("Sound Switch");
  player.Relaunch();
  EXPECT_EQ(MusicVolume(), 0.25F);
  EXPECT_EQ(Audio::Get().ListenerVolume(), 0);
  EXPECT_TRUE(Find<SettingsController>().music.toggle->isOn);
  EXPECT_FALSE(Find<SettingsController>().sound.toggle->isOn);
}

TEST(Reset, WipesCountsDownAndSavesNothingBeforeTheRelaunch) {
  Player player(StarterTown());
  const std::string directory = player.Setup().launch.dataDirectory;
  StorePlayerName("Ada");
  player.Press("Settings Button");
  player.Press("Reset Progress");
  // Taps again where the last press landed, so the prompt that has just opened must have its
  // declining answer under the finger.
  player.TapAt(Touchscreen::Get().Position());
  EXPECT_FALSE(player.CanPress("Erase Town")) << "a double tap answers no";
  EXPECT_EQ(PlayerName(), "Ada");

  player.Press("Reset Progress");
  player.Press("Erase Town");
  EXPECT_EQ(Clock::Get().timeScale, 0);
  // Moves each look off the edge of a second: the checks fall at 0.3, 1.3 and so on to 4.3, and
  // the last wait ends at 5.3, past the countdown.
  player.Wait(0.3);
  for (int left = 5; left > 0; --left) {
    EXPECT_TRUE(player.Sees("Your game data has been resetted. Restarting in " +
                            std::to_string(left) + " seconds"));
    EXPECT_FALSE(player.CanPress("Keep Town") || Application::Get().wantsRelaunch);
    // Money and name both change after the wipe; if either were saved, the directory would not be
    // empty at the end.
    GameMoneyBank::Get().Add(1);
    StorePlayerName("Late");
    player.Wait(1);
  }
  EXPECT_TRUE(Application::Get().wantsRelaunch);
  player.Quit();
  EXPECT_TRUE(std::filesystem::is_empty(directory));
}

TEST(Reset, AFailedWipeSaysSoAndTheGameGoesOn) {
  FakeDisk disk;
  Player player({.launch = disk.Launch()});
  StorePlayerName("Ada");
  player.Press("Settings Button");
  player.Press("Reset Progress");
  {
    const ExpectedErrors refusal;
    disk.fails = [] { return true; };
    player.Press("Erase Town");
    disk.fails = [] { return false; };
  }
  // Longer than the five-second countdown, so a relaunch started in spite of the failure would
  // show.
  player.Wait(6);
  EXPECT_TRUE(player.Sees("could not be erased"));
  player.RequireTidyScreen();
  EXPECT_EQ(Clock::Get().timeScale, 1);
  EXPECT_FALSE(Application::Get().wantsRelaunch);

  player.Press("Keep Town");
  SpecialTokenBank::Get().Add(1000);
  player.Relaunch();
  EXPECT_EQ(PlayerName(), "Ada");
  EXPECT_GE(SpecialTokenBank::Get().balance, 1000);
}

TEST(PlayerName, LosesControlCharactersAndAllPastTwentyFourCharacters) {
  const Runtime runtime;
  const std::string twentyThree(23, 'a');
  // In the last case the newline goes first, then 23 letters and one euro sign make 24. The limit
  // counts characters, as the euro sign takes three bytes in UTF-8.
  const std::pair<std::string, std::string> cases[] = {
      {" Zoë  ", " Zoë  "},
      {"a\nb\tc\x7f\u0085\xff", "abc"},
      {"\n" + twentyThree + "€€", twentyThree + "€"},
  };
  for (const auto& [stored, shown] : cases) {
    // Written straight to the preferences, past StorePlayerName, so the cleaning has to happen on
    // reading.
    Preferences::Get().SetString("username", stored);
    EXPECT_EQ(PlayerName(), shown);
  }
}

TEST(PlayerName, IsShownLiterallyEverywhereAndKept) {
  const std::string name = "<size=400><b>Al</b>";
  Player player(StarterTown());
  player.Press("Name Plate");
  player.Type("Name Entry", name);
  player.Press("Save Name");
  const ui::Group& prompt = *Find<UsernameHandler>().prompt;
  player.Wait(1);
  EXPECT_GT(prompt.alpha, 0.9F);
  player.Wait(1.1);
  EXPECT_EQ(prompt.alpha, 0);

  player.Relaunch();
  player.Press("Menu Button");
  player.Press("Main Menu/Postcard");
  int shown = 0;
  for (const ui::Label* label : FindAll<ui::Label>()) {
    if (label->Text() != name) continue;
    EXPECT_EQ(label->markup, ui::Markup::Literal);
    ++shown;
  }
  EXPECT_EQ(shown, 3) << "the plate, the rank page and the postcard";
}

}  // namespace
}  // namespace gridwright
