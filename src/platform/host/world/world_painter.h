#pragma once

#include <map>
#include <unordered_map>
#include <utility>

#include "platform/drawing/draw_list.h"
#include "platform/drawing/viewpoint.h"
#include "platform/host/world/gpu_mesh.h"
#include "platform/host/world/mesh_program.h"

namespace gridwright {

class Camera;

// Draws meshes and lines with their shadows.
class WorldPainter {
 public:
  // Clears the bound framebuffer, which needs depth and stencil, and draws into it. `seconds` is
  // the clock that the wind blows by.
  void Paint(const DrawList& list, const Viewpoint& viewpoint, glm::vec4 background, double seconds,
             Detail wanted = Detail::Full);
  // The same for all that a camera sees.
  void Paint(const Camera& camera, const Viewpoint& viewpoint);
  // Once a frame: frees the meshes of recipes that no view holds, or that have long gone unseen.
  void Sweep();

 private:
  struct BuiltMesh {
    GpuMesh mesh;
    int framesUnseen = 0;
  };

  const GpuMesh& MeshOf(const DrawList::MeshDraw& draw);
  const GpuMesh& CastersOf(const DrawList::MeshDraw& draw);
  void Prepare(const MeshProgram& program, const glm::mat4& transform, const Look& look) const;
  void PaintSurface(const DrawList::MeshDraw& draw);
  void PaintLines(const DrawList& list, glm::vec3 sight);
  void PaintShadows(const DrawList& list);

  MeshProgram plain{""};
  MeshProgram recoloured{"#define SLOTS\n"};
  MeshProgram shadow{"#define SHADOW\n"};
  std::unordered_map<const Mesh*, GpuMesh> lastingMeshes;
  std::unordered_map<MeshRecipe, BuiltMesh> builtMeshes;
  // By mesh and by the quarter turns at which it stands.
  std::map<std::pair<const Mesh*, int>, GpuMesh> lastingCasters;
  GpuMesh ribbons;
  Detail detail = Detail::Full;
  bool isUpsideDown = false;
};

}  // namespace gridwright
