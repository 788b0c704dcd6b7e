#include "platform/drawing/shadow_casters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "platform/drawing/sun.h"

namespace gridwright {
namespace {

// About one for each pixel of the ground on screen.
constexpr float samplesPerUnit = 16;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A triangle pressed onto the ground, measured in samples.
struct Patch {
  std::span<const MeshVertex> triangle;
  std::array<Vec2, 3> corners;

  // Positive if the triangle faces the sun.
  float Area() const { return Cross(corners[2] - corners[0], corners[1] - corners[0]) / 2; }
  Vec2 Min() const { return glm::min(corners[0], glm::min(corners[1], corners[2])); }
  Vec2 Max() const { return glm::max(corners[0], glm::max(corners[1], corners[2])); }

  // Whether it comes within `margin` of the point along both axes, or nearly so.
  bool Reaches(Vec2 point, float margin) const {
    for (std::size_t i = 0; i < 3; ++i) {
      const Vec2 edge = corners[(i + 1) % 3] - corners[i];
      const float slack = margin * (std::abs(edge.x) + std::abs(edge.y));
      if (Cross(point - corners[i], edge) < -slack) return false;
    }
    return true;
  }
};

// Which samples of the ground are in the shade so far.
class Shade {
 public:
  explicit Shade(const std::vector<Patch>& patches) {
    Vec2 min(0);
    Vec2 max(0);
    for (const Patch& patch : patches) {
      min = glm::min(min, patch.Min());
      max = glm::max(max, patch.Max());
    }
    origin = glm::floor(min);
    size = glm::ivec2(glm::ceil(max)) - origin + 1;
    isShaded.resize(static_cast<std::size_t>(size.x) * size.y);
  }

  // Shades the patch, unless all the samples in and around it are shaded already.
  bool Add(const Patch& patch) {
    bool isNeeded = false;
    const glm::ivec2 first = glm::floor(patch.Min());
    const glm::ivec2 last = glm::ceil(patch.Max());
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        char& sample = isShaded[(y - origin.y) * size.x + x - origin.x];
        if (sample != 0 || !patch.Reaches(Vec2(x, y), 1)) continue;
        isNeeded = true;
        if (patch.Reaches(Vec2(x, y), 0)) sample = 1;
      }
    }
    return isNeeded;
  }

 private:
  glm::ivec2 origin{};
  glm::ivec2 size{};
  std::vector<char> isShaded;
};

std::vector<Patch> SunlitPatches(const Mesh& mesh, Vec3 ray) {
  const auto isHigh = [](const MeshVertex& vertex) { return vertex.position.y > shadowHeight; };
  std::vector<Patch> patches;
  for (std::size_t first = 0; first + 2 < mesh.vertices.size(); first += 3) {
    Patch patch{{&mesh.vertices[first], 3}, {}};
    std::ranges::transform(patch.triangle, patch.corners.begin(), [ray](const MeshVertex& vertex) {
      const Vec3 onGround = vertex.position + ray * std::max(vertex.position.y, 0.0F);
      return Vec2(onGround.x, onGround.z) * samplesPerUnit;
    });
    if (patch.Area() > 0 && std::ranges::any_of(patch.triangle, isHigh)) patches.push_back(patch);
  }
  return patches;
}

}  // namespace

Mesh ShadowCasters(const Mesh& mesh, Vec3 ray) {
  std::vector<Patch> patches = SunlitPatches(mesh, ray);
  std::ranges::stable_sort(patches, std::greater(), &Patch::Area);
  Shade shade(patches);
  Mesh casters;
  for (const Patch& patch : patches) {
    if (!shade.Add(patch)) continue;
    for (const MeshVertex& vertex : patch.triangle) {
      casters.vertices.push_back({.position = vertex.position, .sway = vertex.sway});
    }
  }
  return casters;
}

}  // namespace gridwright
