#pragma once

#include <GLES3/gl3.h>

#include <utility>

// Owners of OpenGL names. Each must be made and destroyed while the window's context lives.
namespace gridwright::gl {

template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Object {
 public:
  Object() { generate(1, &id); }
  Object(Object&& other) noexcept : id(std::exchange(other.id, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(id, other.id);
    return *this;
  }
  ~Object() { release(1, &id); }

  GLuint Id() const { return id; }

 private:
  GLuint id = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

// A smoothly sampled texture, clamped at its edges. It is left bound.
class Texture2D {
 public:
  // `format` is GL_RGBA or GL_RED, one byte a channel, in rows without padding; or
  // GL_DEPTH_STENCIL, the depth of a picture with several samples a pixel, sampled as it lies.
  Texture2D(int width, int height, const void* pixels = nullptr, GLenum format = GL_RGBA);

  GLuint Id() const { return name.Id(); }

 private:
  Object<glGenTextures, glDeleteTextures> name;
};

// Points an attribute of the bound vertex array into the bound buffer. Whole-number types are
// read as fractions of their range.
void SetAttribute(GLuint location, int size, GLenum type, std::size_t stride, std::size_t offset);

enum class IndexSize { Short, Long };

// Draws `count` indices of the bound vertex array as triangles, from index `first` on. Short ones
// have 16 bits, long ones 32.
void DrawIndexed(std::size_t first, std::size_t count, IndexSize size = IndexSize::Long);

}  // namespace gridwright::gl
