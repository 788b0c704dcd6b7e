#include "platform/host/world/ground_shadows.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string_view>

namespace gridwright {
namespace {

// Something that has stood this long is taken to stay: the rise of a building, or a van that has
// stopped, then goes into a picture.
constexpr int framesToStandStill = 30;
// Pictures out of sight for longer are freed, and beyond the four in sight the longest unseen.
constexpr int framesKeptUnseen = 300;
constexpr std::size_t picturesKept = 4;

std::pair<int, int> Key(glm::ivec2 place) { return {place.x, place.y}; }

bool IsNear(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4F; }

// Each cell lies a whole number of pixels from the ground's middle at the camera's height.
Vec3 GridOrigin(const Viewpoint& viewpoint) { return {0, viewpoint.position.y, 0}; }

// Level, and a unit up in the camera's sight: a shift along it keeps the camera's height.
Vec3 Onwards(const Viewpoint& viewpoint) {
  return viewpoint.up - viewpoint.forward * (viewpoint.up.y / viewpoint.forward.y);
}

}  // namespace

Viewpoint GroundShadows::OnPixels(const Viewpoint& viewpoint, glm::ivec2 pixels) {
  const Vec2 pixel = viewpoint.halfSize * 2.0F / Vec2(pixels);
  const Vec3 offset = viewpoint.position - GridOrigin(viewpoint);
  const Vec2 across{glm::dot(offset, viewpoint.right), glm::dot(offset, viewpoint.up)};
  const Vec2 shift = glm::round(across / pixel) * pixel - across;
  Viewpoint moved = viewpoint;
  moved.position += viewpoint.right * shift.x + Onwards(viewpoint) * shift.y;
  return moved;
}

std::size_t GroundShadows::CasterHash::operator()(const Caster& caster) const {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(&caster), sizeof caster});
}

bool GroundShadows::Span::Overlaps(const Span& other) const {
  return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
}

bool GroundShadows::Span::Holds(const Span& other) const {
  return glm::all(glm::lessThanEqual(min, other.min)) &&
         glm::all(glm::lessThanEqual(other.max, max));
}

GroundShadows::Span GroundShadows::SpanOf(const Bounds& box) const {
  const Vec3 centre = (box.min + box.max) * 0.5F;
  const Vec3 extent = (box.max - box.min) * 0.5F;
  const Vec2 middle{glm::dot(centre, grid->right), glm::dot(centre, grid->up)};
  const Vec2 reach{glm::dot(extent, glm::abs(grid->right)), glm::dot(extent, glm::abs(grid->up))};
  return {middle - reach, middle + reach};
}

GroundShadows::Span GroundShadows::SpanOf(const Viewpoint& viewpoint) const {
  const Vec2 middle{glm::dot(viewpoint.position, grid->right),
                    glm::dot(viewpoint.position, grid->up)};
  return {middle - viewpoint.halfSize, middle + viewpoint.halfSize};
}

bool GroundShadows::IsLaid(const Viewpoint& viewpoint) const {
  return grid && IsNear(grid->right, viewpoint.right) && IsNear(grid->up, viewpoint.up) &&
         glm::distance(grid->halfSize, viewpoint.halfSize) < 1e-4F &&
         std::abs(grid->origin.y - viewpoint.position.y) < 1e-4F;
}

const GroundShadows::Picture* GroundShadows::PictureAt(glm::ivec2 place) const {
  const auto found = pictures.find(Key(place));
  return found == pictures.end() ? nullptr : &found->second;
}

std::vector<GroundShadows::Cell> GroundShadows::Begin(const Viewpoint& viewpoint,
                                                      std::span<const Cast> casts) {
  if (!IsLaid(viewpoint)) {
    // Cells keep to the camera's height, one picture's width and height apart in its sight.
    const Vec2 size = viewpoint.halfSize * 2.0F;
    grid = Grid{GridOrigin(viewpoint),
                viewpoint.right * size.x,
                Onwards(viewpoint) * size.y,
                viewpoint.right,
                viewpoint.up,
                viewpoint.halfSize};
    pictures.clear();
    seen = {};
  }
  // What comes into sight from beyond the last picture was there before. What shows up within it
  // has only just come there.
  std::unordered_map<Caster, int, CasterHash> still;
  still.reserve(casts.size());
  for (const Cast& cast : casts) {
    const auto known = stillFor.find(cast.caster);
    if (known != stillFor.end()) {
      still[cast.caster] = known->second + 1;
    } else {
      still[cast.caster] = seen.Overlaps(SpanOf(cast.shadow)) ? 0 : framesToStandStill;
    }
  }
  stillFor = std::move(still);

  const Vec3 offset = viewpoint.position - grid->origin;
  const Vec2 at{glm::dot(offset, grid->across) / glm::dot(grid->across, grid->across),
                glm::dot(offset, grid->onwards) / glm::dot(grid->onwards, grid->onwards)};
  const glm::ivec2 first(glm::floor(at));
  inSight = {first, first + glm::ivec2(1, 0), first + glm::ivec2(0, 1), first + glm::ivec2(1)};
  for (auto& [key, picture] : pictures) ++picture.framesUnseen;
  std::erase_if(pictures,
                [](const auto& entry) { return entry.second.framesUnseen > framesKeptUnseen; });
  while (pictures.size() > picturesKept) {
    pictures.erase(std::ranges::max_element(
        pictures, {}, [](const auto& entry) { return entry.second.framesUnseen; }));
  }
  seen = SpanOf(viewpoint);

  std::vector<Cell> stale;
  for (const glm::ivec2 place : inSight) {
    Viewpoint cell = viewpoint;
    cell.position = grid->origin + grid->across * float(place.x) + grid->onwards * float(place.y);
    auto found = pictures.find(Key(place));
    bool isStale = found == pictures.end();
    if (!isStale) {
      found->second.framesUnseen = 0;
      // What it holds and should be wholly in sight must be there still, where it was.
      isStale = std::ranges::any_of(found->second.held, [this](const auto& entry) {
        return seen.Holds(entry.second.body) && !stillFor.contains(entry.first);
      });
      const Span covered = SpanOf(cell);
      // And what has stood still a while with its shadow in sight must be in it.
      isStale = isStale || std::ranges::any_of(casts, [&](const Cast& cast) {
                  const Span shadow = SpanOf(cast.shadow);
                  return stillFor.at(cast.caster) >= framesToStandStill && seen.Overlaps(shadow) &&
                         covered.Overlaps(shadow) && !found->second.held.contains(cast.caster);
                });
    }
    if (isStale) stale.push_back({place, cell});
  }
  return stale;
}

bool GroundShadows::Moves(const Caster& caster) const {
  const auto known = stillFor.find(caster);
  return known != stillFor.end() && known->second < framesToStandStill;
}

bool GroundShadows::Holds(const Cast& cast) const {
  const Span shadow = SpanOf(cast.shadow);
  return std::ranges::all_of(inSight, [&](glm::ivec2 place) {
    const Picture* picture = PictureAt(place);
    if (picture == nullptr) return false;
    return !SpanOf(picture->viewpoint).Overlaps(shadow) || picture->held.contains(cast.caster);
  });
}

void GroundShadows::Keep(const Cell& cell, gl::Texture2D coverage, std::span<const Cast> held) {
  Picture picture{cell.viewpoint, std::move(coverage), {}, {}, 0};
  for (const Cast& cast : held) {
    picture.held.insert_or_assign(cast.caster, Held{SpanOf(cast.body), SpanOf(cast.shadow)});
    if (cast.recipe) picture.recipes.push_back(cast.recipe);
  }
  pictures.insert_or_assign(Key(cell.place), std::move(picture));
}

std::vector<GroundShadows::Shown> GroundShadows::InSight() const {
  std::vector<Shown> shown;
  for (const glm::ivec2 place : inSight) {
    if (const Picture* picture = PictureAt(place)) {
      if (SpanOf(picture->viewpoint).Overlaps(seen)) {
        shown.push_back({picture->viewpoint, picture->coverage.Id()});
      }
    }
  }
  return shown;
}

}  // namespace gridwright
