#include "platform/host/world/world_painter.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <ranges>

#include "platform/core/clock.h"
#include "platform/drawing/camera.h"
#include "platform/drawing/sun.h"
#include "platform/drawing/view_index.h"
#include "platform/models/mesh_builder.h"

namespace gridwright {
namespace {

// Keeping all the land that was ever seen would take some 50 MB.
constexpr int framesKeptUnseen = 600;

bool IsTranslucent(const Look& look) { return look.tint.a < 1; }

bool RecoloursSlots(const Look& look) {
  return std::ranges::any_of(look.slots, [](const SlotLook& slot) {
    return slot.material || slot.tint != glm::vec3(1) || slot.desaturation != 0;
  });
}

// The lines as flat bands that face whoever looks along `sight`.
Mesh Ribbons(std::span<const DrawList::LineDraw> lines, glm::vec3 sight) {
  MeshBuilder builder;
  for (const DrawList::LineDraw& line : lines) {
    builder.material = {.colour = line.colour, .glow = 1};
    const auto sideAt = [&](std::size_t i) {
      const glm::vec3 along =
          line.points[std::min(i + 1, line.points.size() - 1)] - line.points[i > 0 ? i - 1 : 0];
      const glm::vec3 side = glm::cross(sight, along);
      return side * (line.width / 2 / std::max(glm::length(side), 1e-6f));
    };
    for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
      const glm::vec3 from = line.points[i];
      const glm::vec3 to = line.points[i + 1];
      builder.Quad(from - sideAt(i), from + sideAt(i), to + sideAt(i + 1), to - sideAt(i + 1));
    }
  }
  return builder.Take();
}

bool Mirrors(const glm::mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

}  // namespace

void WorldPainter::Paint(const DrawList& list, const Viewpoint& viewpoint, glm::vec4 background,
                         double seconds) {
  for (MeshProgram* program : {&plain, &recoloured, &shadow}) program->Begin(viewpoint, seconds);
  isUpsideDown = Mirrors(viewpoint.WorldToClip());
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  for (const DrawList::MeshDraw& draw : list.meshes) {
    if (!IsTranslucent(*draw.look)) PaintSurface(draw);
  }
  if (!list.lines.empty()) {
    ribbons.Replace(Ribbons(list.lines, viewpoint.forward));
    Prepare(plain, glm::mat4(1), Look());
    ribbons.Draw();
  }

  // A software renderer can fill these triangles while this thread sets up the shadows.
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
  Paint(list, viewpoint, Vec4(sky.r, sky.g, sky.b, 1) * sky.a, Clock::Get().Now());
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

void WorldPainter::Prepare(const MeshProgram& program, const glm::mat4& transform,
                           const Look& look) const {
  program.Use(transform, look);
  glFrontFace(Mirrors(transform) == isUpsideDown ? GL_CW : GL_CCW);
}

void WorldPainter::PaintSurface(const DrawList::MeshDraw& draw) {
  Prepare(RecoloursSlots(*draw.look) ? recoloured : plain, draw.transform, *draw.look);
  MeshOf(draw).Draw();
}

void WorldPainter::PaintShadows(const DrawList& list) {
  // The stencil lets each pixel be shaded once, however many shadows cross it.
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  for (const DrawList::MeshDraw& draw : list.meshes) {
    if (draw.look->shadow == Shadow::None || IsTranslucent(*draw.look)) continue;
    Prepare(shadow, draw.transform, *draw.look);
    MeshOf(draw).DrawCasters();
  }
  if (!list.lines.empty()) {
    ribbons.Replace(Ribbons(list.lines, sunRay));
    Prepare(shadow, glm::mat4(1), Look());
    ribbons.DrawCasters();
  }
  glDisable(GL_STENCIL_TEST);
}

}  // namespace gridwright
