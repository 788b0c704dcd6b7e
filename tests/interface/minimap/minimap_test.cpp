/*
 * Opens the expanded map and checks selection, dragging, zoom and the flights that move the main
 * camera. The map has a camera of its own, so the tests compare its position and size with those
 * of the main rig to tell which one an action moved. TapOnMap works on the expanded screen, so
 * Open has to come first.
 */
#include <gtest/gtest.h>

#include "interface/camera/camera_movement.h"
#include "interface/minimap/mini_map_controller.h"
#include "interface/minimap/minimap_functioning.h"
#include "platform/scene/scene.h"
#include "playtest/player.h"
#include "state/blocks/individual_block.h"

namespace gridwright {
namespace {

class MinimapTest : public testing::Test {
 protected:
  void Open() {
    player.Press("Open Map");
    player.Wait(0.5);
  }
  void TapOnMap(GridCoordinate cell) {
    const auto& map = Find<MiniMapController>();
    // The map camera gives a position inside its own picture, so the corner of the expanded screen
    // is added to get a point on the whole screen.
    player.TapAt(map.miniMapExpandedScreen->GetFrame().ScreenRect().min +
                 Vec2(map.miniMapCamera->WorldToScreen(Player::BlockAt(cell).Object().Position())));
  }
  static Vec3 RigPosition() { return Find<CameraMovement>().Rig().Position(); }

  Player player{StarterTown()};
};

TEST_F(MinimapTest, ATappedBuildingIsSelectedAndFlownTo) {
  Open();
  EXPECT_FALSE(player.CanPress("Go To Building"));
  TapOnMap({0, 2});
  // The second tap replaces the first selection, so the flight must end at this building.
  TapOnMap({3, 0});
  player.Picture("expanded_map");
  player.Press("Go To Building");
  player.Wait(1);
  EXPECT_EQ(RigPosition(), Vec3(-30, 25, -20));
  EXPECT_FALSE(Find<MiniMapController>().IsOpen());
}

TEST_F(MinimapTest, ADragMovesOnlyTheMapAtEveryZoom) {
  const Vec3 rig = RigPosition();
  Open();
  const auto& map = Find<MiniMapController>();
  // The range is widened so that the slider can hold both extremes of the list, 0 included.
  map.minimapSizeSlider->SetRange(0, 200);
  for (const int zoom : {0, 60, 100, 200}) {
    map.minimapSizeSlider->SetValue(zoom);
    const float before = map.miniMapCamera->Object().Position().x;
    player.Drag({700, 400}, {600, 400});
    const float moved = map.miniMapCamera->Object().Position().x - before;
    // Dragging 100 pixels to the left must move the map towards higher x, but by less than 50 even
    // when zoomed furthest out.
    EXPECT_TRUE(moved > 0 && moved < 50) << "zoom " << zoom << " moved " << moved;
  }
  EXPECT_EQ(RigPosition(), rig);
}

TEST_F(MinimapTest, ZoomsOutTowardsTheMinusAtTheLeftAndInTowardsThePlusAtTheRight) {
  Open();
  const auto& map = Find<MiniMapController>();
  const ui::Slider& zoom = *map.minimapSizeSlider;
  const auto middleOf = [&zoom](const char* name) {
    // The two signs are siblings of the slider and are found by name under its parent.
    return zoom.Object().Parent().FindChild(name)->Get<ui::Frame>().ScreenRect().Centre();
  };
  const Vec2 minus = middleOf("Farther");
  const Vec2 plus = middleOf("Nearer");
  ASSERT_LT(minus.x, plus.x);
  // A smaller camera size shows less ground, so the plus ends at 20 and the minus at 80.
  for (const auto& [towards, size] : {std::pair{plus, 20.0F}, {minus, 80.0F}}) {
    player.Drag(zoom.PointOf(zoom.Value()), towards);
    EXPECT_EQ(map.miniMapCamera->size, size);
  }
}

TEST_F(MinimapTest, TheFlightHomeEndsFromTheSpotWhereItsSpeedWouldBeZero) {
  // Home lies 30 lower in x and 5 higher in z, so the flight has to move in opposite directions
  // along the two axes.
  Find<CameraMovement>().Rig().SetPosition({-10, 25, -45});
  Open();
  player.Press("Reset Position");
  player.Wait(1.5);
  EXPECT_EQ(RigPosition(), Vec3(-40, 25, -40));

  Player::BlockAt({-1, 0}).Building()->Destroy();
  player.NextFrame();
  // With the building destroyed the selection must read as null and not as a pointer to what is
  // gone.
  EXPECT_EQ(Find<MinimapFunctioning>().SelectedBuilding(), nullptr);
}

}  // namespace
}  // namespace gridwright
