#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/controls/layout/rect.h"
#include "platform/controls/text/font.h"
#include "platform/host/bitmap.h"
#include "platform/host/gl/objects.h"

namespace gridwright {

// One texture for all glyphs and icons, each drawn at the size at which it is shown.
class Atlas {
 public:
  struct Sprite {
    ui::Rect area;  // In the texture, whose y runs downwards.
    ui::Rect rect;  // In pixels: from the pen for a glyph, from the middle for a picture.
  };

  // A full atlas starts afresh, taller if it may, after `beforeEmptying` has used what it held.
  explicit Atlas(std::function<void()> beforeEmptying);

  GLuint TextureId() const { return texture.Id(); }
  // A point of the texture that is plain white.
  Vec2 White() const { return 2.0F / Vec2(extent); }
  Sprite Glyph(const ui::GlyphStyle& style);
  // An SVG of content/pictures, fitted into a square of that many pixels.
  Sprite Picture(std::string_view name, int size);

 private:
  void Empty();
  ui::Rect Store(const Bitmap& bitmap);

  std::function<void()> beforeEmptying;
  glm::ivec2 extent{2048, 512};
  gl::Texture2D texture{extent.x, extent.y};
  std::map<ui::GlyphStyle, Sprite> glyphs;
  std::map<std::pair<std::string, int>, Sprite> pictures;
  glm::ivec2 cursor{0};
  int shelfHeight = 0;
};

}  // namespace gridwright
