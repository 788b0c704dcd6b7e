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
  // The mesh for these lines, seen along `sight`.
  const GpuMesh& For(std::span<const DrawList::LineDraw> lines, glm::vec3 sight);

 private:
  void Build(std::span<const DrawList::LineDraw> lines, glm::vec3 sight);

  std::vector<float> shape;  // The sight, then each line's width, rim and points.
  std::vector<glm::vec3> colours;
  std::vector<std::pair<std::size_t, std::size_t>> bands;  // The vertices in each line's colour.
  // Neighbouring segments of a band share their corners, which saves a software renderer two
  // thirds of the work on them.
  std::vector<MeshVertex> vertices;
  std::vector<GLuint> corners;
  GpuMesh built;
};

}  // namespace gridwright
