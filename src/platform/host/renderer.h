#pragma once

#include "platform/host/controls/controls_painter.h"
#include "platform/host/gl/surfaces.h"
#include "platform/host/texture_store.h"
#include "platform/host/world/world_painter.h"

namespace gridwright {

// Draws the running game, the world and then the controls, into a picture of the screen's size.
// It needs a Window for as long as it lives.
//
// While a software renderer fills the world's samples, this thread lays out the controls and draws
// what changed of them into their own picture; only then does it wait for the world.
class Renderer {
 public:
  explicit Renderer(glm::ivec2 size) : samples(size), picture(size) {}

  const gl::Surface& Draw();

 private:
  // Resolves the world's samples into the picture, unless that is done.
  void Settle();

  gl::SmoothSurface samples;
  gl::Surface picture;
  WorldPainter world;
  TextureStore textures{world, samples, [this] { Settle(); }};
  ControlsPainter controls{textures};
  bool isSettled = true;
  // Whether the last painting of the controls covered the whole screen.
  bool hidWorld = false;
};

}  // namespace gridwright
