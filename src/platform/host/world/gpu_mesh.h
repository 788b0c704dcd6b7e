#pragma once

#include <cstddef>
#include <glm/mat3x3.hpp>
#include <span>
#include <vector>

#include "platform/core/maths.h"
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

// A turn about the y axis by so many quarters, the way that a building is turned on its block.
glm::mat3 QuarterTurn(int turns);

// A way of looking at a mesh, along a unit direction in its own space, and how far the look may
// turn from that, in radians, and still see the same triangles from the front.
struct Sight {
  Vec3 along;
  float spread = 0;
};

// A mesh in the form that content/shaders/mesh.vert reads.
class GpuMesh {
 public:
  // For each of `sights` it also keeps apart the triangles that someone looking that way may see
  // from the front: the others a camera would cull anyway, but only after a software renderer has
  // spent work on their corners.
  //
  // Its shadow is cast by its triangles that are high enough, or by `shadowCasters`, which must be
  // made of its own corners (see ShadowCasters).
  explicit GpuMesh(const Mesh& mesh = {}, std::span<const Sight> sights = {},
                   const Mesh* shadowCasters = nullptr);

  // For a mesh that is made anew too often to be worth welding or sorting: its vertices, and the
  // corners of its triangles, three indices into them each.
  void Replace(std::span<const MeshVertex> vertices, std::span<const GLuint> corners);
  // Gives the vertices from `first` on of those that Replace gave, these new ones.
  void Repaint(std::size_t first, std::span<const MeshVertex> changed);
  void Draw(const IndexRange& range, Detail detail) const;

  const IndexRange& Surface() const { return surface; }
  // The triangles that face the camera along the `sight` of that index.
  const IndexRange& Facing(std::size_t sight) const { return facing[sight]; }
  // The triangles that cast its shadow.
  const IndexRange& Casters() const { return casters; }
  // Its triangles that the wind does not move, and those that it does, if any.
  const IndexRange& Steady() const { return steady; }
  const IndexRange& Swaying() const { return swaying; }

 private:
  gl::VertexArray layout;
  gl::Buffer vertices;
  gl::Buffer indices;
  IndexRange surface;
  IndexRange casters;
  IndexRange steady;
  IndexRange swaying;
  std::vector<IndexRange> facing;
  gl::IndexSize indexSize = gl::IndexSize::Long;
};

}  // namespace gridwright
