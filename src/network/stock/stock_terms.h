#pragma once

#include <array>

namespace gridwright {

// How an amount is chosen with + and -: it is raised only while it is below the limit.
struct AmountSteps {
  int step = 0;
  int limit = 0;
};

// What the warehouse shop asks for building material, and how long it takes.
struct ShopTerms {
  AmountSteps order;
  // By the warehouse's level, from 1.
  std::array<int, 3> moneyPerUnit{};
  int keysPerTenUnits = 0;
  int waitSeconds = 0;
};

}  // namespace gridwright
