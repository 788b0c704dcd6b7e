#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

namespace gridwright {

// The groups of surfaces of a model that a view can recolour on their own.
enum class MaterialSlot : std::uint8_t {
  Body,    // Walls and frames.
  Window,  // Dull glass while idle, lit while working.
  Trim,    // Doors, stripes, pipes, fittings.
  Roof,
  Lamp,     // A signal lamp.
  Scenery,  // Yards, plants and goods, which keep their colour whatever the building's state.
};
inline constexpr int materialSlotCount = 6;

struct Material {
  glm::vec3 colour{1};  // sRGB, 0 to 1.
  MaterialSlot slot = MaterialSlot::Body;
  float glow = 0;  // 0 is lit by the sun alone; 1 shows the plain colour whatever the light.
};

struct MeshVertex {
  glm::vec3 position{0};
  glm::vec3 normal{0, 1, 0};
  glm::vec3 colour{1};
  float glow = 0;
  float sway = 0;  // How far, in units, a full gust of wind carries this vertex sideways.
  MaterialSlot slot = MaterialSlot::Body;
};

struct MeshBounds {
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};

  void Include(glm::vec3 point);
  glm::vec3 Centre() const { return (min + max) * 0.5f; }
  glm::vec3 Size() const { return max - min; }
};

// Flat-shaded triangles, three vertices each. The normal of a triangle is cross(b - a, c - a): in
// our left-handed world its corners run clockwise seen from outside. Back faces may be culled.
struct Mesh {
  std::vector<MeshVertex> vertices;
  MeshBounds bounds;

  int TriangleCount() const { return static_cast<int>(vertices.size() / 3); }
};

}  // namespace gridwright
