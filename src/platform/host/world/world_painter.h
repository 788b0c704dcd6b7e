#pragma once

#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "platform/drawing/draw_list.h"
#include "platform/drawing/viewpoint.h"
#include "platform/host/gl/program.h"
#include "platform/host/gl/surfaces.h"
#include "platform/host/world/gpu_mesh.h"
#include "platform/host/world/mesh_program.h"
#include "platform/host/world/ribbons.h"
#include "platform/host/world/still_pictures.h"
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
  // Where the pictures of what stands still are drawn: the framebuffer that the frame is painted
  // into, and the surface of its size that the frame is resolved into.
  struct Scratch {
    gl::SmoothSurface& samples;
    const gl::Surface& resolved;
  };
  // The same for all that a camera sees. With `scratch`, for the camera that shows the world, what
  // stands still is kept in pictures.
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
  // first drawn in full, at each quarter turn, or at the turn of a built mesh. A lasting mesh that
  // is also seen turned by other angles, as a puff of smoke is, has them kept apart for each of a
  // number of ranges of its turn too.
  struct LastingMesh {
    GpuMesh mesh;
    std::optional<Vec3> sight;
    Reach reach;
    bool turnsFreely = false;
  };
  struct BuiltMesh {
    GpuMesh mesh;
    std::optional<Vec3> sight;
    int turns = 0;
    Reach reach;
    int framesUnseen = 0;
  };

  static Reach ReachOf(const Mesh& mesh);
  // Sets up a picture seen from `seenFrom` in the bound framebuffer, cleared to `background`.
  void Begin(const Viewpoint& seenFrom, double seconds, glm::vec4 background);
  BuiltMesh& Built(const DrawList::MeshDraw& draw);
  const GpuMesh& MeshOf(const DrawList::MeshDraw& draw);
  // Where the mesh may be, or with `shadow` also its shadow.
  Bounds BoxOf(const DrawList::MeshDraw& draw, bool shadow);
  // Whether the picture shows any of the mesh, or with `shadow` of its shadow. A view in sight
  // may have parts and shadows that are not.
  bool Sees(const DrawList::MeshDraw& draw, bool shadow) {
    return viewpoint.Sees(BoxOf(draw, shadow));
  }
  // What keeps a picture of its surface, or of its shadow.
  static StillPictures::Caster CasterOf(const DrawList::MeshDraw& draw, bool surface);
  // What keeps a picture of its shadow, or of its surface, and what it covers.
  StillPictures::Cast CastOf(const DrawList::MeshDraw& draw, const Bounds& body);
  StillPictures::Cast SurfaceCastOf(const DrawList::MeshDraw& draw, const Bounds& body);
  // What keeps a picture of a line's dark rim.
  static StillPictures::Cast RimCastOf(const DrawList::LineDraw& line);
  // Whether the wind moves some of it: only the rest goes into a kept picture.
  bool Sways(const DrawList::MeshDraw& draw);
  // Whether the kept pictures show the surface, or what of it stands still, and the shadow of the
  // mesh drawn at `index` of the frame's list.
  struct Kept {
    bool surface = false;
    bool shadow = false;
  };
  Kept KeptOf(std::size_t index) const;
  LastingMesh MakeLasting(const Mesh& mesh, bool turnsFreely) const;
  // What of the mesh the camera may see from the front.
  IndexRange SurfaceOf(const DrawList::MeshDraw& draw, const GpuMesh& mesh);
  const GpuMesh& CastersOf(const DrawList::MeshDraw& draw);
  void Prepare(const MeshProgram& program, const glm::mat4& transform, const Look& look) const;
  enum class Part { Whole, Steady, Swaying };
  void PaintSurface(const DrawList::MeshDraw& draw, Part part);
  void PaintOpaque(const DrawList::MeshDraw& draw, std::size_t index);
  void PaintLines(const DrawList& list, glm::vec3 sight);
  void PaintShadows(const DrawList& list);
  // Draws a kept picture that the frame lacks, if the camera has settled.
  void KeepStill(const DrawList& list, const Viewpoint& seenFrom, LayerMask layers, double seconds,
                 glm::vec4 background, const Scratch& scratch);
  void DrawStill(const DrawList& list, const StillPictures::Cell& cell, glm::ivec2 pixels,
                 double seconds, glm::vec4 background, gl::SmoothSurface& samples);
  // Pixels of the screen from the lower left, short of `to`.
  struct PixelArea {
    glm::ivec2 from;
    glm::ivec2 to;
  };
  // What of the screen these points span, if any.
  std::optional<PixelArea> PixelsOf(std::span<const Vec3> points) const;
  // What of the screen the shadow may shade that is cast by what lies within `body`.
  std::optional<PixelArea> ShadowPixelsOf(const Bounds& body) const;
  PixelArea PixelsOf(const Viewpoint& cell) const;
  Vec2 ClipOf(glm::ivec2 pixel) const;
  void LayStill();
  void MarkStillShadows(std::span<const PixelArea> areas);

  MeshProgram plain{""};
  MeshProgram recoloured{"#define SLOTS\n"};
  MeshProgram shadow{"#define SHADOW\n"};
  struct LayingProgram {
    explicit LayingProgram(std::string_view defines = "") : program("still", defines) {}
    gl::Program program;
    GLint area = program.Uniform("area");
    GLint corner = program.Uniform("corner");
    GLint depthShift = program.Uniform("depthShift");
    GLint colours = program.Uniform("colours");
    GLint depths = program.Uniform("depths");
    gl::VertexArray corners;
  };
  LayingProgram laying;
  LayingProgram marking{"#define MARKS\n"};
  // The corners of the areas that `marking` marks, in clip space.
  gl::Buffer markedCorners;
  StillPictures still;
  std::vector<Kept> keptByDraw;
  // Whether the kept pictures show the rim of the line at that index of the frame's list.
  std::vector<bool> keptRims;
  bool keepsStill = false;
  // The screen's size in pixels.
  glm::ivec2 pixels{0};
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
