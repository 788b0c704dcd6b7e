#include "platform/host/world/still_pictures.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <string_view>

namespace gridwright {
namespace {

// Something that has stood this long is taken to stay: the rise of a building, or a van that has
// stopped, then goes into a picture.
constexpr int framesToStandStill = 30;
// While the camera zooms, pictures would be given up as soon as drawn.
constexpr int framesToSettle = 10;
// Pictures out of sight for longer are freed, and beyond those in sight the longest unseen.
constexpr int framesKeptUnseen = 300;
constexpr int cellsInSight = (StillPictures::cellsAcross + 1) * (StillPictures::cellsAcross + 1);

bool IsNear(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-4F; }

// Each cell lies a whole number of pixels from the ground's middle at the camera's height.
Vec3 GridOrigin(const Viewpoint& viewpoint) { return {0, viewpoint.position.y, 0}; }

// Level, and a unit up in the camera's sight: a shift along it keeps the camera's height.
Vec3 Onwards(const Viewpoint& viewpoint) {
  return viewpoint.up - viewpoint.forward * (viewpoint.up.y / viewpoint.forward.y);
}

}  // namespace

Viewpoint StillPictures::OnPixels(const Viewpoint& viewpoint, glm::ivec2 pixels) {
  const Vec2 pixel = viewpoint.halfSize * 2.0F / Vec2(pixels);
  const Vec3 offset = viewpoint.position - GridOrigin(viewpoint);
  const Vec2 across{glm::dot(offset, viewpoint.right), glm::dot(offset, viewpoint.up)};
  const Vec2 shift = glm::round(across / pixel) * pixel - across;
  Viewpoint moved = viewpoint;
  moved.position += viewpoint.right * shift.x + Onwards(viewpoint) * shift.y;
  return moved;
}

glm::ivec2 StillPictures::CellPixels(glm::ivec2 pixels) {
  return (pixels + cellsAcross - 1) / cellsAcross;
}

StillPictures::Picture::Picture(glm::ivec2 size)
    : colour(size.x, size.y), depth(size.x, size.y, nullptr, GL_DEPTH_STENCIL) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour.Id(), 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth.Id(), 0);
}

std::size_t StillPictures::CasterHash::operator()(const Caster& caster) const {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(&caster), sizeof caster});
}

bool StillPictures::Span::Overlaps(const Span& other) const {
  return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
}

bool StillPictures::Span::Holds(const Span& other) const {
  return glm::all(glm::lessThanEqual(min, other.min)) &&
         glm::all(glm::lessThanEqual(other.max, max));
}

StillPictures::Span StillPictures::Nowhere() {
  return {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
}

StillPictures::Span StillPictures::SpanOf(const Bounds& box) const {
  const Vec3 centre = (box.min + box.max) * 0.5F;
  const Vec3 extent = (box.max - box.min) * 0.5F;
  const Vec2 middle{glm::dot(centre, grid->right), glm::dot(centre, grid->up)};
  const Vec2 reach{glm::dot(extent, glm::abs(grid->right)), glm::dot(extent, glm::abs(grid->up))};
  return {middle - reach, middle + reach};
}

StillPictures::Span StillPictures::SpanOf(const Viewpoint& viewpoint) const {
  const Vec2 middle{glm::dot(viewpoint.position, grid->right),
                    glm::dot(viewpoint.position, grid->up)};
  return {middle - viewpoint.halfSize, middle + viewpoint.halfSize};
}

bool StillPictures::IsLaid(const Viewpoint& viewpoint) const {
  return grid && IsNear(grid->right, viewpoint.right) && IsNear(grid->up, viewpoint.up) &&
         glm::distance(grid->halfSize, viewpoint.halfSize) < 1e-4F &&
         std::abs(grid->origin.y - viewpoint.position.y) < 1e-4F;
}

Viewpoint StillPictures::CellAt(glm::ivec2 place) const {
  Viewpoint cell{grid->origin + grid->across * float(place.x) + grid->onwards * float(place.y),
                 Quat(1, 0, 0, 0), grid->cellHalfSize};
  cell.right = grid->right;
  cell.up = grid->up;
  cell.forward = grid->forward;
  return cell;
}

const StillPictures::Kept* StillPictures::PictureAt(glm::ivec2 place) const {
  const auto found = pictures.find(Key(place));
  return found == pictures.end() ? nullptr : &found->second;
}

bool StillPictures::IsStale(const Kept& kept, std::span<const Cast> casts) const {
  // What it holds and should be wholly in sight must be there still, where it was; and what was
  // in sight in the last frame, if only in part, as at the edge of the screen.
  const bool lost = std::ranges::any_of(kept.held, [this](const auto& entry) {
    return seen.Holds(entry.second) && !stillFor.contains(entry.first);
  });
  const bool left = std::ranges::any_of(vanished, [&](const Caster& caster) {
    const auto held = kept.held.find(caster);
    return held != kept.held.end() && seen.Overlaps(held->second);
  });
  if (lost || left) return true;
  // And what has stood still a while in sight, over the picture, must be in it.
  const Span covered = SpanOf(kept.viewpoint);
  // What has only just come into sight may be what the picture left out as on its way: it is
  // given a frame to show whether it stands, unless the picture may show it where it stood before.
  for (std::size_t index = 0; index < casts.size(); ++index) {
    const auto& [shadow, framesStill] = castsSeen[index];
    const Caster& caster = casts[index].caster;
    if (covered.Overlaps(shadow) && seen.Overlaps(shadow) && framesStill >= framesToStandStill &&
        !kept.held.contains(caster) && (!arrived.contains(caster) || HoldsAnyOf(kept, caster))) {
      return true;
    }
  }
  return false;
}

bool StillPictures::HoldsAnyOf(const Kept& kept, const Caster& caster) {
  return std::ranges::any_of(kept.held, [&caster](const auto& entry) {
    return entry.first.mesh == caster.mesh && entry.first.look == caster.look;
  });
}

std::vector<StillPictures::Cell> StillPictures::Begin(const Viewpoint& viewpoint, glm::ivec2 pixels,
                                                      std::span<const Cast> casts) {
  if (IsLaid(viewpoint)) {
    ++grid->framesLaid;
  } else {
    // Cells keep to the camera's height, a whole number of pixels apart in its sight.
    const Vec2 pixel = viewpoint.halfSize * 2.0F / Vec2(pixels);
    const Vec2 cellHalfSize = Vec2(CellPixels(pixels)) * pixel * 0.5F;
    grid = Grid{GridOrigin(viewpoint),
                viewpoint.right * cellHalfSize.x * 2.0F,
                Onwards(viewpoint) * cellHalfSize.y * 2.0F,
                viewpoint.right,
                viewpoint.up,
                viewpoint.forward,
                viewpoint.halfSize,
                cellHalfSize};
    pictures.clear();
    gathered.clear();
    seen = Nowhere();
  }
  // What comes into sight from beyond the last picture was there before. What shows up within it
  // has only just come there. A caster that stays keeps its entry, and those not found again are
  // let go.
  ++frame;
  castsSeen.clear();
  arrived.clear();
  for (const Cast& cast : casts) {
    const Span shadow = SpanOf(cast.shadow);
    const auto [known, isNew] = stillFor.try_emplace(cast.caster);
    Standing& standing = known->second;
    if (standing.frame != frame) {
      const bool isArriving = isNew && !seen.Overlaps(shadow);
      standing.frames = !isNew ? standing.frames + 1 : isArriving ? framesToStandStill : 0;
      standing.frame = frame;
      if (isArriving) arrived.insert(cast.caster);
    }
    castsSeen.emplace_back(shadow, standing.frames);
  }
  vanished.clear();
  std::erase_if(stillFor, [this](const auto& entry) {
    if (entry.second.frame == frame) return false;
    vanished.push_back(entry.first);
    return true;
  });

  // The cells whose middles lie within half a cell of the screen.
  const Vec3 offset = viewpoint.position - grid->origin;
  const Vec2 at{glm::dot(offset, grid->across) / glm::dot(grid->across, grid->across),
                glm::dot(offset, grid->onwards) / glm::dot(grid->onwards, grid->onwards)};
  const Vec2 screenInCells = viewpoint.halfSize / grid->cellHalfSize;
  const glm::ivec2 first(glm::floor(at - screenInCells * 0.5F + 0.5F));
  inSight.clear();
  for (int y = 0; y <= cellsAcross; ++y) {
    for (int x = 0; x <= cellsAcross; ++x) inSight.push_back(first + glm::ivec2(x, y));
  }
  cellSpans.clear();
  for (const glm::ivec2 place : inSight) cellSpans.push_back(SpanOf(CellAt(place)));
  std::erase_if(gathered, [this](const auto& entry) {
    return std::ranges::none_of(inSight,
                                [&entry](glm::ivec2 place) { return Key(place) == entry.first; });
  });
  for (auto& [key, picture] : pictures) ++picture.framesUnseen;
  std::erase_if(pictures,
                [](const auto& entry) { return entry.second.framesUnseen > framesKeptUnseen; });
  while (pictures.size() > cellsInSight) {
    pictures.erase(std::ranges::max_element(
        pictures, {}, [](const auto& entry) { return entry.second.framesUnseen; }));
  }
  seen = SpanOf(viewpoint);

  std::vector<std::pair<float, Cell>> missing;
  for (std::size_t index = 0; index < inSight.size(); ++index) {
    const glm::ivec2 place = inSight[index];
    auto found = pictures.find(Key(place));
    if (found != pictures.end()) {
      found->second.framesUnseen = 0;
      if (IsStale(found->second, casts)) {
        // What it held and is still found just so has stood since, which a new picture may take.
        std::unordered_set<Caster, CasterHash>& stood = gathered[Key(place)];
        for (const auto& [caster, span] : found->second.held) stood.insert(caster);
        pictures.erase(found);
      } else {
        continue;
      }
    }
    const Span& covered = cellSpans[index];
    const Vec2 overlap = glm::min(covered.max, seen.max) - glm::max(covered.min, seen.min);
    if (glm::all(glm::greaterThan(overlap, Vec2(0)))) {
      missing.emplace_back(overlap.x * overlap.y, Cell{place, CellAt(place)});
    }
  }
  if (grid->framesLaid < framesToSettle) return {};
  std::ranges::sort(missing, std::greater{}, &std::pair<float, Cell>::first);
  std::vector<Cell> cells;
  cells.reserve(missing.size());
  for (const auto& [area, cell] : missing) cells.push_back(cell);
  return cells;
}

bool StillPictures::Stands(const Caster& caster, glm::ivec2 place) const {
  const auto known = stillFor.find(caster);
  if (known != stillFor.end() && known->second.frames < framesToStandStill) return false;
  const bool wasInSight = known != stillFor.end() && !arrived.contains(caster);
  const auto cell = gathered.find(Key(place));
  return wasInSight || (cell != gathered.end() && cell->second.contains(caster));
}

void StillPictures::Gathered(glm::ivec2 place, std::unordered_set<Caster, CasterHash> casters) {
  gathered.insert_or_assign(Key(place), std::move(casters));
}

bool StillPictures::Holds(const Cast& cast) const {
  if (!grid) return false;
  const Span shadow = SpanOf(cast.shadow);
  for (std::size_t index = 0; index < inSight.size(); ++index) {
    const Span& covered = cellSpans[index];
    if (!covered.Overlaps(shadow)) continue;
    const Kept* picture = PictureAt(inSight[index]);
    if (picture != nullptr ? !picture->held.contains(cast.caster) : covered.Overlaps(seen)) {
      return false;
    }
  }
  return true;
}

void StillPictures::Keep(const Cell& cell, Picture picture, std::span<const Cast> held) {
  Kept kept{cell.viewpoint, std::move(picture), {}, {}, 0};
  for (const Cast& cast : held) {
    kept.held.insert_or_assign(cast.caster, SpanOf(cast.body));
    if (cast.recipe) kept.recipes.push_back(cast.recipe);
  }
  pictures.insert_or_assign(Key(cell.place), std::move(kept));
  gathered.erase(Key(cell.place));
}

std::vector<StillPictures::Shown> StillPictures::InSight() const {
  std::vector<Shown> inView;
  for (const glm::ivec2 place : inSight) {
    if (const Kept* kept = PictureAt(place)) {
      if (SpanOf(kept->viewpoint).Overlaps(seen))
        inView.push_back({kept->viewpoint, kept->picture});
    }
  }
  return inView;
}

}  // namespace gridwright
