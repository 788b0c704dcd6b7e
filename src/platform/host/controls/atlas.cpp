/*
 * Packs glyphs and pictures into one texture, side by side on shelves, each new shelf starting
 * below the tallest item of the last. Glyph and Picture look in their maps first, and draw and
 * Store only what is missing. When there is no room, Store lets the owner use the old contents,
 * grows the texture if it can and forgets everything, so areas handed out earlier no longer hold.
 */
#include "platform/host/controls/atlas.h"

#include <algorithm>

#include "platform/core/content.h"

namespace gridwright {

Atlas::Atlas(std::function<void()> beforeEmptying) : beforeEmptying(std::move(beforeEmptying)) {
  Empty();
}

void Atlas::Empty() {
  glyphs.clear();
  pictures.clear();
  cursor = {0, 0};
  shelfHeight = 0;
  // Goes in first, so it fills pixels 1 and 2 each way, and White() points at its middle.
  Store({2, 2, std::vector<std::uint8_t>(16, 255)});
}

ui::Rect Atlas::Store(const Bitmap& bitmap) {
  // A clear rim keeps smooth sampling from picking up the neighbours.
  const glm::ivec2 size{bitmap.width + 2, bitmap.height + 2};
  std::vector<std::uint8_t> rimmed(4 * size.x * size.y);
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(bitmap.pixels.begin() + 4 * row * bitmap.width, 4 * bitmap.width,
                rimmed.begin() + 4 * ((row + 1) * size.x + 1));
  }
  if (cursor.x + size.x > extent.x) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
  if (cursor.y + size.y > extent.y) {
    beforeEmptying();
    if (extent.y < extent.x) {
      // The height doubles from 512 up to 2048, or jumps there for a bitmap taller than the
      // present texture.
      extent.y = size.y > extent.y ? extent.x : 2 * extent.y;
      texture = gl::Texture2D(extent.x, extent.y);
    }
    Empty();
  }
  glBindTexture(GL_TEXTURE_2D, TextureId());
  glTexSubImage2D(GL_TEXTURE_2D, 0, cursor.x, cursor.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  rimmed.data());
  // Leaves out the rim: a bitmap 10 wide stored at 0 takes 12 pixels and shows 1 to 11.
  const ui::Rect area{Vec2(cursor + 1) / Vec2(extent), Vec2(cursor + size - 1) / Vec2(extent)};
  cursor.x += size.x;
  shelfHeight = std::max(shelfHeight, size.y);
  return area;
}

Atlas::Sprite Atlas::Glyph(const ui::GlyphStyle& style) {
  if (const auto known = glyphs.find(style); known != glyphs.end()) return known->second;
  const ui::GlyphBitmap glyph = ui::RasterizeGlyph(style);
  Bitmap bitmap{glyph.width, glyph.height, {}};
  for (const std::uint8_t coverage : glyph.coverage) {
    bitmap.pixels.insert(bitmap.pixels.end(), 4, coverage);
  }
  const Sprite sprite{
      Store(bitmap),
      {{glyph.left, glyph.top - glyph.height}, {glyph.left + glyph.width, glyph.top}}};
  // Entered after Store, which may have cleared the map.
  return glyphs[style] = sprite;
}

Atlas::Sprite Atlas::Picture(std::string_view name, int size) {
  const std::pair key{std::string(name), size};
  if (const auto known = pictures.find(key); known != pictures.end()) return known->second;
  const std::string file = "pictures/" + key.first + ".svg";
  const std::optional<Bitmap> bitmap = DecodeSvg(ReadContentFile(file), size);
  if (!bitmap) RejectContent(file, "it is not an SVG picture");
  const Sprite sprite{Store(*bitmap), ui::Rect::Around({0, 0}, {bitmap->width, bitmap->height})};
  return pictures[key] = sprite;
}

}  // namespace gridwright
