#pragma once

#include <cstdint>

namespace gridwright {

// What the player holds a balance of. Each has a bank: see BankOf.
enum class Resource : std::uint8_t {
  GameMoney,
  SpecialKeys,
  Coal,
  Workers,
  BuildingMaterial,
  RankPoints,
};
inline constexpr int resourceCount = 6;

}  // namespace gridwright
