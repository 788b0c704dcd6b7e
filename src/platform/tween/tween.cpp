/*
 * Plays timed changes from one shared list: Animate adds a state, and Advance moves each one on,
 * applies its eased share and sweeps out those that ended. A tween ends when its weak hold on the
 * owner's life is empty, so being stopped, finishing and losing the owner all look the same.
 * Handles hold the state weakly too and keep nothing playing.
 */
#include "platform/tween/tween.h"

namespace gridwright {

struct TweenState {
  // Serves only as an identity to compare. Whether the owner still exists is told by life.
  const Tracked* owner;
  std::weak_ptr<void> life;  // Dropped to end the tween.
  std::string_view property;
  float duration;
  std::function<void(float)> apply;
  Ease ease;
  float elapsed = 0;
};

namespace {

// All curves run from 0 to 1, but OutBack overshoots on the way: at a share of 0.75 the rest is
// 0.25, which gives 1 + 0.0625 * 1.025, about 1.064.
float Eased(Ease ease, float share) {
  const float rest = 1 - share;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::Out:
      return 1 - rest * rest;
    case Ease::InOut:
      return share * share * (3 - 2 * share);
    case Ease::OutBack:
      return 1 + rest * rest * (1.7F - 2.7F * rest);
  }
  return share;
}

}  // namespace

bool Tween::IsPlaying() const {
  const auto tween = state.lock();
  return tween && !tween->life.expired();
}

void Tween::Stop() const {
  if (const auto tween = state.lock()) tween->life.reset();
}

Wait Tween::Finished() const {
  return Until([tween = *this] { return !tween.IsPlaying(); });
}

Tween Animate(const Tracked& owner, std::string_view property, float seconds,
              std::function<void(float)> apply, Ease ease) {
  StopTween(owner, property);
  return Tween(Tweens::Get().playing.emplace_back(std::make_shared<TweenState>(
      TweenState{&owner, owner.Life(), property, seconds, std::move(apply), ease})));
}

void StopTween(const Tracked& owner, std::string_view property) {
  for (const auto& tween : Tweens::Get().playing) {
    // Ends the tween but leaves it in the list, because an apply may call this during Advance,
    // where erasing would shift the indexes.
    if (tween->owner == &owner && tween->property == property) tween->life.reset();
  }
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds, Ease ease) {
  return TweenValue(
      object, "local position", object.LocalPosition(), to, seconds,
      [&object](Vec3 position) { object.SetLocalPosition(position); }, ease);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds, Ease ease) {
  return TweenValue(
      object, "scale", object.LocalScale(), to, seconds,
      [&object](Vec3 scale) { object.SetLocalScale(scale); }, ease);
}

void Tweens::Advance(float seconds) {
  // By index: a tween may begin others, which first play in the next frame.
  for (std::size_t index = 0, count = playing.size(); index < count; ++index) {
    // Refers to the state itself, not to the vector's slot, so it stays valid when apply begins a
    // tween and the vector grows.
    TweenState& tween = *playing[index];
    if (tween.life.expired()) continue;
    tween.elapsed += seconds;
    // The tolerance absorbs rounding in the summed time. A duration of 0 is over at once, so the
    // division below is not reached.
    const bool isOver = tween.elapsed >= tween.duration - 1e-5F;
    bool succeeded = false;
    Guarded("a tween", [&] {
      tween.apply(isOver ? 1 : Eased(tween.ease, tween.elapsed / tween.duration));
      succeeded = true;
    });
    // An apply that throws leaves succeeded false, so its tween ends here instead of failing again
    // in each frame.
    if (isOver || !succeeded) tween.life.reset();
  }
  std::erase_if(playing, [](const auto& tween) { return tween->life.expired(); });
}

}  // namespace gridwright
