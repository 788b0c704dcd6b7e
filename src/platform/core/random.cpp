/*
 * Turns a 64-bit state that advances by a fixed step on each draw into whole and real numbers in a
 * range.
 */
#include "platform/core/random.h"

namespace gridwright {

int RandomSequence::Whole(int lowest, int limit) {
  if (limit <= lowest) return lowest;
  // Widened first, because the distance from a very low `lowest` to a high `limit` can overflow an
  // int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - lowest);
  return static_cast<int>(lowest + static_cast<std::int64_t>(Next() % span));
}

float RandomSequence::Real(float lowest, float highest) {
  // The top 24 bits fit a float exactly, so the share runs from 0 to just below 1.
  const float share = static_cast<float>(Next() >> 40U) / static_cast<float>(1U << 24U);
  return lowest + (highest - lowest) * share;
}

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint64_t RandomSequence::Next() {
  std::uint64_t mixed = state += 0x9e3779b97f4a7c15U;
  mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9U;
  mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebU;
  return mixed ^ (mixed >> 31U);
}

}  // namespace gridwright
