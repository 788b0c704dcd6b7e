#pragma once

#include <span>
#include <string_view>

#include "playtest/player.h"

namespace gridwright {

struct Scenario {
  std::string_view name;
  // `seconds` is the game time to play for; a scenario with an end of its own ignores it.
  void (*play)(Player& player, double seconds);
  double defaultSeconds = 0;
  Entry entry = Entry::StartScene;
  Lessons lessons = Lessons::Skipped;
};

std::span<const Scenario> Scenarios();

void PlayIdle(Player& player, double seconds);
// On a new town: a warehouse, two consumers, and a chain with a corner and a branch.
void PlayBuild(Player& player, double seconds);
void PlayNetwork(Player& player, double seconds);
// Random play from the launch's seed. It prints what it achieved, and needs a referee.
void PlayMonkey(Player& player, double seconds);
// Every screen, panel and prompt; on a saved town, only those that leave its buildings alone.
void PlayTour(Player& player, double seconds);
// Both lessons, doing only what the guide says, and then a relaunch.
void PlayTutorial(Player& player, double seconds);
// From the tutorial to the top rank, holding the game to its balance. Prints the career's curve.
void PlayCareer(Player& player, double seconds);
// The same career, left running for a long time at three ranks.
void PlayNeglect(Player& player, double seconds);

}  // namespace gridwright
