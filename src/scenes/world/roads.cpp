/*
 * Builds a road cell's mesh from the road cells around it. AddRoad lays asphalt over the whole
 * cell, then treats the four quarters in turn: the neighbours along x and z decide the course of
 * the kerb, which is drawn as bands between pairs of lines. Markings come last and depend on the
 * number of arms. Shapes are modelled in one position only, and the builder's transform mirrors or
 * turns them into place.
 */
#include "scenes/world/roads.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/maths.h"
#include "platform/models/model_library.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

// Distances from the middle of the road.
constexpr float half = blockSize / 2.0F;
constexpr float kerbStart = 3.5F;
constexpr float kerbEnd = 3.8F;

constexpr float paintHeight = 0.03F;
constexpr float dashWidth = 0.26F;
constexpr float quarterTurn = std::numbers::pi_v<float> / 2;

using Line = std::vector<Vec2>;

bool IsRoad(GridCoordinate cell) { return WorldMap::Get().At(cell) == Terrain::Road; }

int ArmsOf(GridCoordinate cell) {
  return static_cast<int>(std::ranges::count_if(
      edgeSteps, [cell](GridCoordinate step) { return IsRoad(cell + step); }));
}

// Part of a quarter circle that runs from +z (share 0) to +x (share 1).
Line Arc(float radius, int segments, float from = 0, float to = 1) {
  Line points;
  for (int index = 0; index <= segments; ++index) {
    const float share = static_cast<float>(index) / static_cast<float>(segments);
    const float angle = glm::mix(from, to, share) * quarterTurn;
    points.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
  }
  return points;
}

// The same, but bent round the cell's (+x, +z) corner, `distance` from the middle of both arms.
Line RoundCorner(float distance, int segments, float from = 0, float to = 1) {
  // Swapping and subtracting moves the arc's centre to the corner (5, 5). At distance 3.5 the
  // radius is 1.5, and the line runs from (3.5, 5) to (5, 3.5). At distance 5 all points fall on
  // the corner itself.
  Line points = Arc(half - distance, segments, from, to);
  for (Vec2& point : points) point = {half - point.y, half - point.x};
  return points;
}

// A line beside the road through the cell's (+x, +z) quarter, with the roadside on its left.
Line Roadside(bool roadAlongX, bool roadAlongZ, float distance) {
  // The number of points depends on the two flags alone, so lines at different distances in one
  // quarter can be paired point by point. With no road on either side the line rounds off the end
  // of the road.
  if (roadAlongX && roadAlongZ) return RoundCorner(distance, 5);
  if (roadAlongX) return {{0, distance}, {half, distance}};
  if (roadAlongZ) return {{distance, half}, {distance, 0}};
  return Arc(distance, 7);
}

void AddBand(MeshBuilder& builder, const Line& right, float rightHeight, const Line& left,
             float leftHeight) {
  const auto at = [](Vec2 point, float height) { return Vec3(point.x, height, point.y); };
  // Joins points of equal index, so the left line needs at least as many points as the right one.
  for (std::size_t index = 1; index < right.size(); ++index) {
    builder.Quad(at(right[index - 1], rightHeight), at(left[index - 1], leftHeight),
                 at(left[index], leftHeight), at(right[index], rightHeight));
  }
}

void AddPavement(MeshBuilder& builder, bool roadAlongX, bool roadAlongZ) {
  const Line gutter = Roadside(roadAlongX, roadAlongZ, kerbStart);
  const Line kerb = Roadside(roadAlongX, roadAlongZ, kerbEnd);
  const Line back = Roadside(roadAlongX, roadAlongZ, half);
  builder.material = GetMaterial("kerb");
  // The same line at two heights makes an upright face: here the kerb's front, and below the drop
  // behind the pavement.
  AddBand(builder, gutter, 0, gutter, pavementHeight);
  AddBand(builder, gutter, pavementHeight, kerb, pavementHeight);
  builder.material = GetMaterial("pavement");
  AddBand(builder, kerb, pavementHeight, back, pavementHeight);
  AddBand(builder, back, pavementHeight, back, 0);

  // Beside a road the back line lies on the cell's edge or corner. Only the rounded end leaves
  // asphalt showing behind it, which the last band covers out to the corner, slightly raised so
  // that the two surfaces do not coincide.
  if (roadAlongX || roadAlongZ) return;
  builder.material = GetMaterial("wild");
  AddBand(builder, back, paintHeight, Line(back.size(), Vec2(half)), paintHeight);
}

void AddCurvedDashes(MeshBuilder& builder) {
  builder.material = GetMaterial("marking");
  // Two dashes, covering shares 0.12 to 0.40 and 0.60 to 0.88 of the bend.
  for (const float from : {0.12F, 0.6F}) {
    AddBand(builder, RoundCorner(-dashWidth / 2, 3, from, from + 0.28F), paintHeight,
            RoundCorner(dashWidth / 2, 3, from, from + 0.28F), paintHeight);
  }
}

// The centre line of the arm that leads to `step`, or a zebra crossing before a junction.
void PaintArm(MeshBuilder& builder, GridCoordinate cell, GridCoordinate step) {
  // The arm is modelled along +z, so step (0, 1) gives 0 degrees and step (1, 0) gives 90.
  const float heading =
      glm::degrees(std::atan2(static_cast<float>(step.x), static_cast<float>(step.y)));
  builder.transform = Placement(Vec3(0), {0, heading, 0});
  builder.material = GetMaterial("marking");
  if (ArmsOf(cell + step) <= 2) {
    // Dashes from 1.4 to 3.6 on both arms of a straight road leave gaps of 2.8, both across the
    // middle of the cell and over the border to the next.
    builder.Floor({-dashWidth / 2, 1.4F}, {dashWidth / 2, 3.6F}, paintHeight);
    return;
  }
  for (const float x : {-2.7F, -1.62F, -0.54F, 0.54F, 1.62F, 2.7F}) {
    builder.Floor({x - 0.3F, 2.5F}, {x + 0.3F, 4.7F}, paintHeight);
  }
}

}  // namespace

void AddRoad(MeshBuilder& builder, GridCoordinate cell) {
  builder.material = GetMaterial("asphalt");
  builder.Floor(Vec2(-half), Vec2(half), 0);

  const int arms = ArmsOf(cell);
  bool isBend = false;
  for (const GridCoordinate quarter : {GridCoordinate{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
    const bool roadAlongX = IsRoad({cell.x + quarter.x, cell.y});
    const bool roadAlongZ = IsRoad({cell.x, cell.y + quarter.y});
    const bool isInnerCorner = roadAlongX && roadAlongZ;
    // Both neighbours and the diagonal cell are road, so this quarter lies inside a wider road
    // surface and gets no kerb.
    if (isInnerCorner && IsRoad(cell + quarter)) continue;
    // A scale of -1 mirrors the (+x, +z) quarter into the others. The curved dashes below rely on
    // this transform too.
    builder.transform = Placement(Vec3(0), Vec3(0), {quarter.x, 1, quarter.y});
    AddPavement(builder, roadAlongX, roadAlongZ);
    if (isInnerCorner && arms == 2) {
      AddCurvedDashes(builder);
      isBend = true;
    }
  }

  // A bend already has its dashes, and a junction stays bare: its crossings are painted by the
  // neighbouring cells whose arms lead to it.
  if (isBend || arms > 2) return;
  for (const GridCoordinate step : edgeSteps) {
    if (IsRoad(cell + step)) PaintArm(builder, cell, step);
  }
}

}  // namespace gridwright
