/*
 * Turns each mark of a painting into a piece of triangles and draws anew only where the pieces
 * differ from the last painting's. Paint runs each mark through Add, which picks texture and clip
 * through Use and fills the batch, and then Finish, which moves the batch into a piece. Changed
 * yields the differing rectangles, Redraw clears and fills them in the kept picture, and LayOver
 * puts that picture over the given one. If the atlas empties midway, the pieces so far are drawn
 * first and later ones as they are finished.
 */
#include "platform/host/controls/controls_painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include <span>
#include <string_view>

#include "platform/core/screen.h"

namespace gridwright {
namespace {

// Above this many pixels, not sampling a texture saves more than another draw call costs.
constexpr float largeBox = 12000;
// Pictures with a longer side than this are stretched from this size, and larger glyphs are left
// out.
constexpr float largestSprite = 1000;

ui::Rect OnPixels(const ui::Rect& rect) { return {glm::round(rect.min), glm::round(rect.max)}; }

float RoundTo(float value, float step) { return std::round(value / step) * step; }

std::optional<ui::Rect> ReachOf(std::span<const FlatMesh::Vertex> vertices) {
  if (vertices.empty()) return std::nullopt;
  // Starts inside out, so that the first vertex sets both corners.
  ui::Rect reach{Vec2(std::numeric_limits<float>::max()),
                 Vec2(std::numeric_limits<float>::lowest())};
  for (const FlatMesh::Vertex& vertex : vertices) {
    reach.min = glm::min(reach.min, vertex.position);
    reach.max = glm::max(reach.max, vertex.position);
  }
  return reach;
}

bool Overlaps(const ui::Rect& a, const ui::Rect& b) { return !a.Within(b).IsEmpty(); }

// The controls picture is laid over the world in squares of this many pixels.
constexpr int tileSide = 32;
// Pieces of two paintings are matched in a table of this many cells at most.
constexpr std::size_t longestComparison = 250'000;
// Beyond this many changed parts, one that holds them all is drawn anew.
constexpr std::size_t mostChangedParts = 8;

template <class Items>
std::size_t HashOfBytes(std::size_t hash, const Items& items) {
  // Raw bytes are hashed, so the items must hold no padding, whose content could differ between
  // equal items.
  const std::string_view bytes(reinterpret_cast<const char*>(items.data()),
                               items.size() * sizeof(items[0]));
  // Multiplying after each step makes the order of the steps count.
  return (hash ^ std::hash<std::string_view>()(bytes)) * 1099511628211ULL;
}

ui::Rect Joined(const ui::Rect& a, const ui::Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

template <class Item>
void Upload(GLenum target, const gl::Buffer& buffer, const std::vector<Item>& items) {
  glBindBuffer(target, buffer.Id());
  // Fresh storage each time spares waiting for an earlier draw that still reads the old.
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(),
               GL_STREAM_DRAW);
}

}  // namespace

std::size_t ControlsPainter::HashOf(const Piece& piece) {
  const std::array<GLint, 5> state{static_cast<GLint>(piece.texture), piece.scissor.x,
                                   piece.scissor.y, piece.scissor.z, piece.scissor.w};
  // Starting from the freshness keeps a piece whose texture has changed from matching its earlier
  // self by hash.
  std::size_t hash = HashOfBytes(piece.isFresh ? 1 : 0, state);
  hash = HashOfBytes(hash, piece.vertices);
  return HashOfBytes(hash, piece.indices);
}

// Parts that overlap are drawn anew as one, whole pixels each.
std::vector<ui::Rect> ControlsPainter::Merged(std::vector<ui::Rect> parts) {
  // Starts over after each join, because the grown part may now overlap one that was already
  // passed. Each join removes a part, so this ends.
  for (bool isJoined = true; isJoined;) {
    isJoined = false;
    for (std::size_t a = 0; a < parts.size() && !isJoined; ++a) {
      for (std::size_t b = a + 1; b < parts.size() && !isJoined; ++b) {
        if (!Overlaps(parts[a], parts[b])) continue;
        parts[a] = Joined(parts[a], parts[b]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
        isJoined = true;
      }
    }
  }
  if (parts.size() > mostChangedParts) {
    parts = {std::accumulate(parts.begin() + 1, parts.end(), parts.front(), Joined)};
  }
  // Redraw cuts coordinates down to integers, so fractions are widened here first. Two parts may
  // then share a row of pixels, which is merely drawn twice, since Redraw clears before it draws.
  for (ui::Rect& part : parts) part = {glm::floor(part.min), glm::ceil(part.max)};
  return parts;
}

ControlsPainter::ControlsPainter(TextureStore& textures) : textures(textures) {
  using Vertex = FlatMesh::Vertex;
  // The vertex array remembers which buffer each attribute reads, so Draw need only fill that same
  // buffer again.
  glBindVertexArray(layout.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
  gl::SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texturePoint));
  gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, colour));
  gl::SetAttribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, shape));
  gl::SetAttribute(4, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edge));
  glBindVertexArray(0);
}

void ControlsPainter::Paint(const ui::Painting& painting, const gl::Surface& picture) {
  const Vec2 screen = Screen::Get().Size();
  // Uniforms belong to a program, so each of the three needs the size, which may have changed
  // since the last painting.
  for (const gl::Program* program : {&plain, &textured, &laying}) {
    program->Use();
    glUniform2f(program->Uniform("screenSize"), screen.x, screen.y);
  }
  whole = {Vec2(0), Vec2(picture.Size())};
  if (!kept || kept->Size() != picture.Size()) {
    kept.emplace(picture.Size());
    // With nothing to compare with, every piece of this painting counts as changed and lands on
    // the cleared picture.
    keptPieces.clear();
    Redraw(whole, {});
    // FindReach does not run if the new painting has no pieces, and the old rectangles would still
    // be laid over.
    layingOver = {};
  }
  pieces.clear();
  for (const Mark& mark : painting.marks) {
    // The kind of the mark picks the Add overload. Finishing after each mark means that a mark
    // makes one piece at most.
    std::visit([&](const auto& kind) { Add(mark, kind); }, mark.kind);
    Finish();
  }
  bool isChanged = isDrawnAtOnce;
  // When the atlas was emptied midway, the kept picture already holds the whole painting, so there
  // is nothing to compare.
  if (!isDrawnAtOnce) {
    for (const ui::Rect& changed : Changed()) {
      Redraw(changed, pieces);
      isChanged = true;
    }
  }
  isDrawnAtOnce = false;
  // Has to wait until Changed and Redraw have read both lists.
  keptPieces = std::move(pieces);
  if (isChanged) FindReach();
  LayOver(picture);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

void ControlsPainter::Add(const Mark& mark, const ui::Painting::Box& box) {
  const ui::Rect rect = OnPixels(mark.rect);
  if (rect.IsEmpty()) return;
  // A plain box of 200 by 80 covers 16000 pixels and is drawn without a texture. One of 100 by 100
  // samples the atlas's white point instead, so it can share a draw call with the glyphs around
  // it.
  const bool isLarge = box.outline == 0 && rect.Size().x * rect.Size().y > largeBox;
  if (box.texture) {
    // A changed texture may keep its id, and the triangles would then look the same as before. The
    // count of changes around the call tells the difference.
    const int changes = textures.Changes();
    const GLuint id = textures.Get(box.texture);
    isFresh = textures.Changes() != changes;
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
  // A side of 170 is drawn at 192 and shown at 170 / 192 of that; a side of 1200 is drawn at 1000
  // and stretched.
  const Vec2 size = sprite.rect.Size() * side / drawnSide;
  // The small addition sends a corner at a half, or a hair below it, upwards: 10.499 becomes 11.
  const Vec2 corner = glm::round(mark.rect.Centre() - size / 2.0F + 0.01F);
  // The texture is asked for after the picture, since making room for the picture may have
  // replaced it.
  Use(atlas.TextureId(), mark.clip);
  batch.AddSprite({corner, corner + size}, sprite.area, mark.colour, picture.turn);
}

void ControlsPainter::Add(const Mark& mark, const ui::GlyphStyle& glyph) {
  if (glyph.size < 1 || glyph.size > largestSprite) return;
  // Glyphs sit on whole pixels and are drawn shifted within them: crisp, yet evenly spaced.
  const float x = RoundTo(mark.rect.min.x, 0.25F);
  // A glyph at 10.3 is rounded to 10.25, so the pen stands at 10 and the glyph is drawn shifted by
  // 0.25. With size and spread rounded too, close variants share one place in the atlas.
  const Vec2 pen{std::floor(x), std::round(mark.rect.min.y + 0.01F)};
  const Atlas::Sprite sprite = atlas.Glyph(
      {glyph.character, RoundTo(glyph.size, 0.25F), RoundTo(glyph.spread, 0.125F), x - pen.x});
  Use(atlas.TextureId(), mark.clip);
  batch.AddSprite(sprite.rect.Moved(pen), sprite.area, mark.colour);
}

void ControlsPainter::Use(GLuint newTexture, const ui::Rect& newClip) {
  texture = newTexture;
  clip = newClip;
}

void ControlsPainter::Finish() {
  const ui::Rect scissor = OnPixels(clip);
  const std::optional<ui::Rect> reach = ReachOf(batch.vertices);
  // An Add that returned early leaves the batch empty, so no piece is made and the texture and
  // clip left from an earlier mark do no harm.
  if (!batch.indices.empty() && reach && Overlaps(scissor, *reach)) {
    Piece& piece = pieces.emplace_back(texture, glm::ivec4(scissor.min, scissor.Size()),
                                       std::move(batch.vertices), std::move(batch.indices),
                                       reach->Within(scissor), isFresh);
    piece.hash = HashOf(piece);
    // The atlas may be emptied again before the painting ends, and its callback then draws
    // nothing, so this piece cannot wait.
    if (isDrawnAtOnce) DrawOver(whole, std::span(pieces).last(1));
  }
  // Needed after a move, which leaves the content unspecified, and after a mark that was dropped,
  // whose triangles would otherwise join the next piece.
  batch.vertices.clear();
  batch.indices.clear();
  isFresh = false;
}

// Skips the equal pieces at the start and the end, sets aside those whose hash the other side
// lacks, and matches the rest by their longest common run in order. Pieces left unmatched add
// their reach, old places as well as new.
std::vector<ui::Rect> ControlsPainter::Changed() const {
  std::size_t same = 0;
  const std::size_t fewer = std::min(pieces.size(), keptPieces.size());
  while (same < fewer && pieces[same] == keptPieces[same]) ++same;
  std::size_t sameAtEnd = 0;
  // Stops short of the pieces counted from the start, so that none is counted twice when one list
  // is the other with a repeated piece added.
  while (sameAtEnd < fewer - same &&
         pieces[pieces.size() - 1 - sameAtEnd] == keptPieces[keptPieces.size() - 1 - sameAtEnd]) {
    ++sameAtEnd;
  }
  const std::span nowAll = std::span(pieces).subspan(same, pieces.size() - same - sameAtEnd);
  const std::span beforeAll =
      std::span(keptPieces).subspan(same, keptPieces.size() - same - sameAtEnd);
  std::vector<ui::Rect> changed;
  // A piece that the other painting lacks altogether, as one that has moved, has changed: only the
  // rest need matching in order.
  const auto shared = [&changed](std::span<const Piece> side, std::span<const Piece> other) {
    std::vector<std::size_t> hashes;
    hashes.reserve(other.size());
    for (const Piece& piece : other) hashes.push_back(piece.hash);
    std::ranges::sort(hashes);
    std::vector<const Piece*> found;
    for (const Piece& piece : side) {
      // Equal hashes only make a match likely; the full comparisons below settle it.
      if (std::ranges::binary_search(hashes, piece.hash)) {
        found.push_back(&piece);
      } else {
        changed.push_back(piece.reach);
      }
    }
    return found;
  };
  const std::vector<const Piece*> now = shared(nowAll, beforeAll);
  const std::vector<const Piece*> before = shared(beforeAll, nowAll);
  // Most often the rest are the same, in the same order.
  if (std::ranges::equal(now, before, [](const Piece* a, const Piece* b) { return *a == *b; })) {
    return Merged(std::move(changed));
  }
  // What both paintings hold in the same order looks the same outside what changed. The longest
  // such run is found among pieces as few as a painting holds; beyond that all has changed.
  const std::size_t columns = before.size() + 1;
  if (now.size() * before.size() > longestComparison) {
    for (const std::vector<const Piece*>& side : {now, before}) {
      for (const Piece* piece : side) changed.push_back(piece->reach);
    }
    return Merged(std::move(changed));
  }
  // The run is no longer than the shorter list, which has at most 500 pieces within the limit
  // above, so 16 bits hold it. The extra row and column stay 0 and stand for an exhausted list.
  std::vector<std::uint16_t> longest((now.size() + 1) * columns, 0);
  // Filled from the end, so that each cell holds the longest run still to come and the walk below
  // can go forwards.
  for (std::size_t i = now.size(); i-- > 0;) {
    for (std::size_t j = before.size(); j-- > 0;) {
      longest[i * columns + j] =
          now[i]->hash == before[j]->hash
              ? static_cast<std::uint16_t>(longest[(i + 1) * columns + j + 1] + 1)
              : std::max(longest[(i + 1) * columns + j], longest[i * columns + j + 1]);
    }
  }
  std::size_t i = 0;
  std::size_t j = 0;
  // With A B C now and B A C before, the walk marks the new A, passes B, marks the old A and
  // passes C. A is thus redrawn where it is and where it was, and the other two count as
  // unchanged.
  while (i < now.size() && j < before.size()) {
    // Fresh pieces may share a hash but are never equal, so they are not passed over here.
    if (now[i]->hash == before[j]->hash && *now[i] == *before[j]) {
      ++i;
      ++j;
    } else if (longest[(i + 1) * columns + j] >= longest[i * columns + j + 1]) {
      changed.push_back(now[i++]->reach);
    } else {
      changed.push_back(before[j++]->reach);
    }
  }
  for (; i < now.size(); ++i) changed.push_back(now[i]->reach);
  for (; j < before.size(); ++j) changed.push_back(before[j]->reach);
  return Merged(std::move(changed));
}

void ControlsPainter::Redraw(const ui::Rect& area, std::span<const Piece> drawn) {
  kept->Bind();
  // The scissor limits clearing as well as drawing, which leaves the rest of the kept picture as
  // it was.
  glEnable(GL_SCISSOR_TEST);
  const glm::ivec2 from(area.min);
  const glm::ivec2 size = glm::ivec2(area.max) - from;
  glScissor(from.x, from.y, size.x, size.y);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawOver(area, drawn);
}

void ControlsPainter::DrawOver(const ui::Rect& area, std::span<const Piece> drawn) {
  // Finish comes here without Redraw, and a texture drawn in between may have bound another
  // target.
  kept->Bind();
  const glm::ivec2 from(area.min);
  const glm::ivec2 to(area.max);
  FlatMesh together;
  GLuint togetherTexture = 0;
  glm::ivec4 togetherScissor{0};
  const auto flush = [&] {
    if (!together.indices.empty()) {
      Draw(togetherTexture == 0 ? plain : textured, togetherTexture, togetherScissor, together);
    }
    together = {};
  };
  for (const Piece& piece : drawn) {
    if (!Overlaps(area, piece.reach)) continue;
    // Cutting each mask to the area keeps pieces that stick out of it from being blended a second
    // time over pixels that were not cleared.
    const glm::ivec2 lowest = glm::max(glm::ivec2(piece.scissor), from);
    const glm::ivec2 highest =
        glm::min(glm::ivec2(piece.scissor) + glm::ivec2(piece.scissor.z, piece.scissor.w), to);
    // OpenGL rejects a scissor of negative size.
    if (glm::any(glm::lessThanEqual(highest, lowest))) continue;
    const glm::ivec4 scissor{lowest, highest - lowest};
    // Only neighbours in the list are joined, so pieces that overlap keep their order.
    if (piece.texture != togetherTexture || scissor != togetherScissor) {
      flush();
      togetherTexture = piece.texture;
      togetherScissor = scissor;
    }
    const auto first = static_cast<std::uint32_t>(together.vertices.size());
    together.vertices.insert(together.vertices.end(), piece.vertices.begin(), piece.vertices.end());
    // Each piece counts its vertices from 0: after 8 vertices, its index 3 becomes 11.
    for (const std::uint32_t index : piece.indices) together.indices.push_back(first + index);
  }
  flush();
}

// Sets all its state every time, because a texture may have been drawn since the last.
void ControlsPainter::Draw(const gl::Program& program, GLuint drawnTexture, glm::ivec4 scissor,
                           const FlatMesh& mesh) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The colours are already multiplied by their opacity, so the source is added in full.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
  program.Use();
  glBindTexture(GL_TEXTURE_2D, drawnTexture);
  glBindVertexArray(layout.Id());
  Upload(GL_ARRAY_BUFFER, vertexBuffer, mesh.vertices);
  // The vertex array also holds the index buffer's binding, so this must come while the layout is
  // bound.
  Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, mesh.indices);
  gl::DrawIndexed(0, mesh.indices.size());
  glBindVertexArray(0);
}

// Colours multiplied by their opacity lie over one another in any grouping alike, so the kept
// picture looks over the world as its marks would one by one.
void ControlsPainter::LayOver(const gl::Surface& picture) {
  picture.Bind();
  Draw(laying, kept->TextureId(), {0, 0, picture.Size()}, layingOver);
}

// Only the tiles of the screen that the marks reach are laid over the world.
void ControlsPainter::FindReach() {
  const glm::ivec2 size(whole.max);
  // Rounds up, so a width of 100 gives 4 tiles, the last one only partly on the screen.
  const glm::ivec2 tiles = (size + tileSide - 1) / tileSide;
  std::vector<bool> reached(static_cast<std::size_t>(tiles.x) * static_cast<std::size_t>(tiles.y));
  const auto tile = [&tiles](int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(tiles.x) +
           static_cast<std::size_t>(x);
  };
  for (const Piece& piece : keptPieces) {
    // A mask may stick out of the screen, and so may the reach; clamping keeps the tile numbers
    // within the table.
    const glm::ivec2 from =
        glm::clamp(glm::ivec2(piece.reach.min) / tileSide, glm::ivec2(0), tiles - 1);
    const glm::ivec2 to =
        glm::clamp(glm::ivec2(glm::ceil(piece.reach.max)) / tileSide, glm::ivec2(0), tiles - 1);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) reached[tile(x, y)] = true;
    }
  }
  layingOver = {};
  const Vec2 screen(size);
  for (int y = 0; y < tiles.y; ++y) {
    for (int x = 0; x < tiles.x;) {
      if (!reached[tile(x, y)]) {
        ++x;
        continue;
      }
      // Reached tiles side by side become one rectangle, which saves triangles.
      int end = x + 1;
      while (end < tiles.x && reached[tile(end, y)]) ++end;
      const Vec2 lowest = glm::min(Vec2(x, y) * float(tileSide), screen);
      const Vec2 highest = glm::min(Vec2(end, y + 1) * float(tileSide), screen);
      // AddVertex turns the texture's y over, as the atlas needs. The kept picture runs the same
      // way as the screen, so its area is given upside down to cancel that.
      layingOver.AddSprite({lowest, highest},
                           {{lowest.x / screen.x, highest.y / screen.y},
                            {highest.x / screen.x, lowest.y / screen.y}},
                           Colour());
      x = end;
    }
  }
}

}  // namespace gridwright
