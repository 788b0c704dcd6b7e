#include "scenes/buildings/body_collider.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/models/model.h"
#include "platform/physics/physics.h"

namespace gridwright {
namespace {

constexpr float columnWidth = 1;
// Yards and paths are left to the block's own collider.
constexpr float lowestColumn = 0.4F;

// The model as a plan of columns, each as high as the highest triangle over it.
std::vector<Bounds> ColumnsOf(const Model& model) {
  const auto column = [](float at) { return static_cast<int>(std::round(at / columnWidth)); };
  std::map<std::pair<int, int>, float> heights;
  for (const ModelPart& part : model.parts) {
    const auto& vertices = part.mesh.vertices;
    for (std::size_t first = 0; first < vertices.size(); first += 3) {
      MeshBounds triangle;
      for (std::size_t corner = 0; corner < 3; ++corner) {
        triangle.Include(vertices[first + corner].position);
      }
      if (triangle.max.y < lowestColumn) continue;
      for (int x = column(triangle.min.x); x <= column(triangle.max.x); ++x) {
        for (int z = column(triangle.min.z); z <= column(triangle.max.z); ++z) {
          float& height = heights[{x, z}];
          height = std::max(height, triangle.max.y);
        }
      }
    }
  }

  std::vector<Bounds> columns;
  constexpr Vec3 half{columnWidth / 2, 0, columnWidth / 2};
  for (const auto& [place, height] : heights) {
    const Vec3 foot = Vec3(place.first, 0, place.second) * columnWidth;
    columns.push_back({foot - half, foot + half + worldUp * height});
  }
  return columns;
}

}  // namespace

void AddBodyCollider(SceneObject& body, const Model& model) {
  // Models never change, so their outlines are worked out once for all launches.
  static std::map<std::string, const std::vector<Bounds>> outlines;
  auto outline = outlines.find(model.name);
  if (outline == outlines.end()) outline = outlines.emplace(model.name, ColumnsOf(model)).first;

  const Vec3 margin{columnWidth, 0, columnWidth};
  body.Add<BoxCollider>(model.bounds.Centre(), model.bounds.Size() + margin).parts =
      outline->second;
}

}  // namespace gridwright
