#pragma once

#include "platform/core/maths.h"
#include "platform/models/mesh.h"

namespace gridwright {

// The few triangles of a mesh that give it its whole shadow: those that face the sun, without the
// ones whose shadow lies within that of larger ones. `ray` is the sun's, for each unit it falls, as
// the mesh sees it. Only the positions and the sway of the vertices are kept.
Mesh ShadowCasters(const Mesh& mesh, Vec3 ray);

}  // namespace gridwright
