#pragma once

#include <optional>
#include <span>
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
// they are kept as a picture of their own and laid over the world in one draw. Where marks differ
// from the last painting's, or show a texture that has changed, that part of the picture is drawn
// anew, with all the marks that lie over it.
class ControlsPainter {
 public:
  explicit ControlsPainter(TextureStore& textures);

  void Paint(const ui::Painting& painting, const gl::Surface& picture);

 private:
  using Mark = ui::Painting::Mark;
  // What a mark comes to: its triangles, with what they are drawn with.
  struct Piece {
    GLuint texture = 0;
    glm::ivec4 scissor{0};
    std::vector<FlatMesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Where it may change pixels, within its scissor.
    ui::Rect reach;
    // A texture that it shows has changed since the last painting.
    bool isFresh = false;
    std::size_t hash = 0;

    bool operator==(const Piece& other) const {
      return !isFresh && !other.isFresh && texture == other.texture && scissor == other.scissor &&
             vertices == other.vertices && indices == other.indices;
    }
  };

  void Add(const Mark& mark, const ui::Painting::Box& box);
  void Add(const Mark& mark, const ui::Painting::Picture& picture);
  void Add(const Mark& mark, const ui::GlyphStyle& glyph);
  // Texture 0 stands for plain colour.
  void Use(GLuint newTexture, const ui::Rect& newClip);
  // Takes what the mark has added as a piece, unless it lies wholly outside its clip.
  void Finish();
  static std::size_t HashOf(const Piece& piece);
  // The parts of the picture where this painting's pieces differ from the last's.
  std::vector<ui::Rect> Changed() const;
  static std::vector<ui::Rect> Merged(std::vector<ui::Rect> parts);
  // Clears `area` of the kept picture and draws into it those of `drawn` that reach it.
  void Redraw(const ui::Rect& area, std::span<const Piece> drawn);
  // The same without clearing it first.
  void DrawOver(const ui::Rect& area, std::span<const Piece> drawn);
  void Draw(const gl::Program& program, GLuint drawnTexture, glm::ivec4 scissor,
            const FlatMesh& mesh);
  void LayOver(const gl::Surface& picture);
  void FindReach();

  TextureStore& textures;
  // Before the atlas forgets what the pieces so far show, they are drawn, and the rest as they
  // come.
  Atlas atlas{[this] {
    if (isDrawnAtOnce) return;
    Redraw(whole, pieces);
    isDrawnAtOnce = true;
  }};
  gl::Program plain{"flat", "#define SHAPED\n"};
  gl::Program textured{"flat", "#define TEXTURED\n#define SHAPED\n"};
  // Lays the kept picture over the world.
  gl::Program laying{"flat", "#define TEXTURED\n"};
  gl::VertexArray layout;
  gl::Buffer vertexBuffer;
  gl::Buffer indexBuffer;

  FlatMesh batch;
  GLuint texture = 0;
  ui::Rect clip;
  bool isFresh = false;

  std::optional<gl::Surface> kept;
  ui::Rect whole;
  std::vector<Piece> pieces;
  std::vector<Piece> keptPieces;
  // What of the kept picture is laid over the world: where its marks reach.
  FlatMesh layingOver;
  bool isDrawnAtOnce = false;
};

}  // namespace gridwright
