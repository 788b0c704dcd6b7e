#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/drawing/draw_list.h"
#include "platform/drawing/viewpoint.h"
#include "platform/host/gl/surfaces.h"
#include "platform/host/world/gpu_mesh.h"
#include "platform/host/world/ground_shadows.h"
#include "platform/host/world/mesh_program.h"
#include "platform/host/world/ribbons.h"
#include "platform/scene/layer.h"

namespace gridwright {

class Camera;

// Draws meshes and lines with their shadows.
class WorldPainter {
 public:
  // Clears the bound framebuffer, which needs depth and stencil, and draws into it. `seconds` is
  // the clock that the wind blows by.
  void Paint(const DrawList& list, const Viewpoint& viewpoint, glm::vec4 background, double seconds,
             Detail wanted = Detail::Full);
  // Where the pictures of shadows that are kept are drawn: the framebuffer that the frame is
  // painted into, and a surface of its size to resolve them into.
  struct Scratch {
    gl::SmoothSurface& samples;
    const gl::Surface& resolved;
  };
  // The same for all that a camera sees. With `scratch`, for the camera that shows the world, the
  // shadows of what stands still are kept.
  void Paint(const Camera& camera, const Viewpoint& viewpoint, const Scratch* scratch = nullptr);
  // Once a frame: frees the meshes of recipes that no view holds, or that have long gone unseen.
  void Sweep();

 private:
  // Where a mesh's corners may be: within its bounds, give or take how far the wind carries them.
  struct Reach {
    Bounds bounds;
    float sway = 0;
  };
  // Its triangles that face the camera are kept apart for the sight of the picture in which it was
  // first drawn in full, at each quarter turn, or at the turn of a built mesh.
  struct LastingMesh {
    GpuMesh mesh;
    std::optional<Vec3> sight;
    Reach reach;
  };
  struct BuiltMesh {
    GpuMesh mesh;
    std::optional<Vec3> sight;
    int turns = 0;
    Reach reach;
    int framesUnseen = 0;
  };

  static Reach ReachOf(const Mesh& mesh);
  BuiltMesh& Built(const DrawList::MeshDraw& draw);
  const GpuMesh& MeshOf(const DrawList::MeshDraw& draw);
  // Where the mesh may be, or with `shadow` also its shadow.
  Bounds BoxOf(const DrawList::MeshDraw& draw, bool shadow);
  // Whether the picture shows any of the mesh, or with `shadow` of its shadow. A view in sight
  // may have parts and shadows that are not.
  bool Sees(const DrawList::MeshDraw& draw, bool shadow) {
    return viewpoint.Sees(BoxOf(draw, shadow));
  }
  GroundShadows::Cast CastOf(const DrawList::MeshDraw& draw);
  // What of the mesh the camera may see from the front.
  const IndexRange& SurfaceOf(const DrawList::MeshDraw& draw, const GpuMesh& mesh);
  const GpuMesh& CastersOf(const DrawList::MeshDraw& draw);
  void Prepare(const MeshProgram& program, const glm::mat4& transform, const Look& look) const;
  void PaintSurface(const DrawList::MeshDraw& draw);
  void PaintLines(const DrawList& list, glm::vec3 sight);
  void PaintShadows(const DrawList& list);
  // Draws again the kept pictures of shadows that the frame finds out of date.
  void KeepShadows(const DrawList& list, const Viewpoint& seenFrom, LayerMask layers,
                   double seconds, const Scratch& scratch);
  void PaintKeptShadows();

  MeshProgram plain{""};
  MeshProgram recoloured{"#define SLOTS\n"};
  MeshProgram shadow{"#define SHADOW\n"};
  MeshProgram coverage{"#define SHADOW\n#define COVERAGE\n"};
  MeshProgram kept{"#define SHADOW\n#define KEPT\n"};
  GroundShadows ground;
  GpuMesh groundUnderKept;
  bool keepsShadows = false;
  std::unordered_map<const Mesh*, LastingMesh> lastingMeshes;
  std::unordered_map<MeshRecipe, BuiltMesh> builtMeshes;
  // By mesh and by the quarter turns at which it stands.
  std::map<std::pair<const Mesh*, int>, GpuMesh> lastingCasters;
  Ribbons ribbons;
  // That of the picture being painted.
  Viewpoint viewpoint{Vec3(0), Quat(1, 0, 0, 0), Vec2(1)};
  Detail detail = Detail::Full;
  Vec3 sight{0};
  // That of the latest picture in full detail, which a new mesh is made ready for.
  std::optional<Vec3> facingSight;
  bool isUpsideDown = false;
};

}  // namespace gridwright
