/*
 * Compares the shadow of a whole model with that of its reduced casters, which must have fewer
 * than half the triangles. Both are sampled on the same grid of ground points, and the points
 * where they disagree are counted.
 */
#include "platform/drawing/shadow_casters.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/drawing/sun.h"
#include "platform/models/model.h"
#include "platform/models/model_library.h"

namespace gridwright {
namespace {

// Whether the sun's ray to this point of the ground passes through the front of a high triangle.
bool Shades(const Mesh& mesh, Vec2 point) {
  for (std::size_t first = 0; first < mesh.vertices.size(); first += 3) {
    std::array<Vec2, 3> to{};
    bool isHigh = false;
    for (std::size_t i = 0; i < 3; ++i) {
      const Vec3 corner = mesh.vertices[first + i].position;
      // Slides the corner down the ray to the ground, which takes a ray that falls by one for each
      // step, and makes the point the origin. The origin is inside if the three corners turn
      // around it the same way; a triangle seen from behind turns the other way and does not
      // count.
      to[i] = Vec2(corner.x, corner.z) + Vec2(sunRay.x, sunRay.z) * corner.y - point;
      isHigh |= corner.y > shadowHeight;
    }
    const auto turns = [](Vec2 a, Vec2 b) { return a.x * b.y < a.y * b.x; };
    if (isHigh && turns(to[0], to[1]) && turns(to[1], to[2]) && turns(to[2], to[0])) return true;
  }
  return false;
}

TEST(ShadowCasters, AFractionOfTheTrianglesCastsTheSameShadow) {
  for (const char* name : {"hotel_3", "power_line_3", "substation_2"}) {
    const Mesh& whole = GetModel(name).parts[0].mesh;
    const Mesh casters = ShadowCasters(whole, sunRay);
    EXPECT_LT(casters.TriangleCount(), whole.TriangleCount() / 2) << name;

    int shaded = 0;
    int differing = 0;
    for (int x = -110; x < 40; ++x) {
      for (int z = -40; z < 90; ++z) {
        const Vec2 point = Vec2(x, z) * 0.1371F + 0.003F;
        const bool isShaded = Shades(whole, point);
        shaded += isShaded ? 1 : 0;
        differing += isShaded != Shades(casters, point) ? 1 : 0;
      }
    }
    // Guards against a comparison of two empty shadows. The next limit is half a percent, rounded
    // down: 1000 shaded points allow 5 to differ.
    EXPECT_GT(shaded, 300) << name;
    EXPECT_LE(differing, shaded / 200) << name;
  }
}

}  // namespace
}  // namespace gridwright
