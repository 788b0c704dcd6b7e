#pragma once

#include <limits>
#include <optional>
#include <unordered_map>

#include "platform/drawing/texture.h"
#include "platform/host/gl/surfaces.h"
#include "platform/host/world/world_painter.h"

namespace gridwright {

// Makes and keeps the pixels of textures.
class TextureStore {
 public:
  // It draws over `screenSamples`, so ask for textures only once the screen has been resolved.
  TextureStore(WorldPainter& painter, gl::SmoothSurface& screenSamples)
      : painter(painter), screenSamples(screenSamples) {}

  // An up-to-date OpenGL texture with its top row at v = 0 and its colours multiplied by their
  // opacity. It may draw to get there, and leaves the caller's drawing state as it was.
  GLuint Get(const TexturePtr& texture);
  // Frees the textures that nothing else holds any more.
  void Sweep();
  // Goes up each time that a texture is made or drawn anew.
  int Changes() const { return changes; }

 private:
  struct Entry {
    gl::Surface surface;
    // For a camera's target that does not borrow the screen's.
    std::optional<gl::SmoothSurface> samples;
    double drawnAt = -std::numeric_limits<double>::infinity();
  };

  Entry Make(const Texture& texture);
  void Refresh(const TexturePtr& texture, Entry& entry);

  WorldPainter& painter;
  gl::SmoothSurface& screenSamples;
  std::unordered_map<TexturePtr, Entry> entries;
  int changes = 0;
};

}  // namespace gridwright
