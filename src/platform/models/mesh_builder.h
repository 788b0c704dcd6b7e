#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <span>

#include "platform/models/mesh.h"

namespace gridwright {

// Collects flat-shaded shapes into one mesh. Set `material` and `transform`, then add shapes:
//
//   MeshBuilder builder;
//   builder.material = GetMaterial("asphalt");
//   builder.Floor({-5, -5}, {5, 5}, 0);
//   builder.transform = Placement({4, 0, 0});
//   builder.Box({1, 0.2f, 10});
//   Model road = StillModel("road", builder.Take());
//
// Solid shapes stand on the origin: centred in x and z, rising from y = 0.
class MeshBuilder {
 public:
  Material material;
  glm::mat4 transform{1};  // May mirror: faces keep looking outwards.
  float sway = 0;          // Sideways travel in the wind for each unit of height.

  // Corners run clockwise as seen from outside. Triangles without area are left out.
  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d);
  // A rectangle that faces up, between two (x, z) corners.
  void Floor(glm::vec2 min, glm::vec2 max, float height);
  // A flat outline of (x, z) points that faces up. It may be concave and run either way round.
  void Patch(std::span<const glm::vec2> outline, float height);

  void Box(glm::vec3 size);
  // A box that narrows to `top` (x, z): a gable or hipped roof, a pyramid, a plinth.
  void TaperedBox(glm::vec3 size, glm::vec2 top);
  // A box with its upright and top edges cut off.
  void BevelledBox(glm::vec3 size, float bevel);
  // An outline of (x, y) points, drawn out along z to either side.
  void Prism(std::span<const glm::vec2> outline, float depth);
  // A profile of (radius, y) points turned about the y axis, running from the bottom up the
  // outside; radius 0 closes an end. If `gores` are given, the sides take them in turn.
  void Lathe(std::span<const glm::vec2> profile, int sides, std::span<const Material> gores = {});
  // A lumpy ball centred on the origin. `roughness` is the share of the radius that lumps vary by.
  void Blob(glm::vec3 radii, int sides, float roughness, unsigned seed);
  // A bar with open ends.
  void Beam(glm::vec3 from, glm::vec3 to, float thickness, int sides = 4);

  // Copies a finished mesh in under `transform`, with its colours multiplied by `tint`.
  void Append(const Mesh& other, glm::vec3 tint = glm::vec3(1));

  std::size_t VertexCount() const { return mesh.vertices.size(); }
  // Hands over what has been built and starts an empty mesh.
  Mesh Take();

 private:
  // Joins two level outlines of equally many points, anticlockwise seen from above, by a wall.
  void Wall(std::span<const glm::vec3> lower, std::span<const glm::vec3> upper);
  void Add(const MeshVertex& vertex);

  Mesh mesh;
};

// Scales, then turns by Euler angles in degrees (z, x, y), then moves.
glm::mat4 Placement(glm::vec3 position, glm::vec3 angles = glm::vec3(0),
                    glm::vec3 scale = glm::vec3(1));

}  // namespace gridwright
