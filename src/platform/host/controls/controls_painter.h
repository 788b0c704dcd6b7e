#pragma once

#include "platform/host/controls/atlas.h"
#include "platform/host/controls/flat_mesh.h"
#include "platform/host/gl/program.h"
#include "platform/host/texture_store.h"

namespace gridwright {

// Draws a painting into the bound framebuffer, which has the screen's size. Marks that follow one
// another with the same texture and mask go out in one draw call.
class ControlsPainter {
 public:
  explicit ControlsPainter(TextureStore& textures);

  void Paint(const ui::Painting& painting);

 private:
  using Mark = ui::Painting::Mark;

  void Add(const Mark& mark, const ui::Painting::Box& box);
  void Add(const Mark& mark, const ui::Painting::Picture& picture);
  void Add(const Mark& mark, const ui::GlyphStyle& glyph);
  // Texture 0 stands for plain colour.
  void Use(GLuint newTexture, const ui::Rect& newClip);
  void Flush();

  TextureStore& textures;
  Atlas atlas{[this] { Flush(); }};
  gl::Program plain{"flat"};
  gl::Program textured{"flat", "#define TEXTURED\n"};
  gl::VertexArray layout;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;

  FlatMesh batch;
  GLuint texture = 0;
  ui::Rect clip;
};

}  // namespace gridwright
