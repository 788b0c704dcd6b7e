#include "platform/host/world/ribbons.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "platform/drawing/line_view.h"

namespace gridwright {
namespace {

constexpr glm::vec3 rimColour{0.15F, 0.2F, 0.33F};
constexpr float rimDepth = 0.15F;

// A flat band that faces whoever looks along `sight`, `depth` behind the points, in one colour
// that the light does not change.
void AddRibbon(std::vector<MeshVertex>& vertices, std::vector<GLuint>& corners,
               std::span<const glm::vec3> points, float width, glm::vec3 sight, float depth,
               glm::vec3 colour) {
  const auto first = static_cast<GLuint>(vertices.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    glm::vec3 side = glm::cross(sight, along);
    side *= width / 2 / std::max(glm::length(side), 1e-6f);
    const glm::vec3 middle = points[i] + sight * depth;
    for (const glm::vec3 corner : {middle - side, middle + side}) {
      vertices.push_back({.position = corner, .normal = -sight, .colour = colour, .glow = 1});
    }
  }
  // Each segment is a quad from its left corner round, as two triangles; those that have no area
  // would draw nothing.
  const auto addTriangle = [&](std::array<GLuint, 3> triangle) {
    const glm::vec3 a = vertices[triangle[0]].position;
    const glm::vec3 normal =
        glm::cross(vertices[triangle[1]].position - a, vertices[triangle[2]].position - a);
    if (glm::length(normal) >= 1e-6f)
      corners.insert(corners.end(), triangle.begin(), triangle.end());
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const auto left = static_cast<GLuint>(first + 2 * i);
    const GLuint right = left + 1;
    const GLuint nextLeft = left + 2;
    const GLuint nextRight = left + 3;
    addTriangle({left, right, nextRight});
    addTriangle({left, nextRight, nextLeft});
  }
}

std::vector<float> ShapeOf(std::span<const DrawList::LineDraw> lines, glm::vec3 sight) {
  std::vector<float> shape{sight.x, sight.y, sight.z};
  for (const DrawList::LineDraw& line : lines) {
    shape.insert(shape.end(), {line.width, line.rim, static_cast<float>(line.points.size())});
    for (const glm::vec3 point : line.points)
      shape.insert(shape.end(), {point.x, point.y, point.z});
  }
  return shape;
}

}  // namespace

const GpuMesh& Ribbons::For(std::span<const DrawList::LineDraw> lines, glm::vec3 sight) {
  if (std::vector<float> newShape = ShapeOf(lines, sight); newShape != shape) {
    shape = std::move(newShape);
    Build(lines, sight);
    built.Replace(vertices, corners);
    return built;
  }
  // Wires with current change colour each at its own moment, so in a crowded frame some do.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].colour == colours[i]) continue;
    colours[i] = lines[i].colour;
    const auto [first, end] = bands[i];
    for (std::size_t vertex = first; vertex < end; ++vertex) {
      vertices[vertex].colour = colours[i];
    }
    built.Repaint(first, std::span(vertices).subspan(first, end - first));
  }
  return built;
}

// As far as the line's view reaches, which is what finds it in sight: a rim that reached further
// would seem to have gone from the pictures while still in sight. Seen along the sight, the rim
// reaches no further than that.
Bounds Ribbons::RimBounds(const DrawList::LineDraw& line) {
  return LineBounds(line.points, line.width, line.rim);
}

void Ribbons::AddRims(std::span<const DrawList::LineDraw> lines, glm::vec3 sight,
                      std::vector<MeshVertex>& vertices, std::vector<GLuint>& corners) {
  for (const DrawList::LineDraw& line : lines) {
    if (!HasRim(line)) continue;
    AddRibbon(vertices, corners, line.points, line.width + 2 * line.rim, sight, rimDepth,
              rimColour);
  }
}

void Ribbons::Build(std::span<const DrawList::LineDraw> lines, glm::vec3 sight) {
  colours.clear();
  bands.clear();
  vertices.clear();
  corners.clear();
  for (const DrawList::LineDraw& line : lines) {
    colours.push_back(line.colour);
    const std::size_t first = vertices.size();
    AddRibbon(vertices, corners, line.points, line.width, sight, 0, line.colour);
    bands.emplace_back(first, vertices.size());
  }
  bandCorners = {0, corners.size(), corners.size()};
  rimCorners.clear();
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const std::size_t first = corners.size();
    AddRims(lines.subspan(line, 1), sight, vertices, corners);
    rimCorners.push_back({first, corners.size() - first, corners.size() - first});
  }
}

}  // namespace gridwright
