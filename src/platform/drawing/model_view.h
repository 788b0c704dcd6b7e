#pragma once

#include <string>
#include <string_view>

#include "platform/drawing/look.h"
#include "platform/drawing/view.h"

namespace gridwright {

struct Model;

// Shows a model of the library with its feet at its object's origin:
//
//   ModelView& view = object.Add<ModelView>("mine_1");
//   view.look.Slot(MaterialSlot::Window).material = GetMaterial("glow");
//   view.look.Slot(MaterialSlot::Body).tint = Vec3(0.3F);
//   view.Play("MN");
class ModelView final : public View {
 public:
  explicit ModelView(std::string_view modelName);

  Look look;

  const Model& ShownModel() const { return *model; }

  // Moves the parts of that animation. Playing the current one again carries on where it stands.
  void Play(std::string_view name, float newSpeed = 1);
  // 0 holds the parts still.
  void SetSpeed(float newSpeed);
  double AnimationSeconds() const;

  Bounds WorldBounds() const override;
  void Draw(DrawList& list) const override;

 private:
  const Model* model;
  std::string animation;
  float speed = 0;
  double speedSetAt = 0;
  double secondsBefore = 0;
};

}  // namespace gridwright
