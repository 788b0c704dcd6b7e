#include "platform/host/controls/controls_painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>

#include "platform/core/screen.h"

namespace gridwright {
namespace {

// Above this many pixels, not sampling a texture saves more than another draw call costs.
constexpr float largeBox = 12000;
constexpr float largestSprite = 1000;

ui::Rect OnPixels(const ui::Rect& rect) { return {glm::round(rect.min), glm::round(rect.max)}; }

float RoundTo(float value, float step) { return std::round(value / step) * step; }

bool Overlaps(const ui::Rect& clip, std::span<const FlatMesh::Vertex> vertices) {
  ui::Rect reach{Vec2(std::numeric_limits<float>::max()),
                 Vec2(std::numeric_limits<float>::lowest())};
  for (const FlatMesh::Vertex& vertex : vertices) {
    reach.min = glm::min(reach.min, vertex.position);
    reach.max = glm::max(reach.max, vertex.position);
  }
  return glm::all(glm::lessThan(reach.min, clip.max)) &&
         glm::all(glm::lessThan(clip.min, reach.max));
}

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

void ControlsPainter::Paint(const ui::Painting& painting, const gl::Surface& picture) {
  const Vec2 screen = Screen::Get().Size();
  for (const gl::Program* program : {&plain, &textured}) {
    program->Use();
    glUniform2f(program->Uniform("screenSize"), screen.x, screen.y);
  }
  matched = 0;
  isRedrawn = false;
  if (!kept || kept->Size() != picture.Size()) {
    kept.emplace(picture.Size());
    keptBatches.clear();
    Redraw();
  }
  for (const Mark& mark : painting.marks) {
    const int flushesBefore = flushes;
    const std::size_t vertexCount = batch.vertices.size();
    const std::size_t indexCount = batch.indices.size();
    std::visit([&](const auto& kind) { Add(mark, kind); }, mark.kind);
    // One that moves out of sight, as over a building beyond the edge, would redraw the rest.
    if (flushes != flushesBefore) continue;
    if (!Overlaps(OnPixels(mark.clip), std::span(batch.vertices).subspan(vertexCount))) {
      batch.vertices.resize(vertexCount);
      batch.indices.resize(indexCount);
    }
  }
  Flush();
  // Fewer draws than the last painting's leave less to see.
  if (!isRedrawn && matched < keptBatches.size()) Redraw();
  keptBatches.resize(matched);
  LayOver(picture);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

void ControlsPainter::Add(const Mark& mark, const ui::Painting::Box& box) {
  const ui::Rect rect = OnPixels(mark.rect);
  if (rect.IsEmpty()) return;
  const bool isLarge = box.outline == 0 && rect.Size().x * rect.Size().y > largeBox;
  if (box.texture) {
    const int changes = textures.Changes();
    const GLuint id = textures.Get(box.texture);
    if (textures.Changes() != changes && !isRedrawn) Redraw();
    Use(id, mark.clip);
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

void ControlsPainter::Flush() {
  ++flushes;
  const ui::Rect scissor = OnPixels(clip);
  if (!batch.indices.empty() && !scissor.IsEmpty()) {
    Batch next{texture, {scissor.min, scissor.Size()}, batch.vertices, batch.indices};
    if (isRedrawn || matched == keptBatches.size() || keptBatches[matched] != next) {
      if (!isRedrawn) Redraw();
      Draw(next);
      keptBatches.resize(matched);
      keptBatches.push_back(std::move(next));
    }
    ++matched;
  }
  batch.vertices.clear();
  batch.indices.clear();
}

void ControlsPainter::Redraw() {
  isRedrawn = true;
  kept->Bind();
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  for (std::size_t drawn = 0; drawn < matched; ++drawn) Draw(keptBatches[drawn]);
}

// Sets all its state every time, because a texture may have been drawn since the last.
void ControlsPainter::Draw(const Batch& drawn) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glScissor(drawn.scissor.x, drawn.scissor.y, drawn.scissor.z, drawn.scissor.w);
  (drawn.texture == 0 ? plain : textured).Use();
  glBindTexture(GL_TEXTURE_2D, drawn.texture);
  glBindVertexArray(layout.Id());
  Upload(GL_ARRAY_BUFFER, vertexBuffer, drawn.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, drawn.indices);
  gl::DrawIndexed(0, drawn.indices.size());
  glBindVertexArray(0);
}

// Colours multiplied by their opacity lie over one another in any grouping alike, so the kept
// picture looks over the world as its marks would one by one.
void ControlsPainter::LayOver(const gl::Surface& picture) {
  picture.Bind();
  const Vec2 size = picture.Size();
  FlatMesh whole;
  whole.AddSprite({{0, 0}, size}, {{0, 1}, {1, 0}}, Colour());
  Draw({kept->TextureId(),
        {0, 0, picture.Size()},
        std::move(whole.vertices),
        std::move(whole.indices)});
}

}  // namespace gridwright
