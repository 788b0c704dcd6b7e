/*
 * Checks the shape of the wires between buildings and the angles that poles and substations take
 * at corners and forks. Each wire belongs to the later building of a pair and runs to the wire
 * point of its predecessor, so turning either one moves an end. The tests lay out lines, wait
 * until they have risen and their wires are drawn, and then measure the points. The curve and the
 * corner rule are also tested alone, without a town.
 */
#include <gtest/gtest.h>

#include "construction/wires/corner_turns.h"
#include "construction/wires/wire.h"
#include "construction/wires/wire_curve.h"
#include "platform/drawing/line_view.h"
#include "support/town.h"

namespace gridwright {
namespace {

using enum BuildingType;

// Needs every building that has a wire to have a predecessor. The first of the 13 points must lie
// at the wire's own object and the last at the predecessor's wire point, which also catches a wire
// left behind when a building turned.
void ExpectEveryWireToJoinItsEnds() {
  for (const Wire* span : FindAll<Wire>()) {
    const auto& building = span->Object().GetAbove<BuildingData>();
    const Vec3 farEnd = building.Predecessor()->Object().GetBelow<WirePoint>().Object().Position();
    const std::vector<Vec3>& points = span->Object().Get<LineView>().Points();
    ASSERT_EQ(points.size(), 13U) << building.Object().Name();
    EXPECT_LT(glm::distance(points.front(), span->Object().Position()), 1e-3F);
    EXPECT_LT(glm::distance(points.back(), farEnd), 1e-3F) << building.Object().Name();
    for (const Vec3 point : points) EXPECT_GT(point.y, 1) << building.Object().Name();
  }
}

TEST(Wires, SagToNineSixteenthsOfTheirHeight) {
  // Point 6 is the middle of the 13: halfway along at x 5, and at 9/16 of the height, 4 * 9 / 16 =
  // 2.25.
  EXPECT_EQ(WireCurve({0, 4, 0}, {10, 4, 0}).at(6), Vec3(5, 2.25F, 0));
}

TEST(Wires, FollowALineRoundItsCornersAndComeBackAfterARelaunch) {
  Player player(StarterTown());
  Place({{PowerStationL1, {7, 0}}, {SubStationL1, {7, -1}}});
  // The line runs east, north and then west. Its straight stretches stand at 0, 270 and 180, and
  // each corner pole halfway between its neighbours: 315 between 360 and 270, 225 between 270 and
  // 180.
  const std::pair<GridCoordinate, int> poles[] = {{{8, -1}, 0},  {{9, -1}, 315}, {{9, 0}, 270},
                                                  {{9, 1}, 270}, {{9, 2}, 270},  {{9, 3}, 225},
                                                  {{8, 3}, 180}};
  for (const auto& [cell, angle] : poles) {
    TryToPlace({PowerLineL1, cell}, Pay::Money);
    // A pole that is still rising has no wire yet; half a second is enough for the rise to end.
    EXPECT_TRUE(DataAt(cell).Object().GetBelow<LineView>().Points().empty());
    player.Wait(0.5);
  }
  // A fork turns its substation, under the wires that already hang from it.
  Place({{PowerLineL1, {6, -1}}});
  player.Wait(0.5);

  // The first round checks the line as built, the second as loaded after the relaunch.
  for (int launch = 0; launch < 2; ++launch) {
    for (const auto& [cell, angle] : poles) {
      EXPECT_EQ(AngleOf(DataAt(cell).Object()), angle) << BlockName(cell);
    }
    EXPECT_EQ(AngleOf(DataAt({7, -1}).Object()), 90);
    ExpectEveryWireToJoinItsEnds();
    player.Relaunch();
  }
}

TEST(Wires, ASubStationNeverTurnsToMakeACorner) {
  Joint joint{.family = BuildingFamily::PowerLine,
              .isOnTrunk = false,
              .predecessorFamily = BuildingFamily::PowerLine,
              .stepToPredecessor = {1, 0},
              .predecessorAngle = 90};
  // The earlier pole stands at 90 and the line goes on at 180, so the corner takes 135, halfway
  // between. With a substation in its place there is no corner to make.
  EXPECT_EQ(TurnsAt(joint), (Turns{135, 180}));
  joint.predecessorFamily = BuildingFamily::SubStation;
  EXPECT_EQ(TurnsAt(joint), Turns{});
}

// The consumer building fills the middle of its plot, up to 2.7 from its centre.
TEST(Wires, OfAConsumerStationKeepClearOfItsConsumerOnEverySideOfItsSubStation) {
  Player player(StarterTown());
  Place({// Along a north-south strip, east of the plot,
         {PowerStationL1, {7, 0}},
         {SubStationL1, {7, -1}},
         {PowerLineL1, {8, -1}},
         {PowerLineL1, {9, -1}},
         {PowerLineL1, {9, 0}},
         {PowerLineL1, {9, 1}},
         {SubStationL1, {9, 2}},
         {ConsumerHotelL1, {8, 2}},
         {ConsumerL1, {8, 2}},
         // and west of it,
         {PowerStationL1, {-12, 0}},
         {SubStationL1, {-12, -1}},
         {PowerLineL1, {-13, -1}},
         {PowerLineL1, {-14, -1}},
         {PowerLineL1, {-15, -1}},
         {SubStationL1, {-15, 0}},
         {ConsumerHotelL1, {-14, 0}},
         {ConsumerL1, {-14, 0}},
         // and along an east-west strip north of it; the first layout's is south of its plot.
         {PowerStationL1, {3, 2}},
         {SubStationL1, {3, 3}},
         {PowerLineL1, {4, 3}},
         {PowerLineL1, {5, 3}},
         {SubStationL1, {6, 3}},
         {ConsumerAmusementParkL1, {6, 2}},
         {ConsumerL1, {6, 2}}});
  player.Wait(2);

  int stations = 0;
  for (const Wire* span : FindAll<Wire>()) {
    const auto& station = span->Object().GetAbove<BuildingData>();
    if (station.Family() != BuildingFamily::ConsumerStation) continue;
    ++stations;
    const Vec3 middle = station.GetBlock().Object().Position();
    for (const Vec3 point : span->Object().Get<LineView>().Points()) {
      // The larger of the two offsets counts, so a point is clear when it lies outside a square of
      // 3 to each side of the plot's middle, whichever side it passes on.
      const Vec3 offset = glm::abs(point - middle);
      EXPECT_GT(std::max(offset.x, offset.z), 3) << station.Object().Name();
    }
  }
  // Two wires for each of four consumer stations: the three placed above and the starter town's.
  // Without the count, the loop would pass if no wire were found.
  EXPECT_EQ(stations, 2 * 4);
}

}  // namespace
}  // namespace gridwright
