#pragma once

#include <cstddef>
#include <span>

#include "platform/models/mesh.h"

namespace gridwright {

// The vertices that one shape added to a mesh.
struct ShapeRange {
  std::size_t first = 0;
  std::size_t end = 0;
  bool isClosed = false;  // Its skin has no hole.
};

// Removes the triangles that lie wholly inside another shape of the mesh that is closed, convex and
// still, such as a box or a cylinder, whose skin hides them from every side. A face that lies on
// such a shape's skin and looks the same way stays: which of the two shows is the depth buffer's
// choice, and it should stay so.
void DropBuriedFaces(Mesh& mesh, std::span<const ShapeRange> shapes);

}  // namespace gridwright
