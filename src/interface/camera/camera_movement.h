#pragma once

#include "platform/core/maths.h"
#include "platform/routines/event.h"
#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Frame;
}

// On the main camera. Moves its parent, the rig: it pans while a finger drags over the world, and
// glides to blocks tapped near the screen's edge, both within the rectangle of the highest rank
// that the player has reached.
class CameraMovement final : public Component {
 public:
  // Where the rig stands, relative to a block it has in the middle of the screen.
  static constexpr Vec3 rigOffset{-30, 0, -40};

  void Start() override;
  void Tick() override;

  SceneObject& Rig() const;
  // The nearest place that the rig may take.
  Vec3 Clamped(Vec3 position) const;

  // For a finger's tap: glides to the tap router's current block unless the touch began in the
  // central area.
  void ClickAreaChecker();
  // Glides to the tap router's current block, if it has one.
  void MoveCameraGlobal();
  // Takes the place of any glide under way. A swipe ends it.
  void GlideTo(Vec3 worldPoint);
  void StopGliding() { glide.Stop(); }
  bool IsGliding() const { return glide.IsRunning(); }

  // Raises OnCameraMoved, once the town stands.
  void FireOnCameraMovedEvent() const;

  Event<> OnCameraMoved;
  // In place of a pan step while the minimap is expanded. It carries how far the finger has come,
  // start minus current, in the main camera's world x and y.
  Event<Vec2> OnMinimapDragged;

  // Set by the menus while one of their panels shows.
  bool isHeldByMenu = false;
  Handle<ui::Frame> centralArea;

 private:
  void RankChanged();
  Vec2 DragOffset() const;
  void MoveRig(Vec3 position) const;
  Routine Glide(Vec3 target);

  Bounds areaLimit;
  RoutineHandle glide;
  Vec2 lastFrame{};
  bool isDragging = false;
};

}  // namespace gridwright
