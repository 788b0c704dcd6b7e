#include "platform/host/world/world_painter.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <numbers>
#include <optional>
#include <ranges>
#include <string_view>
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

// Turned only about the upright, by any angle, and the same size every way: the part of a full
// turn that the camera's sight comes from, in the mesh's own space.
constexpr std::size_t turnRanges = 16;
constexpr float turnRange = 2 * std::numbers::pi_v<float> / turnRanges;

std::optional<std::size_t> TurnRangeOf(const glm::mat4& transform, Vec3 sight) {
  const glm::mat3 turn(transform);
  const float size = glm::length(turn[1]);
  const auto isNear = [size](float a, float b) { return std::abs(a - b) <= 1e-4F * size; };
  if (size <= 0 || !isNear(turn[1].x, 0) || !isNear(turn[1].z, 0) || !isNear(turn[0].y, 0) ||
      !isNear(turn[2].y, 0) || !isNear(glm::length(turn[0]), size) ||
      !isNear(glm::length(turn[2]), size) || !isNear(glm::dot(turn[0], turn[2]) / size, 0) ||
      Mirrors(transform)) {
    return std::nullopt;
  }
  const Vec3 own = glm::transpose(turn) * sight;
  const float angle = std::atan2(own.z, own.x) + std::numbers::pi_v<float>;
  return static_cast<std::size_t>(angle / turnRange) % turnRanges;
}

// Any sight from within that part lies no further than half of it from its middle; a little
// more allows for the turn being off the upright by no more than the test above lets through.
Sight MiddleOfTurnRange(std::size_t range, Vec3 sight) {
  const float angle = (static_cast<float>(range) + 0.5F) * turnRange - std::numbers::pi_v<float>;
  const float across = glm::length(Vec2(sight.x, sight.z));
  return {{std::cos(angle) * across, sight.y, std::sin(angle) * across}, turnRange / 2 + 1e-3F};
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
  // Meshes are first built while what is in sight is looked through, before they are drawn.
  if (wanted == Detail::Full) facingSight = seenFrom.forward;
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
    std::vector<Sight> sights;
    if (turns && facingSight) {
      sights.push_back({glm::transpose(QuarterTurn(*turns)) * *facingSight});
    }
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

WorldPainter::LastingMesh WorldPainter::MakeLasting(const Mesh& mesh, bool turnsFreely) const {
  std::vector<Sight> sights;
  for (int turns = 0; facingSight && turns < 4; ++turns) {
    sights.push_back({glm::transpose(QuarterTurn(turns)) * *facingSight});
  }
  for (std::size_t range = 0; facingSight && turnsFreely && range < turnRanges; ++range) {
    sights.push_back(MiddleOfTurnRange(range, *facingSight));
  }
  return {GpuMesh(mesh, sights), facingSight, ReachOf(mesh), turnsFreely};
}

const GpuMesh& WorldPainter::MeshOf(const DrawList::MeshDraw& draw) {
  if (!draw.mesh) return Built(draw).mesh;
  auto found = lastingMeshes.find(draw.mesh);
  if (found == lastingMeshes.end()) {
    found = lastingMeshes.try_emplace(draw.mesh, MakeLasting(*draw.mesh, false)).first;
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

StillPictures::Caster WorldPainter::CasterOf(const DrawList::MeshDraw& draw, bool surface) {
  const void* mesh = draw.mesh ? static_cast<const void*>(draw.mesh) : draw.recipe.get();
  return {mesh, draw.transform, surface ? ColouringOf(*draw.look) : 0};
}

// A line's rim is known by where its points are kept and by what they are, which changes when the
// line is drawn anew.
StillPictures::Cast WorldPainter::RimCastOf(const DrawList::LineDraw& line) {
  const std::string_view points(reinterpret_cast<const char*>(line.points.data()),
                                line.points.size_bytes());
  const std::size_t shape = std::hash<std::string_view>()(points) ^
                            std::hash<float>()(line.width) * 31 ^ std::hash<float>()(line.rim);
  const Bounds body = Ribbons::RimBounds(line);
  return {{line.points.data(), glm::mat4(1), shape}, body, body, nullptr};
}

StillPictures::Cast WorldPainter::CastOf(const DrawList::MeshDraw& draw, const Bounds& body) {
  return {CasterOf(draw, false), body, WithShadow(body), draw.recipe};
}

StillPictures::Cast WorldPainter::SurfaceCastOf(const DrawList::MeshDraw& draw,
                                                const Bounds& body) {
  return {CasterOf(draw, true), body, body, draw.recipe};
}

bool WorldPainter::Sways(const DrawList::MeshDraw& draw) {
  return draw.look->sway.strength != 0 && MeshOf(draw).Swaying().fullCount > 0;
}

WorldPainter::Kept WorldPainter::KeptOf(std::size_t index) const {
  return keepsStill ? keptByDraw[index] : Kept();
}

IndexRange WorldPainter::SurfaceOf(const DrawList::MeshDraw& draw, const GpuMesh& mesh) {
  const std::optional<int> turns = QuarterTurnsOf(draw.transform);
  if (!draw.mesh) {
    const BuiltMesh& built = builtMeshes.at(draw.recipe);
    return turns && built.sight == sight && built.turns == *turns ? mesh.Facing(0) : mesh.Surface();
  }
  const std::optional<std::size_t> range =
      turns ? std::nullopt : TurnRangeOf(draw.transform, sight);
  LastingMesh& lasting = lastingMeshes.at(draw.mesh);
  // Its facing triangles are kept apart anew for another sight, as a model's picture has, and
  // for each range of turns once it is first seen turned so: `mesh` is then made again in place.
  if (facingSight == sight && (lasting.sight != sight || (range && !lasting.turnsFreely))) {
    lasting = MakeLasting(*draw.mesh, lasting.turnsFreely || range);
  }
  if (lasting.sight != sight) return mesh.Surface();
  if (turns) return mesh.Facing(static_cast<std::size_t>(*turns));
  return range ? mesh.Facing(4 + *range) : mesh.Surface();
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
  const IndexRange range = !sways                 ? SurfaceOf(draw, mesh)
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
  mesh.Draw(ribbons.Bands(), detail);
  // The rims that no kept picture shows, in as few draws as they allow.
  IndexRange rims;
  const auto drawRims = [&] {
    if (rims.fullCount > 0) mesh.Draw(rims, detail);
    rims = {};
  };
  for (std::size_t line = 0; line < list.lines.size(); ++line) {
    if (keepsStill && keptRims[line]) continue;
    const IndexRange& rim = ribbons.RimOf(line);
    if (rim.fullCount == 0) continue;
    if (rims.first + rims.fullCount != rim.first) drawRims();
    if (rims.fullCount == 0) rims.first = rim.first;
    rims.fullCount += rim.fullCount;
    rims.coarseCount = rims.fullCount;
  }
  drawRims();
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
      if (const std::optional<PixelArea> area = ShadowPixelsOf(BoxOf(*draw, false))) {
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
  std::vector<std::optional<std::size_t>> castByLine;
  castByLine.reserve(list.lines.size());
  for (const DrawList::LineDraw& line : list.lines) {
    auto& cast = castByLine.emplace_back();
    if (!Ribbons::HasRim(line)) continue;
    cast = inSight.size();
    inSight.push_back(RimCastOf(line));
  }
  const std::vector<StillPictures::Cell> missing = still.Begin(seenFrom, pixels, inSight);
  const auto gather = [&](const StillPictures::Cell& cell) {
    DrawList cellList;
    for (const View* view : ViewIndex::Get().InSight(cell.viewpoint, layers)) {
      view->Draw(cellList);
    }
    // What is in sight goes in too, as the index may file a view by less than its parts reach.
    cellList.meshes.insert(cellList.meshes.end(), list.meshes.begin(), list.meshes.end());
    return cellList;
  };
  const auto remember = [&](const StillPictures::Cell& cell) {
    std::unordered_set<StillPictures::Caster, StillPictures::CasterHash> casters;
    const DrawList cellList = gather(cell);
    for (const DrawList::MeshDraw& draw : cellList.meshes) {
      casters.insert(CasterOf(draw, true));
      casters.insert(CasterOf(draw, false));
    }
    for (const DrawList::LineDraw& line : cellList.lines) {
      if (Ribbons::HasRim(line)) casters.insert(RimCastOf(line).caster);
    }
    still.Gathered(cell.place, std::move(casters));
  };
  // One a frame, so that a pan or a change costs no frame more than a part of the screen's worth.
  // A cell is looked through a frame before its picture is drawn, which then leaves out what has
  // moved meanwhile; and the next one is looked through meanwhile.
  if (!missing.empty()) {
    if (!still.IsGathered(missing.front().place)) {
      remember(missing.front());
    } else {
      DrawStill(gather(missing.front()), missing.front(), StillPictures::CellPixels(pixels),
                seconds, background, scratch.samples);
      if (missing.size() > 1) remember(missing[1]);
    }
  }
  const auto holds = [&](const std::optional<std::size_t>& cast) {
    return cast && still.Holds(inSight[*cast]);
  };
  keptByDraw.clear();
  for (const auto& [surface, shadow] : castsByDraw) {
    keptByDraw.push_back({holds(surface), holds(shadow)});
  }
  keptRims.clear();
  for (const std::optional<std::size_t>& cast : castByLine) keptRims.push_back(holds(cast));
}

void WorldPainter::DrawStill(const DrawList& list, const StillPictures::Cell& cell, glm::ivec2 size,
                             double seconds, glm::vec4 background, gl::SmoothSurface& samples) {
  samples.Bind(size);
  Begin(cell.viewpoint, seconds, background);
  std::vector<StillPictures::Cast> held;
  std::unordered_set<StillPictures::Caster, StillPictures::CasterHash> drawn;
  const auto take = [&](const StillPictures::Cast& cast, const Bounds& covers) {
    if (!still.Stands(cast.caster, cell.place) || !viewpoint.Sees(covers)) return false;
    if (!drawn.insert(cast.caster).second) return false;
    held.push_back(cast);
    return true;
  };
  for (const DrawList::MeshDraw& draw : list.meshes) {
    if (IsTranslucent(*draw.look)) continue;
    const StillPictures::Cast cast = SurfaceCastOf(draw, BoxOf(draw, false));
    if (take(cast, cast.body)) PaintSurface(draw, Part::Steady);
  }
  std::vector<DrawList::LineDraw> rims;
  for (const DrawList::LineDraw& line : list.lines) {
    if (!Ribbons::HasRim(line)) continue;
    const StillPictures::Cast cast = RimCastOf(line);
    if (take(cast, cast.body)) rims.push_back(line);
  }
  if (!rims.empty()) {
    std::vector<MeshVertex> vertices;
    std::vector<GLuint> corners;
    Ribbons::AddRims(rims, viewpoint.forward, vertices, corners);
    GpuMesh mesh;
    mesh.Replace(vertices, corners);
    Prepare(plain, glm::mat4(1), Look());
    mesh.Draw(mesh.Surface(), detail);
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

std::optional<WorldPainter::PixelArea> WorldPainter::PixelsOf(std::span<const Vec3> points) const {
  const Mat4 toClip = viewpoint.WorldToClip();
  Vec2 lowest(std::numeric_limits<float>::max());
  Vec2 highest(std::numeric_limits<float>::lowest());
  for (const Vec3 point : points) {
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

// A shadow lies flat on the ground, lifted only along the camera's sight, so it shades no more
// than the ground beneath the box's corners along the sun's rays.
std::optional<WorldPainter::PixelArea> WorldPainter::ShadowPixelsOf(const Bounds& body) const {
  std::array<Vec3, 8> corners;
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    corners[corner] = ShadowOf({(corner & 1) != 0 ? body.max.x : body.min.x,
                                (corner & 2) != 0 ? body.max.y : body.min.y,
                                (corner & 4) != 0 ? body.max.z : body.min.z});
  }
  return PixelsOf(corners);
}

WorldPainter::PixelArea WorldPainter::PixelsOf(const Viewpoint& cell) const {
  const Vec2 middle = Vec2(viewpoint.WorldToClip() * Vec4(cell.position, 1));
  const Vec2 half = cell.halfSize / viewpoint.halfSize;
  const glm::ivec2 from(glm::round(((middle - half) * 0.5F + 0.5F) * Vec2(pixels)));
  return {from, from + glm::ivec2(glm::round(half * Vec2(pixels)))};
}

Vec2 WorldPainter::ClipOf(glm::ivec2 pixel) const {
  return Vec2(pixel) / Vec2(pixels) * 2.0F - 1.0F;
}

// Each picture is laid over its part of the screen, with its depth as if drawn there.
void WorldPainter::LayStill() {
  laying.program.Use();
  glUniform1i(laying.colours, 0);
  glUniform1i(laying.depths, 1);
  glBindVertexArray(laying.corners.Id());
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_ALWAYS);
  for (const StillPictures::Shown& shown : still.InSight()) {
    const PixelArea area = PixelsOf(shown.viewpoint);
    const Vec2 lowest = ClipOf(area.from);
    const Vec2 highest = ClipOf(area.to);
    glUniform4f(laying.area, lowest.x, lowest.y, highest.x, highest.y);
    glUniform2i(laying.corner, area.from.x, area.from.y);
    glUniform1f(laying.depthShift,
                glm::dot(viewpoint.forward, shown.viewpoint.position - viewpoint.position) * 0.5F /
                    Viewpoint::depth);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shown.picture.depth.Id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shown.picture.colour.Id());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
}

// Only under the shadows about to be drawn, which are small beside the screen: in one draw for
// each picture, of the parts of those areas that lie on it.
void WorldPainter::MarkStillShadows(std::span<const PixelArea> areas) {
  const std::vector<StillPictures::Shown> pictures = still.InSight();
  std::vector<Vec2> corners;
  // For each picture, where it lies and its part of `corners`.
  struct Marked {
    PixelArea picture;
    std::size_t first;
    std::size_t count;
  };
  std::vector<Marked> marked;
  for (const StillPictures::Shown& shown : pictures) {
    const PixelArea picture = PixelsOf(shown.viewpoint);
    const std::size_t first = corners.size();
    for (const PixelArea& area : areas) {
      const PixelArea part{glm::max(area.from, picture.from), glm::min(area.to, picture.to)};
      if (glm::any(glm::lessThanEqual(part.to, part.from))) continue;
      const Vec2 low = ClipOf(part.from);
      const Vec2 high = ClipOf(part.to);
      corners.insert(corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
    }
    marked.push_back({picture, first, corners.size() - first});
  }
  if (corners.empty()) return;

  marking.program.Use();
  glUniform1i(marking.colours, 0);
  glBindVertexArray(marking.corners.Id());
  glBindBuffer(GL_ARRAY_BUFFER, markedCorners.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec2)),
               corners.data(), GL_STREAM_DRAW);
  gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vec2), 0);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilFunc(GL_ALWAYS, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0);
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const auto& [picture, first, count] = marked[index];
    if (count == 0) continue;
    glUniform2i(marking.corner, picture.from.x, picture.from.y);
    glBindTexture(GL_TEXTURE_2D, pictures[index].picture.colour.Id());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
  }
  glEnable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace gridwright
