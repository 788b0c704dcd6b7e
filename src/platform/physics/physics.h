#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/scene/scene.h"

namespace gridwright {

// A box in its object's space that rays and overlaps find. It counts as the axis-aligned box around
// it, which is exact for quarter turns.
class BoxCollider final : public Component {
 public:
  BoxCollider(Vec3 centre, Vec3 size) : local{centre - size * 0.5F, centre + size * 0.5F} {}

  Bounds WorldBounds() const;

  // For a shape that fills its box poorly: a ray then has to meet one of these smaller boxes, which
  // must lie within it and outlive the collider.
  std::span<const Bounds> parts;

  void OnEnable() override { OnMoved(); }
  void OnDisable() override;
  void OnMoved() override;

 private:
  friend class Physics;

  std::optional<float> DistanceAlong(const Ray& ray, float length) const;

  Bounds local;
  std::optional<Bounds> indexed;
};

struct RayHit {
  Handle<SceneObject> object;
  Vec3 point{};
  float distance = 0;
};

// Finds the colliders of active objects through a grid over the ground plane.
class Physics : public PerRun<Physics> {
 public:
  // The nearest hit, and of equally near ones the oldest collider. A ray that starts inside a
  // collider hits it at distance 0.
  std::optional<RayHit> CastRay(const Ray& ray, float length, LayerMask layers = allLayers);

  // The objects whose colliders touch the box, oldest collider first.
  std::vector<SceneObject*> OverlapBox(Vec3 centre, Vec3 halfExtents, LayerMask layers = allLayers);

 private:
  friend class BoxCollider;

  void Unindex(BoxCollider& collider);
  void IndexMoved();
  template <class Visit>
  void VisitNear(const Bounds& box, LayerMask layers, Visit visit) const;

  std::unordered_map<std::uint64_t, std::vector<BoxCollider*>> cells;
  std::vector<Handle<BoxCollider>> moved;
};

}  // namespace gridwright
