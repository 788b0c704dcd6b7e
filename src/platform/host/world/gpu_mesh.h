#pragma once

#include <cstddef>

#include "platform/host/gl/objects.h"
#include "platform/models/mesh.h"

namespace gridwright {

// Coarse leaves out the small triangles, for a picture in which they would not fill a pixel.
enum class Detail { Full, Coarse };

// Some of a mesh's triangles, the large ones first.
struct IndexRange {
  std::size_t first = 0;
  std::size_t coarseCount = 0;
  std::size_t fullCount = 0;

  std::size_t Count(Detail detail) const {
    return detail == Detail::Full ? fullCount : coarseCount;
  }
};

// A mesh in the form that content/shaders/mesh.vert reads.
class GpuMesh {
 public:
  explicit GpuMesh(const Mesh& mesh = {});

  // For a mesh that is drawn only once, and so not worth welding or sorting.
  void Replace(const Mesh& mesh);
  void Draw(const IndexRange& range, Detail detail) const;

  const IndexRange& Surface() const { return surface; }
  // The triangles that are high enough to cast a shadow.
  const IndexRange& Casters() const { return casters; }

 private:
  gl::VertexArray layout;
  gl::Buffer vertices;
  gl::Buffer indices;
  IndexRange surface;
  IndexRange casters;
};

}  // namespace gridwright
