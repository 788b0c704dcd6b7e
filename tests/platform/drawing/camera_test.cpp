/*
 * Checks that a camera's conversions between world and screen undo each other, and that a camera
 * with a target measures in the target's pixels.
 */
#include "platform/drawing/camera.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "platform/scene/scene.h"

namespace gridwright {
namespace {

TEST(Camera, RayThroughAPointsPlaceOnTheScreenMeetsThatPoint) {
  Runtime runtime;
  SceneObject& eye = Scene::Get().AddRoot("Camera");
  eye.SetLocalPosition({-30, 25, -40});
  eye.SetLocalEuler({25, 35, 0});
  Camera& camera = eye.Add<Camera>();
  camera.size = 19.7F;

  const Vec3 point{12, 0, -7};
  const Vec3 onScreen = camera.WorldToScreen(point);
  const Ray ray = camera.ScreenRay(onScreen);
  // The z of a screen point is its distance along the ray, so going that far must lead back.
  EXPECT_LT(glm::distance(ray.origin + ray.direction * onScreen.z, point), 1e-3F);
}

TEST(Camera, MapCameraMeasuresInItsTargetsPixelsAndIsNeverTheMainOne) {
  Runtime runtime;
  SceneObject& eye = Scene::Get().AddRoot("Map");
  eye.SetLocalEuler({90, 0, 0});
  Camera& map = eye.Add<Camera>();
  map.size = 60;
  map.target = MakeRenderTexture(200, 100);

  // 120 units over 100 pixels make 1.2 a pixel: 100 right and 50 down of the middle give 120 and
  // -60, at a depth of 5 below the camera.
  EXPECT_LT(glm::distance(map.ScreenToWorld({200, 0}, 5), Vec3(120, -5, -60)), 1e-3F);
  EXPECT_EQ(TryMainCamera(), nullptr);
}

}  // namespace
}  // namespace gridwright
