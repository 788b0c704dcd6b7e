#pragma once

#include <functional>

#include "playtest/player.h"

// A player who does what the guide asks and nothing else.
namespace gridwright {

// The choices that the guide leaves to the player.
struct Manner {
  // Wherever it is offered.
  Pay pay = Pay::Keys;
  BuildingType consumer = BuildingType::ConsumerHotelL1;
  // Seconds between having read an instruction and acting on it.
  double hesitation = 0.5;
};

// To the end of the first-run tutorial, from whatever step the town is at.
void FollowTheGuide(Player& player, const Manner& manner = {});

// Taps where the finger points and presses what is outlined. Throws if either is missing, off the
// screen or under the guide's box, and if the guide asks for nothing for minutes on end.
void FollowTheGuideUntil(Player& player, const Manner& manner, const std::function<bool()>& isOver);

// Orders one more consumer's branch off the first chain. The first, a hotel, overloads the power
// station at power level 1; the second, an industry, at 2.
void OverloadFirstChain(Player& player, Pay pay);

// After the tutorial: brings about both overloads, earns the price of the upgrade, and follows the
// guide to the end of the mid-game lesson.
void PlayMidGameLesson(Player& player, const Manner& manner = {});

// The first chain and the tutorial's own both bring current to their consumers.
void RequireBothChainsLive();

}  // namespace gridwright
