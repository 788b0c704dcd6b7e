#pragma once

#include <glm/vec3.hpp>
#include <span>
#include <utility>
#include <vector>

#include "platform/drawing/draw_list.h"
#include "platform/host/world/gpu_mesh.h"

namespace gridwright {

// The lines of a picture as flat bands that face the camera, with their dark rims. The bands are
// made anew only when the lines' points, widths or rims or the sight change; a line that only
// takes another colour, as a wire with current does, has only its own corners repainted.
class Ribbons {
 public:
  // The mesh for these lines, seen along `sight`: all their bands, and then the rim of each.
  const GpuMesh& For(std::span<const DrawList::LineDraw> lines, glm::vec3 sight);
  const IndexRange& Bands() const { return bandCorners; }
  // Of the lines that For was last given; empty for one without a rim.
  const IndexRange& RimOf(std::size_t line) const { return rimCorners[line]; }

  static bool HasRim(const DrawList::LineDraw& line) {
    return line.rim > 0 && !line.points.empty();
  }
  // Where a line's rim is, as the camera sees it: a rim stands still while its line only changes
  // colour, and so can be kept in a picture.
  static Bounds RimBounds(const DrawList::LineDraw& line);
  // The rims alone of these lines, as For draws them.
  static void AddRims(std::span<const DrawList::LineDraw> lines, glm::vec3 sight,
                      std::vector<MeshVertex>& vertices, std::vector<GLuint>& corners);

 private:
  void Build(std::span<const DrawList::LineDraw> lines, glm::vec3 sight);

  std::vector<float> shape;  // The sight, then each line's width, rim and points.
  std::vector<glm::vec3> colours;
  std::vector<std::pair<std::size_t, std::size_t>> bands;  // The vertices in each line's colour.
  // Neighbouring segments of a band share their corners, which saves a software renderer two
  // thirds of the work on them.
  std::vector<MeshVertex> vertices;
  std::vector<GLuint> corners;
  IndexRange bandCorners;
  std::vector<IndexRange> rimCorners;
  GpuMesh built;
};

}  // namespace gridwright
