#pragma once

#include <glm/vec2.hpp>

#include "platform/host/bitmap.h"
#include "platform/host/gl/objects.h"

namespace gridwright::gl {

// A texture that can be drawn into.
class Surface {
 public:
  explicit Surface(glm::ivec2 size, const void* pixels = nullptr);

  glm::ivec2 Size() const { return size; }
  GLuint TextureId() const { return texture.Id(); }
  GLuint FramebufferId() const { return framebuffer.Id(); }
  // Makes it the framebuffer that is drawn into, all of it.
  void Bind() const;
  // The picture as it would look on the screen, opaque.
  Bitmap Read() const;

 private:
  glm::ivec2 size;
  Texture2D texture;
  Framebuffer framebuffer;
};

// A framebuffer with several samples a pixel, depth and stencil, for drawing the world. It takes
// its memory, which is slow to get, only when it is first bound.
class SmoothSurface {
 public:
  explicit SmoothSurface(glm::ivec2 size) : size(size) {}

  glm::ivec2 Size() const { return size; }
  // Makes it the framebuffer that is drawn into, this much of it from the lower left.
  void Bind(glm::ivec2 part);
  // Blends the samples into a surface of the size that was drawn.
  void ResolveInto(const Surface& surface) const;
  // The same into `part` of another framebuffer, for `buffers` among colour and depth: of depth,
  // one sample of each pixel is kept.
  void ResolveInto(GLuint framebuffer, glm::ivec2 part, GLbitfield buffers) const;

 private:
  glm::ivec2 size;
  Renderbuffer colour;
  Renderbuffer depth;
  Framebuffer framebuffer;
  bool hasStorage = false;
};

}  // namespace gridwright::gl
