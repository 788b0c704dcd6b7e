#include "platform/host/controls/controls_painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/core/screen.h"

namespace gridwright {
namespace {

// Above this many pixels, not sampling a texture saves more than another draw call costs.
constexpr float largeBox = 12000;
constexpr float largestSprite = 1000;

ui::Rect OnPixels(const ui::Rect& rect) { return {glm::round(rect.min), glm::round(rect.max)}; }

float RoundTo(float value, float step) { return std::round(value / step) * step; }

template <class Item>
void Upload(GLenum target, const gl::Buffer& buffer, const std::vector<Item>& items) {
  glBindBuffer(target, buffer.Id());
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(),
               GL_STREAM_DRAW);
}

}  // namespace

ControlsPainter::ControlsPainter(TextureStore& textures) : textures(textures) {
  using Vertex = FlatMesh::Vertex;
  glBindVertexArray(layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
  gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texturePoint));
  gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, colour));
  glBindVertexArray(0);
}

void ControlsPainter::Paint(const ui::Painting& painting) {
  const Vec2 screen = Screen::Get().Size();
  for (const gl::Program* program : {&plain, &textured}) {
    program->Use();
    glUniform2f(program->Uniform("screenSize"), screen.x, screen.y);
  }
  for (const Mark& mark : painting.marks) {
    std::visit([&](const auto& kind) { Add(mark, kind); }, mark.kind);
  }
  Flush();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

void ControlsPainter::Add(const Mark& mark, const ui::Painting::Box& box) {
  const ui::Rect rect = OnPixels(mark.rect);
  if (rect.IsEmpty()) return;
  const bool isLarge = box.outline == 0 && rect.Size().x * rect.Size().y > largeBox;
  if (box.texture) {
    Use(textures.Get(box.texture), mark.clip);
    batch.AddBox(rect, {{0, 0}, {1, 1}}, mark.colour, box);
  } else {
    Use(isLarge ? 0 : atlas.TextureId(), mark.clip);
    batch.AddBox(rect, {atlas.White(), atlas.White()}, mark.colour, box);
  }
}

void ControlsPainter::Add(const Mark& mark, const ui::Painting::Picture& picture) {
  const float side = std::round(std::min(mark.rect.Size().x, mark.rect.Size().y));
  if (side < 1) return;
  // Large pictures come in steps, so that one which grows is not drawn anew at every size.
  const float drawnSide = std::min(side > 160 ? std::ceil(side / 32) * 32 : side, largestSprite);
  const Atlas::Sprite sprite = atlas.Picture(picture.name, static_cast<int>(drawnSide));
  const Vec2 size = sprite.rect.Size() * side / drawnSide;
  const Vec2 corner = glm::round(mark.rect.Centre() - size / 2.0F + 0.01F);
  Use(atlas.TextureId(), mark.clip);
  batch.AddSprite({corner, corner + size}, sprite.area, mark.colour, picture.turn);
}

void ControlsPainter::Add(const Mark& mark, const ui::GlyphStyle& glyph) {
  if (glyph.size < 1 || glyph.size > largestSprite) return;
  // Glyphs sit on whole pixels and are drawn shifted within them: crisp, yet evenly spaced.
  const float x = RoundTo(mark.rect.min.x, 0.25F);
  const Vec2 pen{std::floor(x), std::round(mark.rect.min.y + 0.01F)};
  const Atlas::Sprite sprite = atlas.Glyph(
      {glyph.character, RoundTo(glyph.size, 0.25F), RoundTo(glyph.spread, 0.125F), x - pen.x});
  Use(atlas.TextureId(), mark.clip);
  batch.AddSprite(sprite.rect.Moved(pen), sprite.area, mark.colour);
}

void ControlsPainter::Use(GLuint newTexture, const ui::Rect& newClip) {
  if (newTexture == texture && newClip == clip) return;
  Flush();
  texture = newTexture;
  clip = newClip;
}

// Sets all its state every time, because a texture may have been drawn since the last.
void ControlsPainter::Flush() {
  const ui::Rect scissor = OnPixels(clip);
  if (!batch.indices.empty() && !scissor.IsEmpty()) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    const glm::ivec4 box{scissor.min, scissor.Size()};
    glScissor(box.x, box.y, box.z, box.w);
    (texture == 0 ? plain : textured).Use();
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(layout.Id());
    Upload(GL_ARRAY_BUFFER, vertexBuffer, batch.vertices);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, batch.indices);
    gl::DrawIndexed(0, batch.indices.size());
    glBindVertexArray(0);
  }
  batch.vertices.clear();
  batch.indices.clear();
}

}  // namespace gridwright
