/*
 * Every shape drawn here breaks down into triangles that pass through `Triangle`, which applies
 * the current transform, restores the winding under a mirror and drops what has no area; `Append`
 * takes finished vertices past it. Both end in `Add`, which keeps the bounds in step with the
 * vertices. Many solids are pairs of level outlines joined by `Wall`, so the direction in which
 * the outline helpers run decides which way the sides face. Material, transform and sway are read
 * when a shape is added and persist until changed.
 */
#include "platform/models/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <numbers>
#include <random>
#include <utility>

namespace gridwright {
namespace {

using Outline = std::vector<glm::vec3>;
constexpr float pi = std::numbers::pi_v<float>;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

std::vector<glm::vec2> Anticlockwise(std::span<const glm::vec2> outline) {
  std::vector<glm::vec2> points(outline.begin(), outline.end());
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    // Sums twice the signed area: the unit square (0,0), (1,0), (1,1), (0,1) gives 2, and the same
    // points backwards give -2.
    area += Cross(points[i], points[(i + 1) % points.size()]);
  }
  if (area < 0) std::ranges::reverse(points);
  return points;
}

// Cuts ears off an outline until none is left. The triangles run anticlockwise.
std::vector<std::array<glm::vec2, 3>> Triangulate(std::span<const glm::vec2> outline) {
  std::vector<glm::vec2> points = Anticlockwise(outline);
  std::vector<std::array<glm::vec2, 3>> triangles;
  // Ends when two points remain, or when a full pass finds no ear, as can happen with an outline
  // that crosses itself; the triangles cut so far are returned.
  for (size_t i = 0; points.size() >= 3 && i < points.size();) {
    const glm::vec2 a = points[(i + points.size() - 1) % points.size()];
    const glm::vec2 b = points[i];
    const glm::vec2 c = points[(i + 1) % points.size()];
    const auto inside = [&](glm::vec2 p) {
      return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    if (Cross(b - a, c - b) <= 0 || std::ranges::any_of(points, inside)) {
      ++i;
      continue;
    }
    triangles.push_back({a, b, c});
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
    // The cut changed the neighbouring corners, so one rejected before may now be an ear.
    i = 0;
  }
  return triangles;
}

Outline Rectangle(glm::vec2 size, float y) {
  const glm::vec2 half = size * 0.5f;
  return {{-half.x, y, -half.y}, {half.x, y, -half.y}, {half.x, y, half.y}, {-half.x, y, half.y}};
}

// Half a step is added so that a flat side, not an edge, faces along each axis.
Outline Circle(float radius, float y, int sides, float steps = 0.5f) {
  Outline points;
  for (int i = 0; i < sides; ++i) {
    const float angle = 2 * pi * (static_cast<float>(i) + steps) / static_cast<float>(sides);
    points.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
  }
  return points;
}

}  // namespace

void MeshBuilder::Add(const MeshVertex& vertex) {
  mesh.vertices.push_back(vertex);
  mesh.bounds.Include(vertex.position);
}

void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  std::array corners{a, b, c};
  for (glm::vec3& corner : corners) corner = transform * glm::vec4(corner, 1);
  // A mirror reverses the winding, which would turn the normal inwards; swapping two corners turns
  // it back.
  if (glm::determinant(glm::mat3(transform)) < 0) std::swap(corners[1], corners[2]);
  const glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  const float length = glm::length(normal);
  // Other shapes rely on this: a quad with two equal neighbouring corners loses one half here and
  // leaves a single triangle.
  if (length < 1e-6f) return;
  for (const glm::vec3& corner : corners) {
    // Sway grows with the height after the transform, and anything at or below y = 0 stays put.
    Add({corner, normal / length, material.colour, material.glow, sway * std::max(corner.y, 0.0f),
         material.slot});
  }
}

void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
  Triangle(a, b, c);
  Triangle(a, c, d);
}

void MeshBuilder::Floor(glm::vec2 min, glm::vec2 max, float height) {
  Quad({min.x, height, min.y}, {min.x, height, max.y}, {max.x, height, max.y},
       {max.x, height, min.y});
}

void MeshBuilder::Patch(std::span<const glm::vec2> outline, float height) {
  for (const auto& [a, b, c] : Triangulate(outline)) {
    // Anticlockwise in (x, z) would face down, since x cross z is -y, so b and c trade places.
    Triangle({a.x, height, a.y}, {c.x, height, c.y}, {b.x, height, b.y});
  }
}

void MeshBuilder::Wall(std::span<const glm::vec3> lower, std::span<const glm::vec3> upper) {
  for (size_t i = 0; i < lower.size(); ++i) {
    const size_t next = (i + 1) % lower.size();
    Quad(lower[i], upper[i], upper[next], lower[next]);
  }
}

void MeshBuilder::Box(glm::vec3 size) { TaperedBox(size, {size.x, size.z}); }

void MeshBuilder::TaperedBox(glm::vec3 size, glm::vec2 top) {
  const Outline lower = Rectangle({size.x, size.z}, 0);
  Quad(lower[0], lower[1], lower[2], lower[3]);
  Wall(lower, Rectangle(top, size.y));
  Floor(-top * 0.5f, top * 0.5f, size.y);
}

void MeshBuilder::BevelledBox(glm::vec3 size, float bevel) {
  const auto octagon = [x = size.x / 2, z = size.z / 2, bevel](float y) {
    return Outline{{-x, y, bevel - z}, {bevel - x, y, -z}, {x - bevel, y, -z}, {x, y, bevel - z},
                   {x, y, z - bevel},  {x - bevel, y, z},  {bevel - x, y, z},  {-x, y, z - bevel}};
  };
  const glm::vec2 top = glm::vec2(size.x, size.z) - 2 * bevel;
  Outline crown;
  // Each corner goes in twice to match the 8 points of the shoulder, so the slopes over the cut
  // edges close to triangles.
  for (const glm::vec3& corner : Rectangle(top, size.y)) crown.insert(crown.end(), 2, corner);
  const Outline base = octagon(0);
  const Outline shoulder = octagon(size.y - bevel);
  for (size_t i = 2; i < base.size(); ++i) Triangle(base[0], base[i - 1], base[i]);
  Wall(base, shoulder);
  Wall(shoulder, crown);
  Floor(-top * 0.5f, top * 0.5f, size.y);
}

void MeshBuilder::Prism(std::span<const glm::vec2> outline, float depth) {
  const float z = depth / 2;
  Outline front;
  Outline back;
  for (const glm::vec2& point : Anticlockwise(outline)) {
    front.emplace_back(point, -z);
    back.emplace_back(point, z);
  }
  Wall(back, front);
  for (const auto& [a, b, c] : Triangulate(outline)) {
    // Anticlockwise in (x, y) faces +z, which is outwards only at the back; the front swaps b and
    // c.
    Triangle({a, z}, {b, z}, {c, z});
    Triangle({a, -z}, {c, -z}, {b, -z});
  }
}

void MeshBuilder::Lathe(std::span<const glm::vec2> profile, int sides,
                        std::span<const Material> gores) {
  const Material plain = material;
  for (size_t band = 1; band < profile.size(); ++band) {
    const Outline lower = Circle(profile[band - 1].x, profile[band - 1].y, sides);
    const Outline upper = Circle(profile[band].x, profile[band].y, sides);
    for (size_t i = 0; i < lower.size(); ++i) {
      const size_t next = (i + 1) % lower.size();
      // Overwrites the public `material`, hence the copy that is put back at the end.
      if (!gores.empty()) material = gores[i % gores.size()];
      Quad(lower[i], upper[i], upper[next], lower[next]);
    }
  }
  material = plain;
}

void MeshBuilder::Blob(glm::vec3 radii, int sides, float roughness, unsigned seed) {
  // The engine's raw output is the same everywhere, which its distributions are not.
  std::mt19937 random(seed);
  // 8 sides give 3 rings, at 45, 90 and 135 degrees up from the bottom pole; fewer than 2 are
  // never used.
  const int rings = std::max(2, (sides - 1) / 2);
  const auto count = static_cast<size_t>(sides);
  Outline lower(count, {0, -radii.y, 0});
  for (int ring = 1; ring <= rings + 1; ++ring) {
    Outline upper(count, {0, radii.y, 0});
    if (ring <= rings) {
      const float angle = pi * static_cast<float>(ring) / static_cast<float>(rings + 1);
      // Each ring is turned half a side further than the last, so the triangles interlock.
      upper = Circle(std::sin(angle), -std::cos(angle), sides, 0.5f * static_cast<float>(ring));
      for (glm::vec3& point : upper) {
        // `random() % 201` is 0 to 200, so the factor lies between 1 - roughness and 1 +
        // roughness.
        point *= radii * (1 + roughness * (static_cast<float>(random() % 201) / 100 - 1));
      }
    }
    for (size_t i = 0; i < count; ++i) {
      const size_t next = (i + 1) % count;
      // At either pole a whole row is one point, so one triangle of each pair has no area and is
      // dropped.
      Triangle(lower[i], upper[i], lower[next]);
      Triangle(lower[next], upper[i], upper[next]);
    }
    lower = std::move(upper);
  }
}

void MeshBuilder::Beam(glm::vec3 from, glm::vec3 to, float thickness, int sides) {
  if (from == to) return;
  const glm::vec3 along = glm::normalize(to - from);
  // A beam close to the z axis would make the cross product with z shrink towards 0, so x steps
  // in.
  const glm::vec3 reference = std::abs(along.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
  const glm::vec3 across = glm::normalize(glm::cross(along, reference));
  // Maps the circle's y axis onto the beam and has determinant 1, so the wall still faces
  // outwards.
  const glm::mat3 frame(across, along, glm::cross(across, along));
  Outline lower;
  Outline upper;
  for (const glm::vec3& point : Circle(thickness * 0.65f, 0, sides)) {
    lower.push_back(from + frame * point);
    upper.push_back(to + frame * point);
  }
  Wall(lower, upper);
}

void MeshBuilder::Append(const Mesh& other, glm::vec3 tint) {
  // Under uneven scaling the inverse transpose keeps normals at right angles to their faces, which
  // the plain matrix would not.
  const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
  for (size_t i = 0; i < other.vertices.size(); ++i) {
    // Backwards, every triangle runs the other way round.
    MeshVertex vertex = other.vertices[mirrored ? other.vertices.size() - 1 - i : i];
    vertex.position = transform * glm::vec4(vertex.position, 1);
    vertex.normal = glm::normalize(normals * vertex.normal);
    vertex.colour *= tint;
    Add(vertex);
  }
}

Mesh MeshBuilder::Take() { return std::exchange(mesh, {}); }

glm::mat4 Placement(glm::vec3 position, glm::vec3 angles, glm::vec3 scale) {
  // Each factor lands on the right, so the last one, the scale, reaches a point first.
  glm::mat4 matrix = glm::translate(glm::mat4(1), position);
  matrix = glm::rotate(matrix, glm::radians(angles.y), {0, 1, 0});
  matrix = glm::rotate(matrix, glm::radians(angles.x), {1, 0, 0});
  matrix = glm::rotate(matrix, glm::radians(angles.z), {0, 0, 1});
  return glm::scale(matrix, scale);
}

}  // namespace gridwright
