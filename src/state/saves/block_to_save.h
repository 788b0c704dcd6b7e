#pragma once

#include <array>

#include "state/blocks/block.h"

namespace gridwright {

// The saved form of a `Block`, laid out as the block file holds it. Read it through `ToBlock`.
struct BlockToSave {
  BlockToSave() = default;
  explicit BlockToSave(const Block& block);

  // The record as it was when the snapshot was taken.
  Block ToBlock() const;

  bool operator==(const BlockToSave&) const = default;

  std::array<int, 2> coord{};
  BuildingType typeOfBuilding = BuildingType::Null;
  BuildingType waitingTypeOfBuilding = BuildingType::Null;
  std::array<bool, 19> bools{};  // The flags in the order of `Block`, with `isBusy` last.
  std::array<int, 3> ints{};     // Seconds left of the countdown, then its warehouse's x and y.
};

}  // namespace gridwright
