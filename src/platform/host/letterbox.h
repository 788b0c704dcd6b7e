#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace gridwright {

// Where the game's screen lies in a window of another shape: centred and as large as it fits.
struct Letterbox {
  Letterbox(glm::vec2 screen, glm::vec2 window)
      : screen(screen),
        size(glm::round(screen * std::min(window.x / screen.x, window.y / screen.y))),
        corner(glm::floor((window - size) / 2.0F)) {}

  // From window pixels to the nearest point of the screen, both from the lower left.
  glm::vec2 ToScreen(glm::vec2 point) const {
    return glm::clamp((point - corner) / size, 0.0F, 1.0F) * screen;
  }

  glm::vec2 screen;
  glm::vec2 size;
  glm::vec2 corner;
};

}  // namespace gridwright
