#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/models/model_library.h"

namespace gridwright {
namespace {

// Calls `check` with levels 1 to 3 of each kind.
template <class Check>
void ForEachLevel(std::initializer_list<std::string> kinds, Check check) {
  for (const std::string& kind : kinds) {
    for (const char* level : {"_1", "_2", "_3"}) {
      SCOPED_TRACE(kind + level);
      check(GetModel(kind + level));
    }
  }
}

TEST(TownModels, EveryModelBuildsAndKeepsToItsBlockAndItsTriangles) {
  for (const std::string& name : ModelNames()) {
    const Model& model = GetModel(name);
    // Minimap marks may overhang their block, and the title's scenery stands on none.
    if (name.starts_with("map_") || name.starts_with("title_")) continue;
    const glm::vec3 reach = glm::max(-model.bounds.min, model.bounds.max);
    EXPECT_LE(std::max(reach.x, reach.z), 5) << name;
    EXPECT_LE(reach.y, 9.5f) << name;
    const bool trees = name.starts_with("wood_") || name.starts_with("tree_patch_");
    EXPECT_LE(model.TriangleCount(), trees ? 170 : 2500) << name;
  }
}

TEST(TownModels, WiresStayAttachedWhenAPoleOrSubstationTurns) {
  ForEachLevel({"power_line", "substation"}, [](const Model& model) {
    const glm::vec3 socket = model.Anchor("socketA");
    EXPECT_EQ(std::hypot(socket.x, socket.z), 0);
    // A wire sags to 9/16 of its sockets' height, and the van has to pass under it.
    EXPECT_GT(model.Anchor("socketB").y * 9 / 16, GetModel("van").bounds.max.y);
  });
}

TEST(TownModels, ConsumersLeaveRoomForTheirStationWhicheverWayEitherIsTurned) {
  const MeshBounds& station = GetModel("consumer_station").bounds;
  const auto inTheWay = [&station](const MeshVertex& vertex) {
    const glm::vec3 point = vertex.position;
    return point.x * point.z < 0 && std::abs(point.x) > station.min.x &&
           std::abs(point.z) > -station.max.z;
  };
  ForEachLevel({"industry", "hotel", "park", "mine"}, [&](const Model& model) {
    for (const ModelPart& part : model.parts) {
      EXPECT_EQ(std::ranges::count_if(part.mesh.vertices, inTheWay), 0);
    }
  });
}

}  // namespace
}  // namespace gridwright
