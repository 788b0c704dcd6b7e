/*
 * Turns each closed shape range into the planes of its faces, then copies over only the triangles
 * that no other solid contains. The solids are all gathered before the first triangle is tested,
 * since a later shape can bury an earlier one. The ranges must ascend, because one cursor follows
 * them alongside the triangles. The mesh's bounds stay as they were.
 */
#include "platform/models/buried_faces.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

namespace gridwright {
namespace {

// Models are made to a hundredth of a unit, and float errors stay far below this.
constexpr float tolerance = 1e-3f;

struct Plane {
  glm::vec3 normal;
  float offset;

  float Distance(glm::vec3 point) const { return glm::dot(normal, point) - offset; }
};

std::optional<Plane> PlaneOf(std::span<const MeshVertex> triangle) {
  const glm::vec3 normal = glm::cross(triangle[1].position - triangle[0].position,
                                      triangle[2].position - triangle[0].position);
  const float length = glm::length(normal);
  // A sliver with no usable direction has no plane; dividing by its length would blow the normal
  // up.
  if (length < 1e-9f) return std::nullopt;
  return Plane{normal / length, glm::dot(normal / length, triangle[0].position)};
}

// A closed convex shape, as the planes of its faces.
struct Solid {
  std::size_t shape;
  MeshBounds bounds;
  std::vector<Plane> planes;

  // `reach` bounds the triangle.
  bool Holds(std::span<const MeshVertex> triangle, const MeshBounds& reach,
             glm::vec3 facing) const {
    // Comparing boxes first spares distant triangles the test against every plane.
    if (glm::any(glm::lessThan(reach.min, bounds.min - tolerance)) ||
        glm::any(glm::greaterThan(reach.max, bounds.max + tolerance))) {
      return false;
    }
    for (const Plane& plane : planes) {
      bool isOnPlane = true;
      for (const MeshVertex& vertex : triangle) {
        const float distance = plane.Distance(vertex.position);
        if (distance > tolerance) return false;
        isOnPlane = isOnPlane && distance > -tolerance;
      }
      // A flush face is held only if it does not look the plane's way. Where two equal boxes touch
      // at x = 1, one face looks along +x and the other box's plane along -x, so the dot product
      // is -1 and both faces go.
      if (isOnPlane && glm::dot(plane.normal, facing) > 0) return false;
    }
    return true;
  }
};

std::optional<Solid> SolidOf(std::span<const MeshVertex> vertices, std::size_t shape) {
  const auto sways = [](const MeshVertex& vertex) { return vertex.sway != 0; };
  // Four triangles, 12 vertices, are the fewest that can enclose a space. A swaying shape moves
  // off what it covers, so it cannot bury anything.
  if (vertices.size() < 12 || std::ranges::any_of(vertices, sways)) return std::nullopt;
  Solid solid{shape, {}, {}};
  for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
    const std::optional<Plane> plane = PlaneOf(vertices.subspan(first, 3));
    const auto isSame = [&](const Plane& known) {
      return glm::dot(known.normal, plane->normal) > 1 - 1e-6f &&
             std::abs(known.offset - plane->offset) < tolerance / 4;
    };
    // `isSame` dereferences `plane`, so the check for a value must come first. The two triangles
    // of a box side share one plane, which leaves 6 planes from 12 triangles.
    if (plane && std::ranges::none_of(solid.planes, isSame)) solid.planes.push_back(*plane);
  }
  std::vector<std::array<float, 3>> corners;
  for (const MeshVertex& vertex : vertices) {
    corners.push_back({vertex.position.x, vertex.position.y, vertex.position.z});
  }
  std::ranges::sort(corners);
  corners.erase(std::ranges::unique(corners).begin(), corners.end());
  for (const Plane& plane : solid.planes) {
    for (const auto& [x, y, z] : corners) {
      // One corner in front of a face plane means the shape is not convex, and the plane test in
      // `Holds` would then be wrong.
      if (plane.Distance({x, y, z}) > tolerance) return std::nullopt;
    }
  }
  for (const MeshVertex& vertex : vertices) solid.bounds.Include(vertex.position);
  return solid;
}

}  // namespace

void DropBuriedFaces(Mesh& mesh, std::span<const ShapeRange> shapes) {
  std::vector<Solid> solids;
  for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
    const ShapeRange range = shapes[shape];
    if (!range.isClosed) continue;
    const std::span vertices(mesh.vertices.data() + range.first, range.end - range.first);
    if (std::optional<Solid> solid = SolidOf(vertices, shape)) solids.push_back(std::move(*solid));
  }
  if (solids.empty()) return;

  std::vector<MeshVertex> kept;
  kept.reserve(mesh.vertices.size());
  std::size_t shape = 0;
  for (std::size_t first = 0; first + 2 < mesh.vertices.size(); first += 3) {
    while (shape < shapes.size() && shapes[shape].end <= first) ++shape;
    const std::span triangle(mesh.vertices.data() + first, 3);
    const std::optional<Plane> plane = PlaneOf(triangle);
    const bool isStill =
        std::ranges::all_of(triangle, [](const MeshVertex& v) { return v.sway == 0; });
    MeshBounds reach;
    for (const MeshVertex& vertex : triangle) reach.Include(vertex.position);
    const bool isBuried =
        plane && isStill && std::ranges::any_of(solids, [&](const Solid& solid) {
          return solid.shape != shape && solid.Holds(triangle, reach, plane->normal);
        });
    if (!isBuried) kept.insert(kept.end(), triangle.begin(), triangle.end());
  }
  mesh.vertices = std::move(kept);
}

}  // namespace gridwright
