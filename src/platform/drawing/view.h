#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace gridwright {

struct DrawList;

// Base of the components that cameras see. A view does no work of its own in a frame: whatever
// moves in it is worked out from the game clock when a picture is drawn.
class View : public Component {
 public:
  bool visible = true;

  // A box around all that it may draw, shadows apart.
  virtual Bounds WorldBounds() const = 0;
  virtual void Draw(DrawList& list) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { BoundsChanged(); }

 protected:
  void BoundsChanged();

 private:
  friend class ViewIndex;

  std::vector<View*>* bucket = nullptr;
  std::size_t placeInBucket = 0;
  Bounds boundsWithShadow;
};

}  // namespace gridwright
