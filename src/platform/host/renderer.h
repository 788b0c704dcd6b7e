#pragma once

#include <functional>

#include "platform/host/controls/controls_painter.h"
#include "platform/host/gl/surfaces.h"
#include "platform/host/texture_store.h"
#include "platform/host/world/world_painter.h"

namespace gridwright {

// Draws the running game, the world and then the controls, into a picture of the screen's size.
// It needs a Window for as long as it lives.
class Renderer {
 public:
  explicit Renderer(glm::ivec2 size) : samples(size), picture(size) {}

  // Runs `meanwhile` once the picture is handed over, before waiting for it to be filled.
  const gl::Surface& Draw(const std::function<void()>& meanwhile = {});

 private:
  void PaintWorld(const Camera& camera);

  gl::SmoothSurface samples;
  gl::Surface picture;
  WorldPainter world;
  TextureStore textures{world, samples};
  ControlsPainter controls{textures};
  // Whether the last painting of the controls covered the world.
  bool hidWorld = false;
};

}  // namespace gridwright
