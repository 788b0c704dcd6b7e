/*
 * Turns a rank into the box that the camera rig may move in, from a table read whole on the first
 * call and kept from then on.
 */
#include "interface/camera/camera_movement_area_data.h"

#include <array>

#include "platform/core/content_json.h"

namespace gridwright {

Bounds CameraMovementAreaData::GetConstraints(Ranks rank) {
  constexpr std::string_view file = "camera.json";
  static const auto areas = ReadContentJson(file, [&](const nlohmann::json& table) {
    std::array<Bounds, rankCount> read;
    for (std::size_t index = 0; index < read.size(); ++index) {
      const std::string name(NameOf(static_cast<Ranks>(index)));
      const auto x = table.at(name).at("x").get<std::array<float, 2>>();
      const auto z = table.at(name).at("z").get<std::array<float, 2>>();
      if (x[0] > x[1] || z[0] > z[1]) RejectContent(file, name + ": the lower limit comes first");
      // Both corners share one height, so clamping a position to the box also sets its y to 25.
      read[index] = {{x[0], rigHeight, z[0]}, {x[1], rigHeight, z[1]}};
    }
    return read;
  });
  return areas.at(static_cast<std::size_t>(rank));
}

}  // namespace gridwright
