#include "platform/host/world/world_painter.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <optional>
#include <ranges>
#include <unordered_set>

#include "platform/core/clock.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/shadow_casters.h"
#include "platform/drawing/sun.h"
#include "platform/drawing/view_index.h"

namespace gridwright {
namespace {

// Keeping all the land that was ever seen would take some 50 MB.
constexpr int framesKeptUnseen = 600;
// Below this many pixels to a unit, as on the corner map, small things cannot be made out.
constexpr float coarseScale = 3;

bool IsTranslucent(const Look& look) { return look.tint.a < 1; }

bool CastsShadow(const DrawList::MeshDraw& draw) {
  return draw.look->shadow == Shadow::Cast && !IsTranslucent(*draw.look);
}

bool RecoloursSlots(const Look& look) {
  return std::ranges::any_of(look.slots, [](const SlotLook& slot) {
    return slot.material || slot.tint != glm::vec3(1) || slot.desaturation != 0;
  });
}

bool Mirrors(const glm::mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

// Nothing unless the mesh stands upright at its own size, square to the grid.
std::optional<int> QuarterTurnsOf(const glm::mat4& transform) {
  const auto isNear = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3F; };
  for (int turns = 0; turns < 4; ++turns) {
    const glm::mat3 turn = QuarterTurn(turns);
    if (isNear(transform[0], turn[0]) && isNear(transform[1], turn[1]) &&
        isNear(transform[2], turn[2])) {
      return turns;
    }
  }
  return std::nullopt;
}

// The same, for a mesh that also stands on the ground.
std::optional<int> GroundTurnsOf(const glm::mat4& transform) {
  if (std::abs(transform[3].y) > 1e-3F) return std::nullopt;
  return QuarterTurnsOf(transform);
}

}  // namespace

WorldPainter::Reach WorldPainter::ReachOf(const Mesh& mesh) {
  Reach reach{{mesh.bounds.min, mesh.bounds.max}};
  for (const MeshVertex& vertex : mesh.vertices)
    reach.sway = std::max(reach.sway, std::abs(vertex.sway));
  return reach;
}

void WorldPainter::Paint(const DrawList& list, const Viewpoint& seenFrom, glm::vec4 background,
                         double seconds, Detail wanted) {
  viewpoint = seenFrom;
  detail = wanted;
  sight = viewpoint.forward;
  if (detail == Detail::Full) facingSight = sight;
  for (MeshProgram* program : {&plain, &recoloured, &shadow, &kept}) {
    program->Begin(viewpoint, seconds);
  }
  isUpsideDown = Mirrors(viewpoint.WorldToClip());
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  // After each flush a software renderer fills what it has, while this thread sets up the rest.
  for (std::size_t drawn = 0; const DrawList::MeshDraw& draw : list.meshes) {
    if (!IsTranslucent(*draw.look)) PaintSurface(draw);
    if (++drawn == list.meshes.size() / 3) glFlush();
  }
  PaintLines(list, viewpoint.forward);
  glFlush();

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  PaintShadows(list);
  for (const DrawList::MeshDraw& draw : list.meshes | std::views::reverse) {
    if (IsTranslucent(*draw.look)) PaintSurface(draw);
  }

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

void WorldPainter::Paint(const Camera& camera, const Viewpoint& seenFrom, const Scratch* scratch) {
  DrawList list;
  for (const View* view : ViewIndex::Get().InSight(seenFrom, camera.layers)) view->Draw(list);
  const Colour sky = camera.background;
  const float scale = camera.PixelSize().y / (2 * camera.size);
  const Detail wanted = scale < coarseScale ? Detail::Coarse : Detail::Full;
  const double seconds = Clock::Get().Now();
  // The kept pictures lie on the ground, which a camera that looks along it hardly sees.
  keepsShadows = scratch != nullptr && wanted == Detail::Full && seenFrom.forward.y < -0.1F;
  // On whole pixels of theirs, the kept pictures show the shadows as sharp as drawn ones.
  const Viewpoint shown =
      keepsShadows ? GroundShadows::OnPixels(seenFrom, scratch->resolved.Size()) : seenFrom;
  if (keepsShadows) KeepShadows(list, shown, camera.layers, seconds, *scratch);
  Paint(list, shown, Vec4(sky.r, sky.g, sky.b, 1) * sky.a, seconds, wanted);
  keepsShadows = false;
}

void WorldPainter::Sweep() {
  for (auto& [recipe, built] : builtMeshes) ++built.framesUnseen;
  std::erase_if(builtMeshes, [](const auto& entry) {
    return entry.first.use_count() == 1 || entry.second.framesUnseen > framesKeptUnseen;
  });
}

// A built mesh that casts a shadow gets its casters at once, while the mesh is at hand.
WorldPainter::BuiltMesh& WorldPainter::Built(const DrawList::MeshDraw& draw) {
  auto found = builtMeshes.find(draw.recipe);
  if (found == builtMeshes.end()) {
    const Mesh mesh = (*draw.recipe)();
    const std::optional<int> turns = QuarterTurnsOf(draw.transform);
    std::vector<Vec3> sights;
    if (turns && facingSight) sights.push_back(glm::transpose(QuarterTurn(*turns)) * *facingSight);
    std::optional<Mesh> casters;
    if (draw.look->shadow == Shadow::Cast) {
      casters = ShadowCasters(mesh, glm::inverse(glm::mat3(draw.transform)) * sunRay);
    }
    found =
        builtMeshes
            .emplace(draw.recipe, BuiltMesh{GpuMesh(mesh, sights, casters ? &*casters : nullptr),
                                            sights.empty() ? std::nullopt : facingSight,
                                            turns.value_or(0), ReachOf(mesh)})
            .first;
  }
  found->second.framesUnseen = 0;
  return found->second;
}

const GpuMesh& WorldPainter::MeshOf(const DrawList::MeshDraw& draw) {
  if (!draw.mesh) return Built(draw).mesh;
  auto found = lastingMeshes.find(draw.mesh);
  if (found == lastingMeshes.end()) {
    std::vector<Vec3> sights;
    for (int turns = 0; facingSight && turns < 4; ++turns) {
      sights.push_back(glm::transpose(QuarterTurn(turns)) * *facingSight);
    }
    found =
        lastingMeshes
            .try_emplace(draw.mesh, GpuMesh(*draw.mesh, sights), facingSight, ReachOf(*draw.mesh))
            .first;
  }
  return found->second.mesh;
}

Bounds WorldPainter::BoxOf(const DrawList::MeshDraw& draw, bool shadow) {
  MeshOf(draw);
  const Reach& reach =
      draw.mesh ? lastingMeshes.at(draw.mesh).reach : builtMeshes.at(draw.recipe).reach;
  Bounds box = Transformed(reach.bounds, draw.transform);
  // A gust carries a corner up to an eighth further than its sway.
  const float blown = reach.sway * draw.look->sway.strength * 1.125F;
  box = {box.min - blown, box.max + blown};
  return shadow ? WithShadow(box) : box;
}

GroundShadows::Cast WorldPainter::CastOf(const DrawList::MeshDraw& draw) {
  const void* mesh = draw.mesh ? static_cast<const void*>(draw.mesh) : draw.recipe.get();
  return {{mesh, draw.transform}, BoxOf(draw, false), BoxOf(draw, true), draw.recipe};
}

const IndexRange& WorldPainter::SurfaceOf(const DrawList::MeshDraw& draw, const GpuMesh& mesh) {
  const std::optional<int> turns = QuarterTurnsOf(draw.transform);
  if (!turns) return mesh.Surface();
  if (draw.mesh) {
    const LastingMesh& lasting = lastingMeshes.at(draw.mesh);
    return lasting.sight == sight ? mesh.Facing(static_cast<std::size_t>(*turns)) : mesh.Surface();
  }
  const BuiltMesh& built = builtMeshes.at(draw.recipe);
  return built.sight == sight && built.turns == *turns ? mesh.Facing(0) : mesh.Surface();
}

const GpuMesh& WorldPainter::CastersOf(const DrawList::MeshDraw& draw) {
  if (!draw.mesh || detail == Detail::Coarse) return MeshOf(draw);
  const auto turns = GroundTurnsOf(draw.transform);
  if (!turns) return MeshOf(draw);
  const std::pair key(draw.mesh, *turns);
  if (const auto known = lastingCasters.find(key); known != lastingCasters.end()) {
    return known->second;
  }
  const Vec3 ray = glm::transpose(glm::mat3(draw.transform)) * sunRay;
  return lastingCasters.try_emplace(key, ShadowCasters(*draw.mesh, ray)).first->second;
}

void WorldPainter::Prepare(const MeshProgram& program, const glm::mat4& transform,
                           const Look& look) const {
  program.Use(transform, look);
  glFrontFace(Mirrors(transform) == isUpsideDown ? GL_CW : GL_CCW);
}

void WorldPainter::PaintSurface(const DrawList::MeshDraw& draw) {
  const GpuMesh& mesh = MeshOf(draw);
  const IndexRange& range = SurfaceOf(draw, mesh);
  if (range.Count(detail) == 0 || !Sees(draw, false)) return;
  Prepare(RecoloursSlots(*draw.look) ? recoloured : plain, draw.transform, *draw.look);
  mesh.Draw(range, detail);
}

void WorldPainter::PaintLines(const DrawList& list, glm::vec3 sight) {
  if (list.lines.empty() || detail == Detail::Coarse) return;
  const GpuMesh& mesh = ribbons.For(list.lines, sight);
  Prepare(plain, glm::mat4(1), Look());
  mesh.Draw(mesh.Surface(), detail);
}

void WorldPainter::PaintShadows(const DrawList& list) {
  // The stencil lets each pixel be shaded once, however many shadows cross it.
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  for (const DrawList::MeshDraw& draw : list.meshes) {
    if (!CastsShadow(draw) || (keepsShadows && ground.Holds(CastOf(draw)))) continue;
    const GpuMesh& mesh = CastersOf(draw);
    if (mesh.Casters().Count(detail) == 0 || !Sees(draw, true)) continue;
    Prepare(shadow, draw.transform, *draw.look);
    mesh.Draw(mesh.Casters(), detail);
  }
  // Under the shadows of what moves, which already shade their pixels.
  if (keepsShadows) PaintKeptShadows();
  glDisable(GL_STENCIL_TEST);
}

void WorldPainter::KeepShadows(const DrawList& list, const Viewpoint& seenFrom, LayerMask layers,
                               double seconds, const Scratch& scratch) {
  detail = Detail::Full;
  // Level ground casts no shadow, and a picture would never be seen to hold it.
  const auto casts = [this](const DrawList::MeshDraw& draw) {
    return CastsShadow(draw) && CastersOf(draw).Casters().Count(detail) > 0;
  };
  std::vector<GroundShadows::Cast> inSight;
  for (const DrawList::MeshDraw& draw : list.meshes) {
    if (casts(draw)) inSight.push_back(CastOf(draw));
  }
  const glm::ivec2 size = scratch.resolved.Size();
  for (const GroundShadows::Cell& cell : ground.Begin(seenFrom, inSight)) {
    DrawList cellList;
    for (const View* view : ViewIndex::Get().InSight(cell.viewpoint, layers)) view->Draw(cellList);
    viewpoint = cell.viewpoint;
    sight = viewpoint.forward;
    isUpsideDown = Mirrors(viewpoint.WorldToClip());
    coverage.Begin(viewpoint, seconds);
    scratch.samples.Bind(size);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_CULL_FACE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // What is in sight goes in too, as the index may file a view by less than its parts reach.
    cellList.meshes.insert(cellList.meshes.end(), list.meshes.begin(), list.meshes.end());
    std::vector<GroundShadows::Cast> held;
    std::unordered_set<GroundShadows::Caster, GroundShadows::CasterHash> drawn;
    for (const DrawList::MeshDraw& draw : cellList.meshes) {
      // What has not been in sight is not made ready for its shadow alone: once it comes into
      // sight, it is drawn in again.
      const bool isReady =
          draw.mesh ? lastingMeshes.contains(draw.mesh) : builtMeshes.contains(draw.recipe);
      if (!isReady) continue;
      if (!casts(draw)) continue;
      const GroundShadows::Cast cast = CastOf(draw);
      if (ground.Moves(cast.caster) || !viewpoint.Sees(cast.shadow)) continue;
      if (!drawn.insert(cast.caster).second) continue;
      const GpuMesh& mesh = CastersOf(draw);
      // Leaves sway, their shadows on the ground hardly.
      Look still = *draw.look;
      still.sway.strength = 0;
      Prepare(coverage, draw.transform, still);
      mesh.Draw(mesh.Casters(), detail);
      held.push_back(cast);
    }
    scratch.samples.ResolveInto(scratch.resolved);
    gl::Texture2D picture(size.x, size.y, nullptr, GL_RED);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scratch.resolved.FramebufferId());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
    ground.Keep(cell, std::move(picture), held);
  }
  scratch.samples.Bind(size);
}

// The kept pictures lie on the ground, where the shadows that they hold would be drawn.
void WorldPainter::PaintKeptShadows() {
  glDisable(GL_CULL_FACE);
  for (const GroundShadows::Shown& shown : ground.InSight()) {
    const Viewpoint& cell = shown.viewpoint;
    std::array<Vec3, 4> corners;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
      const Vec2 side{corner == 1 || corner == 2 ? 1 : -1, corner < 2 ? -1 : 1};
      const Vec3 point = cell.position + cell.right * side.x * cell.halfSize.x +
                         cell.up * side.y * cell.halfSize.y;
      corners[corner] = point - cell.forward * (point.y / cell.forward.y);
    }
    Mesh ground;
    for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
      ground.vertices.push_back({.position = corners[corner]});
    }
    groundUnderKept.Replace(ground);
    kept.UseKept(cell);
    glBindTexture(GL_TEXTURE_2D, shown.coverage);
    groundUnderKept.Draw(groundUnderKept.Surface(), Detail::Full);
  }
  glEnable(GL_CULL_FACE);
}

}  // namespace gridwright
