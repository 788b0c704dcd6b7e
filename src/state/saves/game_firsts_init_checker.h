#pragma once

#include "platform/scene/component.h"

namespace gridwright {

// The preference that is 1 once the first layout stands. Set it in the frame that places the
// layout.
inline constexpr const char* buildDoneKey = "build_done";

// Decides, while the scene is set up, whether this is a first launch.
//
// A saved town that loads always makes a later launch, whatever became of the flag file and the
// preferences. "build_done" is left so that it agrees: 1 when there is a town, and 0 only on a
// first launch. So whoever wipes on 0 never wipes a town.
class GameFirstsInitChecker final : public Component {
 public:
  // True from the set-up of a first launch until the end of its first save (start order 50).
  bool IsFirstStart() const { return isFirstStart; }
  // Also writes the flag file.
  void SetIsFirstStart(bool value);

  void SetUp() override { FirstsChecker(); }

 private:
  void FirstsChecker();

  bool isFirstStart = false;
};

}  // namespace gridwright
