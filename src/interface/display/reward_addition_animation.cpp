/*
 * Moves a reward's icon from a screen point to its counter, one step a frame, in a routine kept
 * for each resource. A second reward of the same resource starts that icon's flight afresh.
 */
#include "interface/display/reward_addition_animation.h"

#include "platform/controls/layout/canvas.h"
#include "platform/controls/tweens.h"
#include "platform/core/clock.h"

namespace gridwright {
namespace {

constexpr Vec2 startSize{30};
constexpr Vec2 flyingSize{75};
constexpr float growingFrames = 3;
constexpr float shareOfTheWayPerFrame = 0.33F;

// The target is fixed at the start, so the flight ends even if the counter moves meanwhile.
Routine Fly(Handle<ui::Frame> icon, Vec2 from, Vec2 to) {
  icon->size = startSize;
  ui::ResizeTo(*icon, flyingSize, growingFrames * Clock::Get().FrameTime());
  // Each frame covers a third of what is left, so 300 pixels become 201, then about 135, until
  // less than one remains.
  for (Vec2 at = from; glm::distance(at, to) >= 1; at = Mix(at, to, shareOfTheWayPerFrame)) {
    // The offset is measured in screen pixels, but the position is in canvas units, hence the
    // division.
    icon->position += (at - icon->ScreenRect().Centre()) / ui::ScreenScale();
    co_await NextFrame();
  }
  icon->Object().SetActive(false);
}

}  // namespace

SceneObject* RewardAdditionAnimation::AnimateReward(Vec2 initPos, Resource rewardType) {
  const auto found = flights.find(rewardType);
  if (found == flights.end()) return nullptr;
  Flight& flight = found->second;
  // Two routines would pull at the same icon, and the older would hide it on its own arrival.
  flight.routine.Stop();
  flight.icon->SetActive(true);
  const Vec2 target = flight.counter->Get<ui::Frame>().ScreenRect().Centre();
  flight.routine = Run(Fly(flight.icon->Get<ui::Frame>(), initPos, target));
  return flight.icon.Get();
}

}  // namespace gridwright
