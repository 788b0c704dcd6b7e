/*
 * Builds rectangles of two triangles for the controls' shader. AddSprite and AddBox first add
 * indices for the next four vertices and then the vertices themselves, in the order of the corner
 * table. AddVertex turns over the texture's y and multiplies the colour for both.
 */
#include "platform/host/controls/flat_mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace gridwright {
namespace {

// Anticlockwise from the lower right.
constexpr std::array<Vec2, 4> corners{{{1, 0}, {1, 1}, {0, 1}, {0, 0}}};

Vec2 Direction(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void FlatMesh::AddVertex(Vec2 position, Vec2 share, const ui::Rect& area, Colour colour, Vec4 shape,
                         Vec4 edge) {
  const Vec4 multiplied = Vec4(colour.r, colour.g, colour.b, 1) * colour.a;
  // The added half rounds to the nearest: 0.5 becomes 128, not 127.
  const glm::vec<4, std::uint8_t> bytes(glm::clamp(multiplied, 0.0F, 1.0F) * 255.0F + 0.5F);
  vertices.push_back({position,
                      area.At({share.x, 1 - share.y}),
                      {bytes.r, bytes.g, bytes.b, bytes.a},
                      shape,
                      edge});
}

void FlatMesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  indices.insert(indices.end(), {a, b, c, a, c, d});
}

void FlatMesh::AddSprite(const ui::Rect& rect, const ui::Rect& area, Colour colour, float turn) {
  // Must precede the loop, because Count() grows with each vertex.
  AddQuad(Count(), Count() + 1, Count() + 2, Count() + 3);
  const Vec2 right = Direction(turn);
  // A quarter turn anticlockwise from right: at 90 degrees, right is (0, 1) and up is (-1, 0).
  const Vec2 up{-right.y, right.x};
  for (const Vec2 corner : corners) {
    const Vec2 reach = (corner - 0.5F) * rect.Size();
    AddVertex(rect.Centre() + right * reach.x + up * reach.y, corner, area, colour);
  }
}

void FlatMesh::AddBox(const ui::Rect& rect, const ui::Rect& area, Colour colour,
                      const ui::Painting::Box& box) {
  // The edge fades from half the softness outside the box to as far within it.
  const float half = box.softness / 2;
  const ui::Rect reach = rect.Grown(half);
  const Vec4 shape(rect.Centre(), rect.Size() / 2.0F);
  // A box of 100 by 20 gets a radius of 10 at most.
  const float radius = std::clamp(box.radius, 0.0F, std::min(rect.Size().x, rect.Size().y) / 2);
  const Vec4 edge(radius, half, box.outline, 1);
  AddQuad(Count(), Count() + 1, Count() + 2, Count() + 3);
  for (const Vec2 corner : corners) {
    const Vec2 point = reach.At(corner);
    // Measured against the box itself, which must not be empty: with width 100 and softness 10,
    // the share runs from -0.05 to 1.05.
    const Vec2 share = (point - rect.min) / rect.Size();
    AddVertex(point, share, area, Mix(colour, box.top, share.y).WithAlpha(colour.a), shape, edge);
  }
}

}  // namespace gridwright
