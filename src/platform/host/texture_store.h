#pragma once

#include <optional>
#include <unordered_map>

#include "platform/drawing/texture.h"
#include "platform/host/gl/surfaces.h"
#include "platform/host/world/world_painter.h"

namespace gridwright {

// Makes and keeps the pixels of textures.
class TextureStore {
 public:
  explicit TextureStore(WorldPainter& painter) : painter(painter) {}

  // An up-to-date OpenGL texture with its top row at v = 0 and its colours multiplied by their
  // opacity. It may draw to get there, and leaves the caller's drawing state as it was.
  GLuint Get(const TexturePtr& texture);
  // Frees the textures that nothing else holds any more.
  void Sweep();

 private:
  struct Entry {
    gl::Surface surface;
    std::optional<gl::SmoothSurface> samples;  // Only for those that are drawn again.
    double drawnAt = 0;
  };

  Entry Make(const Texture& texture);
  void Refresh(const TexturePtr& texture, Entry& entry);

  WorldPainter& painter;
  std::unordered_map<TexturePtr, Entry> entries;
};

}  // namespace gridwright
