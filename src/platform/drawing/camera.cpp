/*
 * Converts points between screen, viewport and world, and finds the camera that draws to the
 * screen. Each conversion starts from the viewpoint, worked out afresh from the object's place and
 * the size in pixels, so nothing needs updating when either changes.
 */
#include "platform/drawing/camera.h"

#include "platform/core/screen.h"
#include "platform/scene/scene.h"

namespace gridwright {

Vec2 Camera::PixelSize() const {
  return target ? Vec2(target->width, target->height) : Screen::Get().Size();
}

Viewpoint Camera::CurrentViewpoint() const {
  const Vec2 pixels = PixelSize();
  // The half width follows the picture's shape: size 5 on 1280 by 720 pixels gives about 8.9 by 5.
  return {Object().Position(), Object().Rotation(), {size * pixels.x / pixels.y, size}};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float distance) const {
  const Viewpoint view = CurrentViewpoint();
  // Maps 0 to 1 onto -1 to 1, so the middle of the screen gives no offset and its edges give the
  // half size.
  const Vec2 offset = (ScreenToViewport(point) * 2.0F - 1.0F) * view.halfSize;
  return view.position + view.right * offset.x + view.up * offset.y + view.forward * distance;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  // The 1 leaves z as the distance ahead.
  return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Viewpoint view = CurrentViewpoint();
  const Vec3 offset = point - view.position;
  const Vec2 across(glm::dot(offset, view.right), glm::dot(offset, view.up));
  return {across / view.halfSize * 0.5F + 0.5F, glm::dot(offset, view.forward)};
}

Ray Camera::ScreenRay(Vec2 point) const { return {ScreenToWorld(point), Object().Forward()}; }

Camera* TryMainCamera() {
  for (const auto& [serial, component] : Scene::Get().OfType(ComponentTypeId<Camera>())) {
    auto* camera = static_cast<Camera*>(component);
    if (camera->Object().IsActive() && !camera->target) return camera;
  }
  return nullptr;
}

Camera& MainCamera() {
  Camera* const camera = TryMainCamera();
  if (camera == nullptr) ThrowMissing(typeid(Camera), "that draws to the screen");
  return *camera;
}

}  // namespace gridwright
