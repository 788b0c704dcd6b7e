#pragma once

#include <cstddef>

#include "platform/host/gl/objects.h"
#include "platform/models/mesh.h"

namespace gridwright {

// A mesh in the form that content/shaders/mesh.vert reads.
class GpuMesh {
 public:
  explicit GpuMesh(const Mesh& mesh = {});

  void Replace(const Mesh& mesh);
  void Draw() const;
  // Draws only the triangles that are high enough to cast a shadow.
  void DrawCasters() const;

 private:
  gl::VertexArray layout;
  gl::Buffer vertices;
  gl::Buffer indices;
  std::size_t surfaceCount = 0;
  std::size_t casterCount = 0;  // Their indices follow the surface's.
};

}  // namespace gridwright
