/*
 * Uploads textures, describes vertex attributes and draws indexed triangles, acting on whatever is
 * bound at the time. The texture constructor binds its own name, but SetAttribute and DrawIndexed
 * need the caller to have bound the vertex array and buffer beforehand.
 */
#include "platform/host/gl/objects.h"

namespace gridwright::gl {
namespace {

// OpenGL takes an offset into a buffer in the guise of a pointer.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Texture2D::Texture2D(int width, int height, const void* pixels, GLenum format) {
  glBindTexture(GL_TEXTURE_2D, Id());
  // The default alignment of 4 would expect a GL_RED row of 3 pixels to take 4 bytes instead of 3
  // and skew the rows after it.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Depth is read as it lies: a depth texture is not smoothed.
  const bool isDepth = format == GL_DEPTH_STENCIL;
  if (isDepth) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, format,
                 GL_UNSIGNED_INT_24_8, pixels);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, width, height, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
  }
  const GLint filter = isDepth ? GL_NEAREST : GL_LINEAR;
  // The default minifying filter needs mipmaps; with only level 0 uploaded, the texture would
  // count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetAttribute(GLuint location, int size, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Types other than GL_FLOAT are normalised: an unsigned byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(location, size, type, type == GL_FLOAT ? GL_FALSE : GL_TRUE,
                        static_cast<GLsizei>(stride), BufferOffset(offset));
}

void DrawIndexed(std::size_t first, std::size_t count, IndexSize size) {
  const bool isShort = size == IndexSize::Short;
  // OpenGL wants the start in bytes: a first of 6 becomes offset 12 for short indices and 24 for
  // long ones.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count),
                 isShort ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                 BufferOffset(first * (isShort ? sizeof(GLushort) : sizeof(GLuint))));
}

}  // namespace gridwright::gl
