/*
 * Draws a plume whose puffs are not stored: each picture works them out from the clock, the start
 * and stop times and the puff's number. `Play` and `Stop` only move those two times.
 */
#include "platform/drawing/smoke.h"

#include <cmath>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/drawing/draw_list.h"
#include "platform/models/mesh_builder.h"

namespace gridwright {
namespace {

constexpr double puffInterval = 0.4;
constexpr double puffLife = 3.2;
// How far a puff gets in its life.
constexpr float rise = 4.5F;
constexpr Vec3 drift{2.2F, 0, -1};
constexpr float scatter = 0.5F;

const Mesh& PuffMesh() {
  // Static, because the draw list takes a bare pointer to a mesh that must live as long as the
  // process.
  static const Mesh mesh = [] {
    MeshBuilder builder;
    builder.Blob(Vec3(1), 7, 0.1F, 1);
    return builder.Take();
  }();
  return mesh;
}

}  // namespace

void Smoke::Play() {
  if (IsPlaying()) return;
  // After a short pause the plume just goes on, so that the puffs in the air do not vanish.
  const double now = Clock::Get().Now();
  // A first `Play` also starts afresh, as the time since a stop at minus infinity is infinite.
  if (now - stoppedAt > puffLife / 2) startedAt = now;
  stoppedAt = never;
}

void Smoke::Stop() {
  if (IsPlaying()) stoppedAt = Clock::Get().Now();
}

Bounds Smoke::WorldBounds() const {
  const Vec3 source = Object().Position();
  // Where a puff without stray ends at age 1; the padding below covers stray and radius.
  const Vec3 end = source + drift + worldUp * rise;
  return {glm::min(source, end) - radius - scatter, glm::max(source, end) + radius + scatter};
}

void Smoke::Draw(DrawList& list) const {
  const double now = Clock::Get().Now();
  if (now - stoppedAt > puffLife) return;
  // Skips puffs that have outlived their life: 10.1 seconds after the start, 6.9 / 0.4 rounds up
  // to puff 18, born at 7.2.
  const double firstPuff = std::ceil((now - puffLife - startedAt) / puffInterval);
  for (auto puff = static_cast<std::uint64_t>(std::max(firstPuff, 0.0));; ++puff) {
    const double bornAt = startedAt + static_cast<double>(puff) * puffInterval;
    // No puff is born after the stop, but earlier ones live out their time.
    if (bornAt >= std::min(now, stoppedAt)) return;
    const auto age = static_cast<float>((now - bornAt) / puffLife);
    // Seeded by view and puff, so a puff keeps its stray, turn and size from picture to picture.
    // The order of the draws below matters for the same reason.
    RandomSequence random(Serial() * 7919 + puff);
    const Vec3 stray{random.Real(-scatter, scatter), 0, random.Real(-scatter, scatter)};
    // Height grows evenly with age but drift with its square, so the plume bends over as it
    // climbs.
    const Vec3 place = Object().Position() + (worldUp * rise + stray + drift * age) * age;
    // Starts at a quarter of full size, swells quickly, then shrinks to nothing at age 1.
    const float swell = std::min(0.3F + 1.4F * std::sqrt(age), 1.2F) * (1 - age * age * age) / 1.2F;
    Mat4 transform = glm::translate(Mat4(1), place);
    transform = glm::rotate(transform, random.Real(0, 6) + age, worldUp);
    transform = glm::scale(transform, Vec3(radius * swell * random.Real(0.75F, 1)));
    list.meshes.push_back({&PuffMesh(), nullptr, transform, &look});
  }
}

}  // namespace gridwright
