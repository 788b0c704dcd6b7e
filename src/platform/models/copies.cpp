/*
 * Starts each line with one matrix and lets every copying option multiply the list, so `repeat=3`
 * followed by a mirror gives 6 copies. `Steps` yields the matrices of one option, and
 * `PlaceCopies` combines each with the copies so far. Options that do not copy yield no steps and
 * leave the list alone.
 */
#include "platform/models/copies.h"

#include <utility>

#include "platform/models/mesh_builder.h"

namespace gridwright {
namespace {

// What one option does to each of the copies so far; nothing if it is not a copying option.
std::vector<glm::mat4> Steps(const Statement& line, std::string_view key, std::string_view value) {
  const glm::vec3 zero(0);
  std::vector<glm::mat4> steps;
  if (key == "mirror") {
    // The identity keeps the original beside its reflection; for x the scale is 1 - 2 * (1, 0, 0)
    // = (-1, 1, 1).
    steps = {glm::mat4(1), Placement(zero, zero, 1.0f - 2.0f * ReadAxis(line, value))};
  } else if (key == "repeat") {
    const size_t colon = value.find(':');
    if (colon == std::string_view::npos) line.Fail("expected repeat=COUNT:X,Y,Z");
    const glm::vec3 step = line.Point(value.substr(colon + 1));
    const int count = line.Count(value.substr(0, colon), 1);
    for (int i = 0; i < count; ++i) steps.push_back(Placement(step * static_cast<float>(i)));
  } else if (key == "around" || key == "wheel" || key == "orbit") {
    const glm::vec3 fullTurn = key == "around" ? glm::vec3(0, 360, 0) : glm::vec3(0, 0, 360);
    const int count = line.Count(value, 1);
    for (int i = 0; i < count; ++i) {
      // A count of 4 gives 0, 90, 180 and 270 degrees; 360 would repeat the first.
      steps.push_back(
          Placement(zero, fullTurn * static_cast<float>(i) / static_cast<float>(count)));
    }
  }
  return steps;
}

}  // namespace

std::vector<glm::mat4> PlaceCopies(const Statement& line) {
  const std::string_view turn = line.Option("turn", "0");
  const bool yawOnly = turn.find(',') == std::string_view::npos;
  std::vector copies{Placement(line.Point(line.Option("at", "0,0,0")),
                               yawOnly ? glm::vec3(0, line.Number(turn), 0) : line.Point(turn),
                               line.Size(line.Option("scale", "1")))};
  for (const auto& [key, value] : line.options) {
    std::vector<glm::mat4> multiplied;
    for (const glm::mat4& step : Steps(line, key, value)) {
      for (glm::mat4 copy : copies) {
        if (key == "orbit") {
          copy[3] = step * copy[3];  // Carried round, but left upright.
        } else {
          // Multiplying from the left applies the step after everything already in the copy, about
          // the origin of the surrounding space rather than the shape's own.
          copy = step * copy;
        }
        multiplied.push_back(copy);
      }
    }
    if (!multiplied.empty()) copies = std::move(multiplied);
  }
  return copies;
}

glm::vec3 ReadAxis(const Statement& line, std::string_view text) {
  if (text != "x" && text != "y" && text != "z") line.Fail("expected the axis x, y or z");
  glm::vec3 axis(0);
  axis[text[0] - 'x'] = 1;
  return axis;
}

}  // namespace gridwright
