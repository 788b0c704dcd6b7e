#pragma once

#include <cstdint>
#include <string>

#include "state/buildings/building_type.h"
#include "state/economy/pay.h"

namespace gridwright {

class IndividualBlock;

enum class JobKind : std::uint8_t { ClearTrees, Build, Repair, Maintain, Upgrade };

// What the payment canvas offers and then carries out. A job holds all it needs from the moment it
// is offered, so nothing the player taps or chooses afterwards can change it.
struct Job {
  static Job ClearTrees(IndividualBlock& block);
  static Job Build(IndividualBlock& block, BuildingType type);
  // These two are for the block's network building: a repair if it is broken and maintenance if it
  // is not, and the upgrade of its whole chain, which is done at the chain's power station.
  static Job Upkeep(IndividualBlock& block);
  static Job Upgrade(IndividualBlock& block);

  int Price(Pay pay) const { return pay == Pay::Keys ? keysPrice : moneyPrice; }
  // Its material comes by van. A warehouse is built without any.
  bool NeedsVan() const;
  std::string Title() const;

  bool operator==(const Job&) const = default;

  JobKind kind = JobKind::ClearTrees;
  IndividualBlock* block = nullptr;
  // What is built, or what stands on the block.
  BuildingType type = BuildingType::Null;
  // The chain that an upgrade raises.
  int chain = 0;
  int moneyPrice = 0;
  int keysPrice = 0;
  int material = 0;
  // The countdown of the slow path.
  int seconds = 0;
};

}  // namespace gridwright
