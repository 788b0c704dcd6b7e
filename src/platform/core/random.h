#pragma once

#include <cstdint>

#include "platform/core/per_run.h"

namespace gridwright {

// Random numbers that are the same for equal seeds on every machine, which the standard library's
// distributions do not promise.
class RandomSequence {
 public:
  explicit RandomSequence(std::uint64_t seed = 1) : state(seed) {}

  void Seed(std::uint64_t seed) { state = seed; }
  // From `lowest` up to but not including `limit`; `lowest` when that range is empty.
  int Whole(int lowest, int limit);
  float Real(float lowest, float highest);
  bool Chance(float probability) { return Real(0, 1) < probability; }

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

// The game's own sequence, seeded at the launch.
class Random : public RandomSequence, public PerRun<Random> {};

}  // namespace gridwright
