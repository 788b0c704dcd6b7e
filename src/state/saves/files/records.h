#pragma once

#include <array>

#include "state/ranks/ranks.h"

namespace gridwright {

// The root of the totals file: the balances and the play clock.
struct CustomClassDataSaveIntArray {
  // Rank points, money earned, special keys, game money, the clock's seconds, minutes and hours,
  // coal, workers, building material.
  std::array<int, 10> gameBankDataArray{};

  bool operator==(const CustomClassDataSaveIntArray&) const = default;
};

// The root of the rank file.
struct RanksEnumSerializable {
  Ranks currentRank = Ranks::Trainee;

  bool operator==(const RanksEnumSerializable&) const = default;
};

// The root of the flag file.
struct GameInitBoolsCustomType {
  bool isFirstStart = false;

  bool operator==(const GameInitBoolsCustomType&) const = default;
};

}  // namespace gridwright
