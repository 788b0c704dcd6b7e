/*
 * Draws the game into a picture in memory. Draw and Capture both go through Ready, which makes the
 * context and renderer when first needed and replaces them when the screen's size has changed.
 */
#include "platform/host/offscreen_host.h"

#include "platform/core/screen.h"
#include "platform/drawing/screenshots.h"
#include "platform/host/renderer.h"
#include "platform/host/window.h"

namespace gridwright {

// The order of members matters: the renderer is made after the window's context and destroyed
// before it.
struct OffscreenHost::Graphics {
  glm::ivec2 size;
  Window window{{16, 16}, WindowMode::Offscreen};  // Only its context is used.
  Renderer renderer{size};
};

OffscreenHost::OffscreenHost() = default;
OffscreenHost::~OffscreenHost() = default;

void OffscreenHost::Connect() {
  Screenshots::Get().Connect([this] { return EncodePng(Capture()); });
}

void OffscreenHost::Draw(const std::function<void()>& meanwhile) {
  Ready().renderer.Draw(meanwhile);
  glFinish();
}

Bitmap OffscreenHost::Capture() { return Ready().renderer.Draw().Read(); }

OffscreenHost::Graphics& OffscreenHost::Ready() {
  const glm::ivec2 size = Screen::Get().Size();
  // The old graphics go before new ones are made, so two contexts never exist side by side here.
  if (graphics && graphics->size != size) graphics.reset();
  if (!graphics) graphics = std::make_unique<Graphics>(size);
  return *graphics;
}

}  // namespace gridwright
