#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/controls/painting.h"

namespace gridwright {

// Triangles in screen pixels. A box is one rectangle that the shader rounds and fades at its edge
// from the box's shape, which its corners carry: a software renderer pays for each triangle on this
// thread, and far less for a few more instructions at each pixel on its own threads.
class FlatMesh {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 texturePoint;
    std::array<std::uint8_t, 4> colour;  // Multiplied by its opacity.
    // Of a box: its middle and half its size, in pixels; and its radius, half its softness, its
    // outline, and 1 (0 for a sprite, which is shown whole).
    Vec4 shape{0};
    Vec4 edge{0};

    bool operator==(const Vertex&) const = default;
  };

  // `area` is the part of the texture to show, with y downwards.
  void AddSprite(const ui::Rect& rect, const ui::Rect& area, Colour colour, float turn = 0);
  void AddBox(const ui::Rect& rect, const ui::Rect& area, Colour colour,
              const ui::Painting::Box& box);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

 private:
  std::uint32_t Count() const { return static_cast<std::uint32_t>(vertices.size()); }
  void AddVertex(Vec2 position, Vec2 share, const ui::Rect& area, Colour colour,
                 Vec4 shape = Vec4(0), Vec4 edge = Vec4(0));
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
};

}  // namespace gridwright
