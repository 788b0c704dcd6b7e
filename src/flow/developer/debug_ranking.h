#pragma once

#include <cstddef>

#include "platform/scene/component.h"

namespace gridwright {

// Hooks to bind to a button while working on the rank display or the message line.
class DebugRanking final : public Component {
 public:
  // Awards the next of ten amounts of rank points, and after the tenth nothing.
  void Debug1();
  // Types a long line.
  static void Debug();

 private:
  std::size_t counter = 0;
};

}  // namespace gridwright
