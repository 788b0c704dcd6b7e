#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/controls/painting.h"

namespace gridwright {

// Triangles in screen pixels. Edges are smoothed by a fading rim, so that the shader stays trivial:
// software OpenGL pays for every instruction at every pixel.
class FlatMesh {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 texturePoint;
    std::array<std::uint8_t, 4> colour;  // Multiplied by its opacity.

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
  void AddVertex(Vec2 position, Vec2 share, const ui::Rect& area, Colour colour);
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
};

}  // namespace gridwright
