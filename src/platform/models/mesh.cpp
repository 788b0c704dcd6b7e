/*
 * Grows bounds point by point; the first sets both corners.
 */
#include "platform/models/mesh.h"

#include <glm/common.hpp>

namespace gridwright {

void MeshBounds::Include(glm::vec3 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

}  // namespace gridwright
