#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gridwright {

// Holds an amount to 32 bits, so that a fortune stops growing instead of turning into a debt.
constexpr int Saturate(std::int64_t amount) {
  return static_cast<int>(std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return Saturate(std::int64_t{a} - b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }

}  // namespace gridwright
