/*
 * Moves its object towards a fixed point by a stride per tick, so its speed depends on the tick
 * rate.
 */
#include "flow/developer/four_million_crash_test.h"

#include "platform/core/maths.h"
#include "platform/scene/scene_object.h"

namespace gridwright {
namespace {

constexpr Vec3 goal{20, 20, 10};
constexpr float stride = 0.01F;

}  // namespace

void FourMillionCrashTest::Tick() {
  Object().SetPosition(StepTowards(Object().Position(), goal, stride));
}

}  // namespace gridwright
