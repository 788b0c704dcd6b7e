/*
 * Files views by the centre of their bounds, shadow included, and gathers those in a picture from
 * the cells around it. Each view sits in at most one bucket: `changed` until the next picture,
 * then a cell or `oversized`. The view holds its bucket and its place there, so it can be moved
 * without a search.
 */
#include "platform/drawing/view_index.h"

#include <algorithm>
#include <utility>

#include "platform/drawing/sun.h"

namespace gridwright {
namespace {

// A view is filed in a cell if it reaches no further than a cell's width from its centre, and
// stays between the two heights.
constexpr float cellSize = 32;
constexpr float lowest = -16;
constexpr float highest = 48;

glm::ivec2 CellAt(Vec3 point) { return glm::floor(Vec2(point.x, point.z) / cellSize); }

std::uint64_t KeyOf(glm::ivec2 cell) {
  // The unsigned casts keep a negative y from spreading its sign bits over the x half.
  return std::uint64_t{static_cast<std::uint32_t>(cell.x)} << 32 |
         static_cast<std::uint32_t>(cell.y);
}

Vec3 CentreOf(const Bounds& box) { return (box.min + box.max) * 0.5F; }

bool FitsACell(const Bounds& box) {
  const Vec3 size = box.max - box.min;
  // Up to 64 wide, a view reaches at most 32 from its centre, which is one cell.
  return std::max(size.x, size.z) <= 2 * cellSize && box.min.y >= lowest && box.max.y <= highest;
}

}  // namespace

std::vector<const View*> ViewIndex::InSight(const Viewpoint& viewpoint, LayerMask layers) {
  // Must come first: it files the waiting views and refreshes the bounds tested below.
  FileChanged();
  std::vector<const View*> found;
  const auto gather = [&](const Bucket& bucket) {
    for (const View* view : bucket) {
      if (view->visible && viewpoint.Sees(view->boundsWithShadow) &&
          Includes(layers, view->Object().GetLayer())) {
        found.push_back(view);
      }
    }
  };
  // These can reach in from anywhere, so they are tested for every picture.
  gather(oversized);
  const Bounds reach = viewpoint.Reach(lowest, highest);
  // One cell more on each side finds views whose centre lies outside but whose edge reaches in.
  const glm::ivec2 first = CellAt(reach.min) - 1;
  const glm::ivec2 last = CellAt(reach.max) + 1;
  for (int x = first.x; x <= last.x; ++x) {
    for (int z = first.y; z <= last.y; ++z) {
      if (const auto cell = cells.find(KeyOf({x, z})); cell != cells.end()) gather(cell->second);
    }
  }
  std::ranges::sort(found, {}, [&](const View* view) {
    // The serial settles ties, so equal distances keep the same order in every picture.
    return std::pair(glm::dot(CentreOf(view->boundsWithShadow), viewpoint.forward), view->Serial());
  });
  return found;
}

void ViewIndex::MarkChanged(View& view) {
  // A view that moves several times between pictures waits only once.
  if (view.bucket != &changed) Put(view, changed);
}

void ViewIndex::Remove(View& view) {
  Bucket* const bucket = std::exchange(view.bucket, nullptr);
  if (bucket == nullptr) return;
  // The last view fills the gap, so its stored place must change with it. If the view is itself
  // the last, both steps change nothing.
  bucket->back()->placeInBucket = view.placeInBucket;
  (*bucket)[view.placeInBucket] = bucket->back();
  bucket->pop_back();
}

void ViewIndex::Put(View& view, Bucket& bucket) {
  Remove(view);
  view.bucket = &bucket;
  view.placeInBucket = bucket.size();
  bucket.push_back(&view);
}

void ViewIndex::FileChanged() {
  // `Put` takes the view out of `changed`, which is what ends the loop.
  while (!changed.empty()) {
    View& view = *changed.back();
    const Bounds box = view.boundsWithShadow = WithShadow(view.WorldBounds());
    // Views keep pointers to these buckets; an unordered_map leaves its values in place when it
    // grows.
    Put(view, FitsACell(box) ? cells[KeyOf(CellAt(CentreOf(box)))] : oversized);
  }
}

}  // namespace gridwright
