#pragma once

#include <glm/mat4x4.hpp>
#include <string_view>
#include <vector>

#include "platform/models/statement.h"

namespace gridwright {

inline constexpr std::string_view copyOptions = "at turn scale repeat mirror around wheel orbit";

// Where a line of a model file puts its shape: first scaled, turned and moved, then multiplied by
// each copying option in the order written.
std::vector<glm::mat4> PlaceCopies(const Statement& line);

// The unit vector for "x", "y" or "z".
glm::vec3 ReadAxis(const Statement& line, std::string_view text);

}  // namespace gridwright
