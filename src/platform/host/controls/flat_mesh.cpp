#include "platform/host/controls/flat_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace gridwright {
namespace {

// Anticlockwise from the lower right.
constexpr std::array<Vec2, 4> corners{{{1, 0}, {1, 1}, {0, 1}, {0, 0}}};

// One contour of a box.
struct Ring {
  float inset;
  float alpha;
};

std::vector<Ring> RingsOf(const ui::Painting::Box& box) {
  const float half = box.softness / 2;
  std::vector<Ring> rings{{-half, 0}, {half, 1}};
  if (box.softness > 1) rings.insert(rings.begin() + 1, {-half / 3, 0.18F});
  if (box.outline > 0) {
    rings.push_back({std::max(std::round(box.outline) - 0.5F, half), 1});
    rings.push_back({rings.back().inset + 1, 0});
  }
  return rings;
}

Vec2 Direction(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void FlatMesh::AddVertex(Vec2 position, Vec2 share, const ui::Rect& area, Colour colour) {
  const Vec4 multiplied = Vec4(colour.r, colour.g, colour.b, 1) * colour.a;
  const glm::vec<4, std::uint8_t> bytes(glm::clamp(multiplied, 0.0F, 1.0F) * 255.0F + 0.5F);
  vertices.push_back(
      {position, area.At({share.x, 1 - share.y}), {bytes.r, bytes.g, bytes.b, bytes.a}});
}

void FlatMesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

void FlatMesh::AddSprite(const ui::Rect& rect, const ui::Rect& area, Colour colour, float turn) {
  AddQuad(Count(), Count() + 1, Count() + 2, Count() + 3);
  const Vec2 right = Direction(turn);
  const Vec2 up{-right.y, right.x};
  for (const Vec2 corner : corners) {
    const Vec2 reach = (corner - 0.5F) * rect.Size();
    AddVertex(rect.Centre() + right * reach.x + up * reach.y, corner, area, colour);
  }
}

void FlatMesh::AddBox(const ui::Rect& rect, const ui::Rect& area, Colour colour,
                      const ui::Painting::Box& box) {
  const float deepest = std::min(rect.Size().x, rect.Size().y) / 2;
  const float radius = std::min(box.radius, deepest);
  // Within 0.4 of a pixel of the true curve up to a radius of 20.
  const int steps = 1 + static_cast<int>(std::sqrt(std::max(radius, 0.0F)) * 0.8F);
  std::vector<Vec2> directions;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      directions.push_back(Direction(90.0F * (corner - 1 + static_cast<float>(step) / steps)));
    }
  }

  const auto around = static_cast<std::uint32_t>(directions.size());
  const std::uint32_t start = Count();
  float lastInset = 0;
  for (const Ring& ring : RingsOf(box)) {
    const std::uint32_t first = Count();
    const float inset = std::min(ring.inset, deepest);
    // A band that the box is too small to hold would have no width.
    const bool hasBand = first > start && inset > lastInset;
    lastInset = inset;
    const float bend = std::max(radius - inset, 0.0F);
    const ui::Rect centres = rect.Grown(-inset - bend);
    for (std::uint32_t i = 0; i < around; ++i) {
      const Vec2 point = centres.At(corners.at(i / (steps + 1))) + directions[i] * bend;
      const Vec2 share = (point - rect.min) / rect.Size();
      AddVertex(point, share, area, Mix(colour, box.top, share.y).WithAlpha(colour.a * ring.alpha));
      const std::uint32_t next = first + (i + 1) % around;
      if (hasBand) AddQuad(first + i - around, next - around, next, first + i);
    }
  }
  if (box.outline > 0) return;
  // Level strips, each joining points of the right side to their mirror images on the left.
  const std::uint32_t first = Count() - around;
  const std::uint32_t last = Count() - 1;
  for (std::uint32_t i = 0; i + 1 < around / 2; ++i) {
    AddQuad(first + i, first + i + 1, last - i - 1, last - i);
  }
}

}  // namespace gridwright
