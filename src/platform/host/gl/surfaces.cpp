/*
 * Sets up framebuffers to draw into and moves pictures out of them. A Surface draws straight into
 * its texture and can be read back into memory. A SmoothSurface draws into multisampled
 * renderbuffers, which cannot be used as textures, so its picture has to be resolved into another
 * framebuffer first. Binding either one also sets the viewport.
 */
#include "platform/host/gl/surfaces.h"

#include <algorithm>
#include <utility>

namespace gridwright::gl {
namespace {

constexpr GLsizei samples = 4;

void BindWithViewport(const Framebuffer& framebuffer, glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  glViewport(0, 0, size.x, size.y);
}

void Attach(const Renderbuffer& buffer, GLenum format, GLenum attachment, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

Surface::Surface(glm::ivec2 size, const void* pixels)
    : size(size), texture(size.x, size.y, pixels) {
  // The attachment below goes to whichever framebuffer is bound, so this comes first. The new
  // surface stays bound afterwards.
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

void Surface::Bind() const { BindWithViewport(framebuffer, size); }

Bitmap Surface::Read() const {
  const std::ptrdiff_t rowBytes = std::ptrdiff_t{size.x} * 4;
  Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(std::size_t(rowBytes * size.y))};
  Bind();
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL returns the bottom row first, so rows are swapped about the middle: of 5 rows, 0 trades
  // with 4 and 1 with 3, while 2 stays.
  for (int row = 0; row < size.y / 2; ++row) {
    const auto upper = bitmap.pixels.begin() + row * rowBytes;
    std::swap_ranges(upper, upper + rowBytes, bitmap.pixels.end() - (row + 1) * rowBytes);
  }
  for (std::size_t opacity = 3; opacity < bitmap.pixels.size(); opacity += 4) {
    bitmap.pixels[opacity] = 255;
  }
  return bitmap;
}

void SmoothSurface::Bind(glm::ivec2 part) {
  BindWithViewport(framebuffer, part);
  // The old flag is returned, so storage is attached on the first call only. It has the full size,
  // not that of the part, so a later call may ask for a larger part.
  if (std::exchange(hasStorage, true)) return;
  Attach(colour, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
  Attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, size);
}

void SmoothSurface::ResolveInto(const Surface& surface) const {
  ResolveInto(surface.FramebufferId(), surface.Size(), GL_COLOR_BUFFER_BIT);
}

void SmoothSurface::ResolveInto(GLuint target, glm::ivec2 part, GLbitfield buffers) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // A multisampled source cannot be scaled or shifted by a blit, so both rectangles are the same.
  // Reading and drawing stay bound to different framebuffers afterwards.
  glBlitFramebuffer(0, 0, part.x, part.y, 0, 0, part.x, part.y, buffers, GL_NEAREST);
}

}  // namespace gridwright::gl
