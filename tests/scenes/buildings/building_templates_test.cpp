/*
 * Finds out by ray casts along the camera's view which block a tap would reach, and checks that
 * map icons stay upright on turned buildings. BlockSeenAt is the shared probe: a test picks a
 * point on, above or beside a body and compares the block it gets with the expected one.
 */
#include "scenes/buildings/building_templates.h"

#include "platform/drawing/camera.h"
#include "platform/models/model.h"
#include "platform/models/model_library.h"
#include "platform/physics/physics.h"
#include "support/network_town.h"

namespace gridwright {
namespace {

using BuildingTemplates = NetworkTown;

IndividualBlock* BlockSeenAt(Vec3 point) {
  const Vec3 view = MainCamera().Object().Forward();
  // The ray starts 8 units on the camera's side of the point and is 100 long, so it passes through
  // the point and on to whatever lies behind.
  const auto hit = Physics::Get().CastRay({point - view * 8.0F, view}, 100);
  return hit ? BlockOf(*hit->object) : nullptr;
}

TEST_F(BuildingTemplates, ATapOnAnyBodyReachesItsBlockAndOneAboveItDoesNot) {
  IndividualBlock& block = Player::BlockAt({6, 2});
  int built = 0;
  for (int number = 0; number < buildingTypeCount; ++number) {
    const auto type = static_cast<BuildingType>(number);
    // The consumer station cannot stand alone.
    const bool standsAlone = IsNetworkBuilding(type) && type != BuildingType::ConsumerL1;
    if (!standsAlone && !IsConsumerBuilding(type)) continue;
    SceneObject& building = Spawn(BuildingTemplate(type), block.Slot());
    building.SetLocalPosition({0, 5, 0});

    const auto& vertices = GetModel(BuildingModelName(type)).parts[0].mesh.vertices;
    const Vec3 peak =
        std::ranges::max(vertices, {}, [](const MeshVertex& at) { return at.position.y; }).position;
    const Vec3 feet = block.Object().Position();
    EXPECT_EQ(BlockSeenAt(feet + peak - worldUp * 0.1F), &block) << NameOf(type);
    EXPECT_NE(BlockSeenAt(feet + worldUp * 14.0F), &block) << NameOf(type);
    // The next template goes into the same slot, where a body left behind could catch its rays.
    building.Discard();
    ++built;
  }
  // Without this count the test would also pass if the conditions above skipped every type.
  EXPECT_EQ(built, 24);
}

TEST_F(BuildingTemplates, APoleAndItsBadgeHideOnlyWhatTheyCover) {
  Place(BuildingType::PowerLineL1, eastPole);
  player.Wait(settle);
  const Vec3 mast = Player::BlockAt(eastPole).Object().Position() + worldUp * 4.0F;
  EXPECT_EQ(BlockSeenAt(mast), &Player::BlockAt(eastPole));
  EXPECT_NE(BlockSeenAt(mast + MainCamera().Object().Right() * 2.5F), &Player::BlockAt(eastPole));

  // This point is 4 + 5 = 9 units above the block, and leads to the pole only once its health is
  // 0.
  const Vec3 badge = mast + worldUp * 5.0F;
  EXPECT_NE(BlockSeenAt(badge), &Player::BlockAt(eastPole));
  Player::HealthAt(eastPole).SetHealth(0);
  EXPECT_EQ(BlockSeenAt(badge), &Player::BlockAt(eastPole));
}

TEST_F(BuildingTemplates, MapIconsStandUprightHoweverTheirBuildingsAreTurned) {
  constexpr GridCoordinate warehouse{0, 2};
  constexpr GridCoordinate hotel{3, 2};
  Place(BuildingType::ConsumerHotelL1, hotel);
  const auto isUpright = [](const SceneObject& object) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // 0.9999 allows about 1.6 degrees. A quaternion and its negative are the same rotation, hence
    // the absolute value.
    return std::abs(glm::dot(object.Rotation(), noRotation)) > 0.9999F;
  };
  const auto buildingAt = [](GridCoordinate cell) -> SceneObject& {
    return *Player::BlockAt(cell).Building();
  };
  // Both face the strip above their plots.
  EXPECT_FALSE(isUpright(buildingAt(warehouse)) || isUpright(buildingAt(hotel)));

  // Poles and substations, with their round and square icons, are turned at corners too.
  for (const GridCoordinate cell : {warehouse, hotel, station}) {
    const SceneObject& building = buildingAt(cell);
    EXPECT_TRUE(isUpright(*building.FindChild("MiniMap")->FindChild("Icon"))) << building.Name();
  }
}

}  // namespace
}  // namespace gridwright
