#include "platform/host/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/errors.h"
#include "platform/host/gl/surfaces.h"
#include "platform/host/letterbox.h"

namespace gridwright {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw FatalError(what + ": " + SDL_GetError()); }

SDL_Window* Open(glm::ivec2 size, WindowMode mode) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (mode == WindowMode::Fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Where there is no window manager, nothing else would make it that large.
    if (SDL_DisplayMode desktop; SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
      size = {desktop.w, desktop.h};
    }
  }
  SDL_Window* window = SDL_CreateWindow("Gridwright", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (window == nullptr) Fail("cannot open a window");
  return window;
}

// Mesa's drivers lose a little memory each time they are unloaded, which a leak check reports.
void KeepDriversLoaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* found) {
        const std::string_view name = library->dlpi_name;
        if (name.ends_with("_dri.so") || name.find("/libEGL") != std::string_view::npos) {
          static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
        }
        return 0;
      },
      &drivers);
  for (const std::string& driver : drivers) {
    dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

// A software renderer takes and frees megabytes in every frame. Handing them back to the system
// each time costs a third of the frame.
void KeepFreedMemoryAtHand() {
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
}

}  // namespace

Window::Video::Video(WindowMode mode) {
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (mode == WindowMode::Offscreen) {
    // Nobody reads the events, so a signal must end the process as usual.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // Left to itself, SDL would fall back on a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

Window::Window(glm::ivec2 size, WindowMode mode)
    : video(mode),
      window(Open(size, mode), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
  if (!context) Fail("the display has no OpenGL ES 3.0");
  KeepDriversLoaded();
  KeepFreedMemoryAtHand();
  SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return size;
}

void Window::Fill(Colour colour) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(colour.r, colour.g, colour.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window.get());
}

void Window::Present(const gl::Surface& picture) {
  const Letterbox box(picture.Size(), Size());
  const glm::ivec2 from = box.corner;
  const glm::ivec2 to = box.corner + box.size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.FramebufferId());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  if (to - from != Size()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBlitFramebuffer(0, 0, picture.Size().x, picture.Size().y, from.x, from.y, to.x, to.y,
                    GL_COLOR_BUFFER_BIT, to - from == picture.Size() ? GL_NEAREST : GL_LINEAR);
  SDL_GL_SwapWindow(window.get());
}

}  // namespace gridwright
