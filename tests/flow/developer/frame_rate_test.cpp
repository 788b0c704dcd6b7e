/*
 * Turns the frame rate display on and off through the options menu and checks both what the player
 * sees and the log that is left.
 */
#include <gmock/gmock.h>

#include "flow/developer/fps_display.h"
#include "platform/scene/scene.h"
#include "platform/storage/storage.h"
#include "playtest/player.h"

namespace gridwright {
namespace {

TEST(FrameRate, IsShownOnRequestAndItsLogKeepsOnlyTheNewestSamples) {
  Player player(StarterTown());
  EXPECT_FALSE(player.Sees("60.0 "));
  player.Press("Menu Button");
  player.Press("Main Menu/Options");
  player.Press("Frame Rate Switch");
  EXPECT_TRUE(player.Sees("60.0 "));

  // A cap this low is passed during the wait, so exactly 50 lines show that it held.
  Find<FPSdisplay>().mostSamples = 50;
  player.Wait(10);
  player.Press("Frame Rate Switch");
  EXPECT_FALSE(player.Sees("60.0 "));
  EXPECT_THAT(Storage::Get().Files().Read("fpsData.txt").value_or(""),
              testing::MatchesRegex("FPS DATA \n\n\n((59|60)\\.0\n){50}"));
}

}  // namespace
}  // namespace gridwright
