#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/colour.h"
#include "platform/scene/scene.h"

namespace gridwright {

enum class Ease { Linear, Out, InOut, OutBack };

struct TweenState;

// A change that plays by itself over game time, also on an inactive object, and ends with its
// object. Tweens begun together play together; a routine makes a sequence of them:
// `co_await TweenScale(…).Finished();`.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  bool IsPlaying() const;
  // Leaves the value where it is.
  void Stop() const;
  Wait Finished() const;

 private:
  std::weak_ptr<TweenState> state;
};

// Calls `apply` every frame with the eased share of the way, last with exactly 1. It replaces the
// owner's running tween of the same `property`, a string literal.
Tween Animate(const Tracked& owner, std::string_view property, float seconds,
              std::function<void(float)> apply, Ease ease = Ease::Out);

void StopTween(const Tracked& owner, std::string_view property);

template <class Value>
Value Mix(Value from, Value to, float share) {
  return from * (1 - share) + to * share;
}

// The same for a float, a vector or a colour between two values.
template <class Value, class Setter>
Tween TweenValue(const Tracked& owner, std::string_view property, Value from, Value to,
                 float seconds, Setter set, Ease ease = Ease::Out) {
  return Animate(
      owner, property, seconds,
      [from, to, set](float share) { set(share == 1 ? to : Mix(from, to, share)); }, ease);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds, Ease ease = Ease::Out);
Tween TweenScale(SceneObject& object, Vec3 to, float seconds, Ease ease = Ease::Out);

class Tweens : public PerRun<Tweens> {
 public:
  // For the Runtime, once a frame.
  void Advance(float seconds);

  std::vector<std::shared_ptr<TweenState>> playing;
};

}  // namespace gridwright
