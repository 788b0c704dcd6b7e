#include "platform/host/world/world_painter.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <optional>
#include <ranges>

#include "platform/core/clock.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/shadow_casters.h"
#include "platform/drawing/sun.h"
#include "platform/drawing/view_index.h"
#include "platform/models/mesh_builder.h"

namespace gridwright {
namespace {

// Keeping all the land that was ever seen would take some 50 MB.
constexpr int framesKeptUnseen = 600;
// Below this many pixels to a unit, as on the corner map, small things cannot be made out.
constexpr float coarseScale = 3;

bool IsTranslucent(const Look& look) { return look.tint.a < 1; }

bool RecoloursSlots(const Look& look) {
  return std::ranges::any_of(look.slots, [](const SlotLook& slot) {
    return slot.material || slot.tint != glm::vec3(1) || slot.desaturation != 0;
  });
}

// A flat band that faces whoever looks along `sight`, `depth` behind the points.
void AddRibbon(MeshBuilder& builder, std::span<const glm::vec3> points, float width,
               glm::vec3 sight, float depth) {
  const auto sideAt = [&](std::size_t i) {
    const glm::vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    const glm::vec3 side = glm::cross(sight, along);
    return side * (width / 2 / std::max(glm::length(side), 1e-6f));
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const glm::vec3 from = points[i] + sight * depth;
    const glm::vec3 to = points[i + 1] + sight * depth;
    builder.Quad(from - sideAt(i), from + sideAt(i), to + sideAt(i + 1), to - sideAt(i + 1));
  }
}

Mesh Ribbons(std::span<const DrawList::LineDraw> lines, glm::vec3 sight) {
  constexpr glm::vec3 rimColour{0.15F, 0.2F, 0.33F};
  constexpr float rimDepth = 0.15F;
  MeshBuilder builder;
  for (const DrawList::LineDraw& line : lines) {
    builder.material = {.colour = line.colour, .glow = 1};
    AddRibbon(builder, line.points, line.width, sight, 0);
    if (line.rim <= 0) continue;
    builder.material.colour = rimColour;
    AddRibbon(builder, line.points, line.width + 2 * line.rim, sight, rimDepth);
  }
  return builder.Take();
}

bool Mirrors(const glm::mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

// Nothing unless the mesh stands on the ground at its own size, square to the grid.
std::optional<int> QuarterTurnsOf(const glm::mat4& transform) {
  const auto isNear = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3F; };
  if (std::abs(transform[3].y) > 1e-3F || !isNear(transform[1], worldUp)) return std::nullopt;
  Vec3 right = worldRight;
  for (int turns = 0; turns < 4; ++turns) {
    const Vec3 forward = glm::cross(right, worldUp);
    if (isNear(transform[0], right) && isNear(transform[2], forward)) return turns;
    right = forward;
  }
  return std::nullopt;
}

}  // namespace

void WorldPainter::Paint(const DrawList& list, const Viewpoint& viewpoint, glm::vec4 background,
                         double seconds, Detail wanted) {
  detail = wanted;
  for (MeshProgram* program : {&plain, &recoloured, &shadow}) program->Begin(viewpoint, seconds);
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

void WorldPainter::Paint(const Camera& camera, const Viewpoint& viewpoint) {
  DrawList list;
  for (const View* view : ViewIndex::Get().InSight(viewpoint, camera.layers)) view->Draw(list);
  const Colour sky = camera.background;
  const float scale = camera.PixelSize().y / (2 * camera.size);
  Paint(list, viewpoint, Vec4(sky.r, sky.g, sky.b, 1) * sky.a, Clock::Get().Now(),
        scale < coarseScale ? Detail::Coarse : Detail::Full);
}

void WorldPainter::Sweep() {
  for (auto& [recipe, built] : builtMeshes) ++built.framesUnseen;
  std::erase_if(builtMeshes, [](const auto& entry) {
    return entry.first.use_count() == 1 || entry.second.framesUnseen > framesKeptUnseen;
  });
}

const GpuMesh& WorldPainter::MeshOf(const DrawList::MeshDraw& draw) {
  if (draw.mesh) return lastingMeshes.try_emplace(draw.mesh, *draw.mesh).first->second;
  auto found = builtMeshes.find(draw.recipe);
  if (found == builtMeshes.end()) {
    found = builtMeshes.emplace(draw.recipe, BuiltMesh{GpuMesh((*draw.recipe)())}).first;
  }
  found->second.framesUnseen = 0;
  return found->second.mesh;
}

const GpuMesh& WorldPainter::CastersOf(const DrawList::MeshDraw& draw) {
  const auto turns = draw.mesh ? QuarterTurnsOf(draw.transform) : std::nullopt;
  if (!turns || detail == Detail::Coarse) return MeshOf(draw);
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
  if (mesh.Surface().Count(detail) == 0) return;
  Prepare(RecoloursSlots(*draw.look) ? recoloured : plain, draw.transform, *draw.look);
  mesh.Draw(mesh.Surface(), detail);
}

void WorldPainter::PaintLines(const DrawList& list, glm::vec3 sight) {
  if (list.lines.empty() || detail == Detail::Coarse) return;
  ribbons.Replace(Ribbons(list.lines, sight));
  Prepare(plain, glm::mat4(1), Look());
  ribbons.Draw(ribbons.Surface(), detail);
}

void WorldPainter::PaintShadows(const DrawList& list) {
  // The stencil lets each pixel be shaded once, however many shadows cross it.
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  for (const DrawList::MeshDraw& draw : list.meshes) {
    if (draw.look->shadow == Shadow::None || IsTranslucent(*draw.look)) continue;
    const GpuMesh& mesh = CastersOf(draw);
    if (mesh.Casters().Count(detail) == 0) continue;
    Prepare(shadow, draw.transform, *draw.look);
    mesh.Draw(mesh.Casters(), detail);
  }
  glDisable(GL_STENCIL_TEST);
}

}  // namespace gridwright
