#include "platform/host/world/ribbons.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/drawing/line_view.h"
#include "platform/runtime.h"
#include "platform/scene/scene.h"

namespace gridwright {
namespace {

// A kept picture gives up what has gone from sight while it reached into the screen: so a rim must
// reach no further than the view that finds its line in sight, and yet hold all that it draws, as
// the camera sees it.
TEST(Ribbons, RimLiesWithinItsLineAsTheCameraSeesIt) {
  const Runtime runtime{{.screenWidth = 320, .screenHeight = 240}};
  auto& line = Scene::Get().AddRoot("Line").Add<LineView>();
  const std::vector<Vec3> points{{-10, 3, -10}, {0, 2, -9}, {10, 3.5F, -12}};
  line.SetPoints(points);
  const Vec3 sight = glm::normalize(Vec3(0.4F, -1, -0.6F));
  const Vec3 right = glm::normalize(glm::cross(sight, Vec3(0, 1, 0)));
  const Vec3 up = glm::cross(right, sight);
  struct Case {
    float width;
    float rim;
  };
  for (const auto [width, rim] : {Case{0.1F, 0.05F}, Case{1, 0.5F}, Case{0.02F, 0.3F}}) {
    line.width = width;
    line.rim = rim;
    const DrawList::LineDraw drawn{line.Points(), width, {1, 1, 1}, rim};
    const Bounds reach = Ribbons::RimBounds(drawn);
    const Bounds view = line.WorldBounds();
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(reach.min, view.min)) &&
                glm::all(glm::lessThanEqual(reach.max, view.max)))
        << width << " " << rim;

    std::vector<MeshVertex> vertices;
    std::vector<GLuint> corners;
    Ribbons::AddRims(std::span(&drawn, 1), sight, vertices, corners);
    ASSERT_FALSE(corners.empty());
    const Vec3 middle = (reach.min + reach.max) * 0.5F;
    const Vec3 extent = (reach.max - reach.min) * 0.5F;
    for (const MeshVertex& vertex : vertices) {
      for (const Vec3 axis : {right, up}) {
        EXPECT_LE(std::abs(glm::dot(vertex.position - middle, axis)),
                  glm::dot(extent, glm::abs(axis)) + 1e-4F)
            << width << " " << rim;
      }
    }
  }
}

}  // namespace
}  // namespace gridwright
