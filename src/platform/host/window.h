#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "platform/core/colour.h"

struct SDL_Window;

namespace gridwright {

namespace gl {
class Surface;
}

enum class WindowMode { Windowed, Fullscreen, Offscreen };

// A window with a current OpenGL ES 3.0 context. Only one may exist at a time.
class Window {
 public:
  // Throws FatalError when there is no display, or it cannot give such a context.
  Window(glm::ivec2 size, WindowMode mode);

  // In pixels.
  glm::ivec2 Size() const;
  // Shows one plain colour, which needs no renderer.
  void Fill(Colour colour);
  // Shows a picture as large as it fits, between black bars.
  void Present(const gl::Surface& picture);

 private:
  struct Video {
    explicit Video(WindowMode mode);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace gridwright
