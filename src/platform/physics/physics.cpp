/*
 * Answers ray and box queries over box colliders by way of a grid of square cells in x and z. A
 * collider that moves is only queued; CastRay and OverlapBox call IndexMoved first, which enters
 * it in every cell its world bounds cover. VisitNear then offers the colliders of the cells a
 * query touches. The bounds stored in a collider record which cells hold it.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

namespace gridwright {
namespace {

constexpr float cellSize = 16;

template <class Visit>
void VisitCells(const Bounds& box, Visit visit) {
  // Rounding down matters below zero: -3 to 20 covers cells -1, 0 and 1, while a plain cast would
  // put -3 in cell 0.
  const auto cell = [](float at) { return static_cast<int>(std::floor(at / cellSize)); };
  for (int x = cell(box.min.x); x <= cell(box.max.x); ++x) {
    for (int z = cell(box.min.z); z <= cell(box.max.z); ++z) {
      // x fills the upper 32 bits and z the lower; without the cast to uint32 a negative z would
      // spread its sign into x.
      visit(std::uint64_t{static_cast<std::uint32_t>(x)} << 32U | static_cast<std::uint32_t>(z));
    }
  }
}

bool Touch(const Bounds& one, const Bounds& other) {
  return glm::all(glm::lessThanEqual(one.min, other.max)) &&
         glm::all(glm::lessThanEqual(other.min, one.max));
}

std::optional<float> DistanceInto(const Bounds& box, const Ray& ray, float length) {
  // Narrows the stretch of the ray inside the box axis by axis. It starts at 0, so a ray that
  // begins inside gives 0. With faces 4 and 6 ahead, enter is 4 and leave 6; a length of 3 cuts
  // leave to 3, a miss.
  float enter = 0;
  float leave = length;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.min[axis] - ray.origin[axis];
    const float high = box.max[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    // A ray parallel to these two faces misses if it starts outside them; otherwise this axis sets
    // no limit.
    if (speed == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    enter = std::max(enter, std::min(low / speed, high / speed));
    leave = std::min(leave, std::max(low / speed, high / speed));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

Bounds BoxCollider::WorldBounds() const { return Transformed(local, Object().WorldMatrix()); }

std::optional<float> BoxCollider::DistanceAlong(const Ray& ray, float length) const {
  // Needs an indexed collider, as VisitNear supplies. The parts are tried only if the ray meets
  // the bounds of the whole.
  const auto whole = DistanceInto(*indexed, ray, length);
  if (!whole || parts.empty()) return whole;
  std::optional<float> nearest;
  for (const Bounds& part : parts) {
    const Bounds box = Transformed(part, Object().WorldMatrix());
    if (const auto distance = DistanceInto(box, ray, nearest.value_or(length))) nearest = distance;
  }
  return nearest;
}

void BoxCollider::OnDisable() { Physics::Get().Unindex(*this); }

void BoxCollider::OnMoved() { Physics::Get().moved.emplace_back(this); }

template <class Visit>
void Physics::VisitNear(const Bounds& box, LayerMask layers, Visit visit) const {
  VisitCells(box, [&](std::uint64_t key) {
    const auto cell = cells.find(key);
    if (cell == cells.end()) return;
    for (BoxCollider* collider : cell->second) {
      if (Includes(layers, collider->Object().GetLayer())) visit(*collider, *collider->indexed);
    }
  });
}

std::optional<RayHit> Physics::CastRay(const Ray& ray, float length, LayerMask layers) {
  IndexMoved();
  const BoxCollider* best = nullptr;
  // A hit may lie beyond the stretch that finds it: one at 20, found in the first 16, still lets
  // the second stretch look for a nearer one.
  float nearest = length;
  // One stretch at a time, until the rest of the ray lies behind the nearest hit.
  for (int stretch = 0; static_cast<float>(stretch) * cellSize <= nearest; ++stretch) {
    const Vec3 from = ray.origin + ray.direction * (static_cast<float>(stretch) * cellSize);
    const Vec3 to = from + ray.direction * cellSize;
    VisitNear({glm::min(from, to), glm::max(from, to)}, layers,
              [&](const BoxCollider& collider, const Bounds& /*bounds*/) {
                const auto distance = collider.DistanceAlong(ray, nearest);
                if (!distance) return;
                // The distance is at most nearest, so the serial only settles ties, and the lower
                // one wins whatever the order in the cells.
                if (best == nullptr || *distance < nearest || collider.Serial() < best->Serial()) {
                  best = &collider;
                  nearest = *distance;
                }
              });
  }
  if (best == nullptr) return std::nullopt;
  return RayHit{best->Object(), ray.origin + ray.direction * nearest, nearest};
}

std::vector<SceneObject*> Physics::OverlapBox(Vec3 centre, Vec3 halfExtents, LayerMask layers) {
  IndexMoved();
  const Bounds box{centre - halfExtents, centre + halfExtents};
  // A collider in several cells is visited several times; the serial as key keeps it once and
  // fixes the order of the result.
  std::map<std::uint64_t, SceneObject*> byAge;
  VisitNear(box, layers, [&](const BoxCollider& collider, const Bounds& bounds) {
    if (Touch(box, bounds)) byAge.emplace(collider.Serial(), &collider.Object());
  });
  std::vector<SceneObject*> found;
  found.reserve(byAge.size());
  for (const auto& [serial, object] : byAge) found.push_back(object);
  return found;
}

void Physics::Unindex(BoxCollider& collider) {
  if (!collider.indexed) return;
  // Goes by the stored bounds, since the current ones may cover other cells.
  VisitCells(*collider.indexed, [&](std::uint64_t key) { std::erase(cells[key], &collider); });
  collider.indexed.reset();
}

void Physics::IndexMoved() {
  // The queue is emptied as the loop begins. A collider queued twice is taken out and entered
  // again, so no cell holds it twice.
  for (const auto& collider : std::exchange(moved, {})) {
    if (!collider || !collider->IsLive()) continue;
    Unindex(*collider);
    const Bounds bounds = collider->WorldBounds();
    collider->indexed = bounds;
    VisitCells(bounds, [&](std::uint64_t key) { cells[key].push_back(collider.Get()); });
  }
}

}  // namespace gridwright
