/*
 * Checks the chains only after a relaunch, so what the lessons built must survive being loaded
 * again.
 */
#include "playtest/guided_player.h"
#include "playtest/scenarios/scenarios.h"

namespace gridwright {

void PlayTutorial(Player& player, double /*seconds*/) {
  FollowTheGuide(player);
  PlayMidGameLesson(player);
  player.Relaunch();
  player.Wait(3);
  RequireBothChainsLive();
  player.Picture("relaunched");
}

}  // namespace gridwright
