#pragma once

#include <optional>
#include <vector>

#include "platform/host/controls/atlas.h"
#include "platform/host/controls/flat_mesh.h"
#include "platform/host/gl/program.h"
#include "platform/host/gl/surfaces.h"
#include "platform/host/texture_store.h"

namespace gridwright {

// Draws a painting over a picture of the screen's size. Marks that follow one another with the
// same texture and mask go out in one draw call.
//
// The controls change a few times a second, while the world beneath them moves in every frame. So
// they are kept as a picture of their own, drawn anew only when a draw call differs from the last
// painting's or a texture that they show has changed, and laid over the world in one draw.
class ControlsPainter {
 public:
  explicit ControlsPainter(TextureStore& textures);

  void Paint(const ui::Painting& painting, const gl::Surface& picture);

 private:
  using Mark = ui::Painting::Mark;
  struct Batch {
    GLuint texture = 0;
    glm::ivec4 scissor{0};
    std::vector<FlatMesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;

    bool operator==(const Batch&) const = default;
  };

  void Add(const Mark& mark, const ui::Painting::Box& box);
  void Add(const Mark& mark, const ui::Painting::Picture& picture);
  void Add(const Mark& mark, const ui::GlyphStyle& glyph);
  // Texture 0 stands for plain colour.
  void Use(GLuint newTexture, const ui::Rect& newClip);
  void Flush();
  // Clears the kept picture and draws again what of the last painting this one has matched so far.
  void Redraw();
  void Draw(const Batch& drawn);
  void LayOver(const gl::Surface& picture);

  TextureStore& textures;
  // What the kept picture holds is drawn before the atlas forgets it.
  Atlas atlas{[this] {
    if (!isRedrawn) Redraw();
    Flush();
  }};
  gl::Program plain{"flat"};
  gl::Program textured{"flat", "#define TEXTURED\n"};
  gl::VertexArray layout;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;

  FlatMesh batch;
  GLuint texture = 0;
  ui::Rect clip;

  std::optional<gl::Surface> kept;
  std::vector<Batch> keptBatches;
  // How many of the kept batches this painting has gone out in so far.
  std::size_t matched = 0;
  bool isRedrawn = false;
  int flushes = 0;
};

}  // namespace gridwright
