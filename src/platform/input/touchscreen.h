#pragma once

#include <deque>

#include "platform/core/maths.h"
#include "platform/core/per_run.h"
#include "platform/routines/event.h"

namespace gridwright {

struct FingerEvent {
  enum class Phase { Down, Move, Up };

  Phase phase = Phase::Move;
  Vec2 position{};  // In screen pixels from the lower left.
};

// The primary finger. The host or a playtest queues what it does; the Runtime delivers that at the
// beginning of a frame, to the controls first and then as touch actions.
class Touchscreen : public PerRun<Touchscreen> {
 public:
  void Queue(FingerEvent event) { queued.push_back(event); }
  void Deliver();

  bool IsDown() const { return isDown; }
  // Both keep their values after the finger lifts.
  Vec2 Position() const { return position; }
  Vec2 StartPosition() const { return startPosition; }

  // For the controls: every event, before the action it causes.
  Event<FingerEvent> OnFinger;

  Event<> OnPress;
  Event<> OnRelease;
  // The finger has stayed down for the hold time.
  Event<> OnHold;
  // After every OnRelease, held or not.
  Event<> OnHoldEnd;

 private:
  std::deque<FingerEvent> queued;
  Vec2 position{};
  Vec2 startPosition{};
  double pressedAt = 0;
  bool isDown = false;
  bool isHeld = false;
};

}  // namespace gridwright
