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
  static constexpr int side = 2048;

  struct Sprite {
    ui::Rect area;  // In the texture, whose y runs downwards.
    ui::Rect rect;  // In pixels: from the pen for a glyph, from the middle for a picture.
  };

  // A full atlas starts afresh, after `beforeEmptying` has used what it held.
  explicit Atlas(std::function<void()> beforeEmptying);

  GLuint TextureId() const { return texture.Id(); }
  // A point of the texture that is plain white.
  static Vec2 White() { return Vec2(2.0F / side); }
  Sprite Glyph(const ui::GlyphStyle& style);
  // An SVG of content/pictures, fitted into a square of that many pixels.
  Sprite Picture(std::string_view name, int size);

 private:
  void Empty();
  ui::Rect Store(const Bitmap& bitmap);

  std::function<void()> beforeEmptying;
  gl::Texture2D texture{side, side};
  std::map<ui::GlyphStyle, Sprite> glyphs;
  std::map<std::pair<std::string, int>, Sprite> pictures;
  glm::ivec2 cursor{0};
  int shelfHeight = 0;
};

}  // namespace gridwright
