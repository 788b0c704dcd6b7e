#pragma once

#include "platform/controls/layout/place.h"
#include "platform/scene/scene_object.h"

namespace gridwright::ui {

// An object, or any component standing for its object.
class ObjectRef {
 public:
  ObjectRef(SceneObject& object) : object(&object) {}
  ObjectRef(const Component& component) : object(&component.Object()) {}

  SceneObject& operator*() const { return *object; }
  SceneObject* operator->() const { return object; }

 private:
  SceneObject* object;
};

// The anchored rectangle that every object of a canvas has. Its fields may be changed at any time:
// layout is worked out only when something is drawn, touched or asked for. Children are drawn over
// their parent, later ones over earlier ones, and the x of the object's local scale scales them
// all.
class Frame final : public Component, public Place {
 public:
  explicit Frame(const Place& place = {}) : Place(place) {}

  void SetPlace(const Place& place) { static_cast<Place&>(*this) = place; }

  // As laid out, in reference pixels. Both also answer for a hidden control.
  Vec2 ResolvedSize() const;
  Rect ScreenRect() const;

  // Cuts off whatever its children draw outside it, and keeps the finger from them there.
  bool masks = false;
};

// A new last child with a frame.
Frame& AddFrame(ObjectRef parent, std::string name, const Place& place);

}  // namespace gridwright::ui
