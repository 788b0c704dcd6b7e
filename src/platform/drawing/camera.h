#pragma once

#include "platform/core/colour.h"
#include "platform/drawing/texture.h"
#include "platform/drawing/viewpoint.h"
#include "platform/scene/scene_object.h"

namespace gridwright {

// An orthographic camera that looks along its object's z. Screen points are pixels of what it draws
// into, from the lower left; viewport points run from 0 to 1; the z of both is the distance ahead.
class Camera final : public Component {
 public:
  float size = 5;  // Half the height of the view, in world units.
  LayerMask layers = allLayers;
  Colour background = Colour::FromBytes(0, 0, 0);
  // A render texture, or null for the screen. It is drawn only while a control shows it.
  TexturePtr target;
  // Real seconds for which the target's picture is kept; a small map need not follow every frame.
  float redrawInterval = 0;

  Vec2 PixelSize() const;
  Viewpoint CurrentViewpoint() const;

  Vec3 ScreenToWorld(Vec2 point, float distance = 0) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec2 ScreenToViewport(Vec2 point) const { return point / PixelSize(); }
  // Starts in the camera's own plane.
  Ray ScreenRay(Vec2 point) const;
};

// The oldest active camera that draws to the screen, or null.
Camera* TryMainCamera();
// Throws Missing when there is none.
Camera& MainCamera();

}  // namespace gridwright
