#include "platform/host/world/world_painter.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <limits>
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

// Tells apart the looks that colour a surface differently; the wind is left out, as what it sways
// is not kept.
std::size_t ColouringOf(const Look& look) {
  std::size_t hash = 1469598103934665603ULL;
  const auto add = [&hash](float value) {
    hash = (hash ^ std::hash<float>()(value)) * 1099511628211ULL;
  };
  const auto addColour = [&add](glm::vec3 colour) {
    for (int channel = 0; channel < 3; ++channel) add(colour[channel]);
  };
  for (int channel = 0; channel < 4; ++channel) add(look.tint[channel]);
  add(look.desaturation);
  add(look.glow);
  for (const SlotLook& slot : look.slots) {
    add(slot.material ? 1 : 0);
    if (slot.material) {
      addColour(slot.material->colour);
      add(slot.material->glow);
    }
    addColour(slot.tint);
    add(slot.desaturation);
  }
  // A shadow's caster holds 0.
  return hash | 1;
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

void WorldPainter::Begin(const Viewpoint& seenFrom, double seconds, glm::vec4 background) {
  viewpoint = seenFrom;
  sight = viewpoint.forward;
  isUpsideDown = Mirrors(viewpoint.WorldToClip());
  for (MeshProgram* program : {&plain, &recoloured, &shadow}) program->Begin(viewpoint, seconds);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void WorldPainter::Paint(const DrawList& list, const Viewpoint& seenFrom, glm::vec4 background,
                         double seconds, Detail wanted) {
  detail = wanted;
  if (detail == Detail::Full) facingSight = seenFrom.forward;
  Begin(seenFrom, seconds, background);

  if (keepsStill) LayStill();
  // After each flush a software renderer fills what it has, while this thread sets up the rest.
  for (std::size_t index = 0; index < list.meshes.size(); ++index) {
    if (!IsTranslucent(*list.meshes[index].look)) PaintOpaque(list.meshes[index], index);
    if (index + 1 == list.meshes.size() / 3) glFlush();
  }
  PaintLines(list, viewpoint.forward);
  glFlush();

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  PaintShadows(list);
  for (const DrawList::MeshDraw& draw : list.meshes | std::views::reverse) {
    if (IsTranslucent(*draw.look)) PaintSurface(draw, Part::Whole);
  }

  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

void WorldPainter::Paint(const Camera& camera, const Viewpoint& seenFrom, const Scratch* scratch) {
  const Colour sky = camera.background;
  const float scale = camera.PixelSize().y / (2 * camera.size);
  const Detail wanted = scale < coarseScale ? Detail::Coarse : Detail::Full;
  const double seconds = Clock::Get().Now();
  const glm::vec4 background = Vec4(sky.r, sky.g, sky.b, 1) * sky.a;
  // The kept pictures lie in a grid on the ground, which a camera that looks along it hardly sees.
  keepsStill = scratch != nullptr && wanted == Detail::Full && seenFrom.forward.y < -0.1F;
  // On whole pixels of theirs, the kept pictures show what they hold as sharp as if drawn.
  const Viewpoint shown =
      keepsStill ? StillPictures::OnPixels(seenFrom, scratch->resolved.Size()) : seenFrom;
  DrawList list;
  for (const View* view : ViewIndex::Get().InSight(shown, camera.layers)) view->Draw(list);
  if (keepsStill) KeepStill(list, shown, camera.layers, seconds, background, *scratch);
  Paint(list, shown, background, seconds, wanted);
  keepsStill = false;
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

StillPictures::Cast WorldPainter::CastOf(const DrawList::MeshDraw& draw, const Bounds& body) {
  const void* mesh = draw.mesh ? static_cast<const void*>(draw.mesh) : draw.recipe.get();
  return {{mesh, draw.transform}, body, WithShadow(body), draw.recipe};
}

StillPictures::Cast WorldPainter::SurfaceCastOf(const DrawList::MeshDraw& draw,
                                                const Bounds& body) {
  const void* mesh = draw.mesh ? static_cast<const void*>(draw.mesh) : draw.recipe.get();
  return {{mesh, draw.transform, ColouringOf(*draw.look)}, body, body, draw.recipe};
}

bool WorldPainter::Sways(const DrawList::MeshDraw& draw) {
  return draw.look->sway.strength != 0 && MeshOf(draw).Swaying().fullCount > 0;
}

WorldPainter::Kept WorldPainter::KeptOf(std::size_t index) const {
  return keepsStill ? keptByDraw[index] : Kept();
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

void WorldPainter::PaintSurface(const DrawList::MeshDraw& draw, Part part) {
  const GpuMesh& mesh = MeshOf(draw);
  const bool sways = part != Part::Whole && Sways(draw);
  const IndexRange& range = !sways                 ? SurfaceOf(draw, mesh)
                            : part == Part::Steady ? mesh.Steady()
                                                   : mesh.Swaying();
  if (range.Count(detail) == 0 || !Sees(draw, false)) return;
  Prepare(RecoloursSlots(*draw.look) ? recoloured : plain, draw.transform, *draw.look);
  mesh.Draw(range, detail);
}

// Of what the kept pictures show, only what the wind sways.
void WorldPainter::PaintOpaque(const DrawList::MeshDraw& draw, std::size_t index) {
  if (!KeptOf(index).surface) {
    PaintSurface(draw, Part::Whole);
  } else if (Sways(draw)) {
    PaintSurface(draw, Part::Swaying);
  }
}

void WorldPainter::PaintLines(const DrawList& list, glm::vec3 sight) {
  if (list.lines.empty() || detail == Detail::Coarse) return;
  const GpuMesh& mesh = ribbons.For(list.lines, sight);
  Prepare(plain, glm::mat4(1), Look());
  mesh.Draw(mesh.Surface(), detail);
}

void WorldPainter::PaintShadows(const DrawList& list) {
  std::vector<const DrawList::MeshDraw*> drawn;
  for (std::size_t index = 0; index < list.meshes.size(); ++index) {
    const DrawList::MeshDraw& draw = list.meshes[index];
    if (!CastsShadow(draw) || KeptOf(index).shadow) continue;
    const GpuMesh& mesh = CastersOf(draw);
    if (mesh.Casters().Count(detail) > 0 && Sees(draw, true)) drawn.push_back(&draw);
  }
  // The stencil lets each pixel be shaded once, however many shadows cross it. Where the kept
  // pictures show a still shadow, the pixel is shaded already.
  glEnable(GL_STENCIL_TEST);
  if (keepsStill) {
    std::vector<PixelArea> areas;
    for (const DrawList::MeshDraw* draw : drawn) {
      if (const std::optional<PixelArea> area = PixelsOf(BoxOf(*draw, true))) {
        areas.push_back(*area);
      }
    }
    MarkStillShadows(areas);
  }
  glStencilFunc(GL_EQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  for (const DrawList::MeshDraw* draw : drawn) {
    Prepare(shadow, draw->transform, *draw->look);
    const GpuMesh& mesh = CastersOf(*draw);
    mesh.Draw(mesh.Casters(), detail);
  }
  glDisable(GL_STENCIL_TEST);
}

void WorldPainter::KeepStill(const DrawList& list, const Viewpoint& seenFrom, LayerMask layers,
                             double seconds, glm::vec4 background, const Scratch& scratch) {
  detail = Detail::Full;
  pixels = scratch.resolved.Size();
  // Level ground casts no shadow, and a picture would never be seen to hold it.
  std::vector<StillPictures::Cast> inSight;
  std::vector<std::pair<std::optional<std::size_t>, std::optional<std::size_t>>> castsByDraw;
  castsByDraw.reserve(list.meshes.size());
  for (const DrawList::MeshDraw& draw : list.meshes) {
    auto& [surface, shadow] = castsByDraw.emplace_back();
    const Bounds body = BoxOf(draw, false);
    if (!IsTranslucent(*draw.look)) {
      surface = inSight.size();
      inSight.push_back(SurfaceCastOf(draw, body));
    }
    if (CastsShadow(draw) && CastersOf(draw).Casters().Count(detail) > 0) {
      shadow = inSight.size();
      inSight.push_back(CastOf(draw, body));
    }
  }
  const std::vector<StillPictures::Cell> missing = still.Begin(seenFrom, pixels, inSight);
  // One a frame, so that a pan or a change costs no frame more than a part of the screen's worth.
  if (!missing.empty()) {
    DrawList cellList;
    for (const View* view : ViewIndex::Get().InSight(missing.front().viewpoint, layers)) {
      view->Draw(cellList);
    }
    // What is in sight goes in too, as the index may file a view by less than its parts reach.
    cellList.meshes.insert(cellList.meshes.end(), list.meshes.begin(), list.meshes.end());
    DrawStill(cellList, missing.front(), StillPictures::CellPixels(pixels), seconds, background,
              scratch.samples);
  }
  const auto holds = [&](const std::optional<std::size_t>& cast) {
    return cast && still.Holds(inSight[*cast]);
  };
  keptByDraw.clear();
  for (const auto& [surface, shadow] : castsByDraw) {
    keptByDraw.push_back({holds(surface), holds(shadow)});
  }
}

void WorldPainter::DrawStill(const DrawList& list, const StillPictures::Cell& cell, glm::ivec2 size,
                             double seconds, glm::vec4 background, gl::SmoothSurface& samples) {
  samples.Bind(size);
  Begin(cell.viewpoint, seconds, background);
  std::vector<StillPictures::Cast> held;
  std::unordered_set<StillPictures::Caster, StillPictures::CasterHash> drawn;
  const auto take = [&](const StillPictures::Cast& cast, const Bounds& covers) {
    if (still.Moves(cast.caster) || !viewpoint.Sees(covers)) return false;
    if (!drawn.insert(cast.caster).second) return false;
    held.push_back(cast);
    return true;
  };
  for (const DrawList::MeshDraw& draw : list.meshes) {
    if (IsTranslucent(*draw.look)) continue;
    const StillPictures::Cast cast = SurfaceCastOf(draw, BoxOf(draw, false));
    if (take(cast, cast.body)) PaintSurface(draw, Part::Steady);
  }
  // The shadows shade each pixel once, and their share of it goes into its opacity.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, 0, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  for (const DrawList::MeshDraw& draw : list.meshes) {
    if (!CastsShadow(draw)) continue;
    const GpuMesh& mesh = CastersOf(draw);
    if (mesh.Casters().Count(detail) == 0) continue;
    const StillPictures::Cast cast = CastOf(draw, BoxOf(draw, false));
    if (!take(cast, cast.shadow)) continue;
    // Leaves sway, their shadows on the ground hardly.
    Look calm = *draw.look;
    calm.sway.strength = 0;
    Prepare(shadow, draw.transform, calm);
    mesh.Draw(mesh.Casters(), detail);
  }
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  StillPictures::Picture picture(size);
  samples.ResolveInto(picture.framebuffer.Id(), size, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  still.Keep(cell, std::move(picture), held);
  samples.Bind(pixels);
}

std::optional<WorldPainter::PixelArea> WorldPainter::PixelsOf(const Bounds& box) const {
  const Mat4 toClip = viewpoint.WorldToClip();
  Vec2 lowest(std::numeric_limits<float>::max());
  Vec2 highest(std::numeric_limits<float>::lowest());
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{(corner & 1) != 0 ? box.max.x : box.min.x,
                     (corner & 2) != 0 ? box.max.y : box.min.y,
                     (corner & 4) != 0 ? box.max.z : box.min.z};
    const Vec2 clip(toClip * Vec4(point, 1));
    lowest = glm::min(lowest, clip);
    highest = glm::max(highest, clip);
  }
  const auto toPixels = [this](Vec2 clip) {
    return glm::clamp(glm::ivec2(glm::floor((clip * 0.5F + 0.5F) * Vec2(pixels))), glm::ivec2(0),
                      pixels);
  };
  const PixelArea area{toPixels(lowest), toPixels(highest) + 1};
  if (glm::any(glm::lessThanEqual(area.to, area.from))) return std::nullopt;
  return area;
}

WorldPainter::PixelArea WorldPainter::PixelsOf(const Viewpoint& cell) const {
  const Vec2 middle = Vec2(viewpoint.WorldToClip() * Vec4(cell.position, 1));
  const Vec2 half = cell.halfSize / viewpoint.halfSize;
  const glm::ivec2 from(glm::round(((middle - half) * 0.5F + 0.5F) * Vec2(pixels)));
  return {from, from + glm::ivec2(glm::round(half * Vec2(pixels)))};
}

// Each picture is laid over its part of the screen, with its depth as if drawn there; or only
// marks in the stencil the pixels in its still shadows, within `within`.
void WorldPainter::LayStill(Laying how, const PixelArea& within,
                            std::span<const StillPictures::Shown> pictures) {
  const LayingProgram& program = how == Laying::Pixels ? laying : marking;
  program.program.Use();
  glUniform1i(program.colours, 0);
  glUniform1i(program.depths, 1);
  glBindVertexArray(program.noCorners.Id());
  glDisable(GL_CULL_FACE);
  for (const StillPictures::Shown& shown : pictures) {
    const Viewpoint& cell = shown.viewpoint;
    const PixelArea area = PixelsOf(cell);
    if (glm::any(glm::greaterThanEqual(area.from, within.to)) ||
        glm::any(glm::greaterThanEqual(within.from, area.to))) {
      continue;
    }
    const Vec2 lowest = Vec2(area.from) / Vec2(pixels) * 2.0F - 1.0F;
    const Vec2 highest = Vec2(area.to) / Vec2(pixels) * 2.0F - 1.0F;
    glUniform4f(program.area, lowest.x, lowest.y, highest.x, highest.y);
    glUniform2i(program.corner, area.from.x, area.from.y);
    glUniform1f(
        program.depthShift,
        glm::dot(viewpoint.forward, cell.position - viewpoint.position) * 0.5F / Viewpoint::depth);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shown.picture.depth.Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shown.picture.colour.Id());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  glEnable(GL_CULL_FACE);
}

void WorldPainter::LayStill() {
  glDepthFunc(GL_ALWAYS);
  LayStill(Laying::Pixels, {glm::ivec2(0), pixels}, still.InSight());
  glDepthFunc(GL_LESS);
}

// Only under the shadows about to be drawn, which are small beside the screen.
void WorldPainter::MarkStillShadows(std::span<const PixelArea> areas) {
  glEnable(GL_SCISSOR_TEST);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilFunc(GL_ALWAYS, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glDisable(GL_DEPTH_TEST);
  const std::vector<StillPictures::Shown> pictures = still.InSight();
  for (const PixelArea& area : areas) {
    glScissor(area.from.x, area.from.y, area.to.x - area.from.x, area.to.y - area.from.y);
    LayStill(Laying::Marks, area, pictures);
  }
  glEnable(GL_DEPTH_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace gridwright
