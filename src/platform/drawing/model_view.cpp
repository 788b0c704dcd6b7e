/*
 * Draws a library model posed by an animation whose time is worked out from the game clock when
 * asked for. The time is what had passed at the last change of speed, plus the time since then at
 * the current speed.
 */
#include "platform/drawing/model_view.h"

#include "platform/core/clock.h"
#include "platform/drawing/draw_list.h"
#include "platform/models/model_library.h"

namespace gridwright {
namespace {

// Moving and swaying parts leave the bounds that they have at rest.
constexpr float roomToMove = 1;

}  // namespace

ModelView::ModelView(std::string_view modelName) : model(&GetModel(modelName)) {}

void ModelView::Play(std::string_view name, float newSpeed) {
  SetSpeed(newSpeed);
  if (animation == name) return;
  animation = name;
  // Must follow `SetSpeed`, which has just stored the old animation's time here.
  secondsBefore = 0;
}

void ModelView::SetSpeed(float newSpeed) {
  // Read before the speed changes, or the past would be rescaled: 2 seconds at speed 1, then 2 at
  // 0.5, make 3.
  secondsBefore = AnimationSeconds();
  speedSetAt = Clock::Get().Now();
  speed = newSpeed;
}

double ModelView::AnimationSeconds() const {
  return secondsBefore + (Clock::Get().Now() - speedSetAt) * speed;
}

Bounds ModelView::WorldBounds() const {
  return Transformed({model->bounds.min - roomToMove, model->bounds.max + roomToMove},
                     Object().WorldMatrix());
}

void ModelView::Draw(DrawList& list) const {
  list.AddModel(*model, Object().WorldMatrix(), look, animation,
                static_cast<float>(AnimationSeconds()));
}

}  // namespace gridwright
