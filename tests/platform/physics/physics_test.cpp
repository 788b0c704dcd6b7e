/*
 * Checks ray casts and box overlaps against colliders placed in a live scene. The fixture's boxes
 * are children of one root, and hits are compared by name or by object.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/runtime.h"

namespace gridwright {
namespace {

class PhysicsTest : public testing::Test {
 protected:
  SceneObject& AddBox(const std::string& name, Vec3 position) {
    SceneObject& box = root.AddChild(name);
    box.SetLocalPosition(position);
    box.Add<BoxCollider>(Vec3(0), Vec3(10));
    return box;
  }
  static std::string Hit(Vec3 origin, Vec3 direction, LayerMask layers = allLayers) {
    // The direction is normalised so that the limit of 500 is a distance in world units.
    const auto hit = Physics::Get().CastRay({origin, glm::normalize(direction)}, 500, layers);
    return hit ? hit->object->Name() : "nothing";
  }

  // Members are initialised in order of declaration, so the runtime exists before the scene is
  // asked for a root.
  Runtime runtime;
  SceneObject& root = Scene::Get().AddRoot("Root");
};

TEST_F(PhysicsTest, ARayHitsTheNearestColliderWithinItsLength) {
  AddBox("far", {-200, 0, -200}).SetLayer(Layer::Block);
  AddBox("near", {-100, 0, -100});
  AddBox("twin", {-100, 0, -100});
  AddBox("beyond", {510, 0, 0});
  // "near" and "twin" fill the same space, and the tie goes to the one added first.
  EXPECT_EQ(Hit({0, 0, 0}, {-1, 0, -1}), "near");
  EXPECT_EQ(Hit({0, 0, 0}, {-1, 0, -1}, MaskOf(Layer::Block)), "far");
  EXPECT_EQ(Hit({0, 0, 0}, worldRight), "nothing");
  // This ray starts inside the box and must still hit it.
  EXPECT_EQ(Hit({-200, 1, -200}, worldDown), "far");
}

TEST_F(PhysicsTest, QueriesFollowMovedHiddenAndDestroyedColliders) {
  SceneObject& first = AddBox("first", {10, 0, 0});
  SceneObject& second = AddBox("second", {-10, 0, 0});
  const auto around = [](Vec3 centre) { return Physics::Get().OverlapBox(centre, Vec3(14)); };
  EXPECT_THAT(around({0, 0, 0}), testing::ElementsAre(&first, &second));

  // No frame runs between the move and the query, so the new place must count at once. Hiding
  // works likewise, while destruction is checked after a frame.
  root.SetLocalPosition({0, 0, 100});
  EXPECT_THAT(around({0, 0, 0}), testing::IsEmpty());
  first.SetActive(false);
  EXPECT_THAT(around({0, 0, 100}), testing::ElementsAre(&second));
  first.SetActive(true);
  second.Destroy();
  runtime.RunFrame();
  EXPECT_THAT(around({0, 0, 100}), testing::ElementsAre(&first));
}

}  // namespace
}  // namespace gridwright
