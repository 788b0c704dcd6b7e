#include "platform/host/world/ribbons.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/models/mesh_builder.h"

namespace gridwright {
namespace {

constexpr glm::vec3 rimColour{0.15F, 0.2F, 0.33F};
constexpr float rimDepth = 0.15F;

// A flat band that faces whoever looks along `sight`, `depth` behind the points.
void AddRibbon(MeshBuilder& builder, std::span<const glm::vec3> points, float width,
               glm::vec3 sight, float depth) {
  const auto sideAt = [&](std::size_t i) {
    const glm::vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    const glm::vec3 side = glm::cross(sight, along);
    return side * (width / 2 / std::max(glm::length(side), 1e-6f));
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec3 from = points[i] + sight * depth;
    const glm::vec3 to = points[i + 1] + sight * depth;
    builder.Quad(from - sideAt(i), from + sideAt(i), to + sideAt(i + 1), to - sideAt(i + 1));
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
    built.Replace(mesh);
    return built;
  }
  // Wires with current change colour each at its own moment, so in a crowded frame some do.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].colour == colours[i]) continue;
    colours[i] = lines[i].colour;
    const auto [first, end] = bands[i];
    for (std::size_t vertex = first; vertex < end; ++vertex) {
      mesh.vertices[vertex].colour = colours[i];
    }
    built.Repaint(first, std::span(mesh.vertices).subspan(first, end - first));
  }
  return built;
}

void Ribbons::Build(std::span<const DrawList::LineDraw> lines, glm::vec3 sight) {
  colours.clear();
  bands.clear();
  MeshBuilder builder;
  for (const DrawList::LineDraw& line : lines) {
    colours.push_back(line.colour);
    builder.material = {.colour = line.colour, .glow = 1};
    const std::size_t first = builder.VertexCount();
    AddRibbon(builder, line.points, line.width, sight, 0);
    bands.emplace_back(first, builder.VertexCount());
    if (line.rim <= 0) continue;
    builder.material.colour = rimColour;
    AddRibbon(builder, line.points, line.width + 2 * line.rim, sight, rimDepth);
  }
  mesh = builder.Take();
}

}  // namespace gridwright
