#pragma once

#include <cstdint>
#include <optional>

struct SDL_TouchFingerEvent;

namespace gridwright {

class Window;

// Hands the window's events to the running game: the first finger, which may be the mouse, to the
// touchscreen, and the keyboard to the focused text field.
class WindowInput {
 public:
  explicit WindowInput(const Window& window) : window(window) {}

  // False once the player has closed the window.
  bool Poll();

 private:
  void Touch(const SDL_TouchFingerEvent& event);

  const Window& window;
  std::optional<std::int64_t> finger;
};

}  // namespace gridwright
