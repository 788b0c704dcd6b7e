/*
 * Lists the scenarios that can be played by name, and plays the idle one, which waits and takes
 * one picture.
 */
#include "playtest/scenarios/scenarios.h"

namespace gridwright {

void PlayIdle(Player& player, double seconds) {
  player.Wait(seconds);
  player.Picture("town");
}

std::span<const Scenario> Scenarios() {
  // Static, because the returned span only points at these rows. "build" and "network" stop after
  // the function, so they take 0 seconds, StartScene and skipped lessons.
  static constexpr Scenario all[] = {
      {"idle", PlayIdle, 10, Entry::StartScene, Lessons::Given},
      {"tutorial", PlayTutorial, 0, Entry::StartScene, Lessons::Given},
      {"build", PlayBuild},
      {"network", PlayNetwork},
      {"monkey", PlayMonkey, 1200, Entry::StartScene, Lessons::Given},
      {"tour", PlayTour, 0, Entry::Logo},
      {"career", PlayCareer, 7 * 3600, Entry::StartScene, Lessons::Given},
      {"neglect", PlayNeglect, 12 * 3600, Entry::StartScene, Lessons::Given},
  };
  return all;
}

}  // namespace gridwright
