#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gridwright {

enum class Topic {
  Building,  // That it stands, and its family.
  Level,
  Chain,  // Its number, and the building's place and branch in it.
  Link,
  Consumer,  // That one stands.
  ConsumerType,
  Health,
  Stock,
  Clearing,
  Road,
  Countdown,
  Balance,
  Rank,
  Preference,
};

// All that a player expects to find again after a quit, by topic and subject.
using TownFacts = std::map<std::pair<Topic, std::string>, std::string>;

// Read from the scene, never from the saved maps, so that it can be held against them.
TownFacts DescribeTown();

// One line for each fact that was lost, gained or changed.
std::vector<std::string> Differences(const TownFacts& before, const TownFacts& after);

}  // namespace gridwright
