/*
 * Replays queued finger events in order, drops those the finger's state rules out, and measures a
 * hold from delivery time, not queueing time.
 */
#include "platform/input/touchscreen.h"

#include "platform/core/clock.h"

namespace gridwright {

void Touchscreen::Deliver() {
  using Phase = FingerEvent::Phase;
  constexpr double holdTime = 0.4;
  const double now = Clock::Get().RealNow();

  while (!queued.empty()) {
    const FingerEvent event = queued.front();
    queued.pop_front();
    // A Down needs a lifted finger, a Move or Up a finger that is down; a second Down in a row is
    // dropped.
    const bool isPossible = (event.phase == Phase::Down) != isDown;
    if (!isPossible) continue;
    position = event.position;
    isDown = event.phase != Phase::Up;
    if (event.phase == Phase::Down) {
      startPosition = position;
      pressedAt = now;
      isHeld = false;
    }
    OnFinger.Raise(event);
    if (event.phase == Phase::Down) OnPress.Raise();
    if (event.phase == Phase::Up) {
      OnRelease.Raise();
      OnHoldEnd.Raise();
      // What a tap opens or closes settles before the next tap is delivered.
      break;
    }
  }
  if (isDown && !isHeld && now - pressedAt >= holdTime) {
    isHeld = true;
    OnHold.Raise();
  }
}

}  // namespace gridwright
