#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "platform/controls/layout/arrangement.h"
#include "platform/controls/text/font.h"
#include "platform/core/colour.h"
#include "platform/drawing/texture.h"

namespace gridwright::ui {

// What the controls look like at one moment, as simple marks in screen pixels for the host to draw.
// It refers to the controls' own data, so it is drawn at once.
class Painting {
 public:
  // A rounded rectangle, shaded from `top` down to the mark's colour.
  struct Box {
    Colour top;
    float radius = 0;
    float softness = 1;  // The width over which its edge fades.
    float outline = 0;   // When above 0, only a band this wide inside the edge is drawn.
    TexturePtr texture;
  };
  // An SVG of content/pictures, as large as fits the rectangle.
  struct Picture {
    std::string_view name;
    float turn = 0;
  };
  // For a glyph the rectangle's `min` is the pen.
  using Kind = std::variant<Box, Picture, GlyphStyle>;

  struct Mark {
    Kind kind;
    Rect rect;
    Colour colour;
    Rect clip;
  };

  // Adds a mark faded and clipped as `placed` is.
  void Add(const Placed& placed, Kind kind, Rect rect, Colour colour);

  std::vector<Mark> marks;  // From back to front.
  // The first mark is opaque and fills the screen. All that lay behind it has been left out.
  bool hidesWorld = false;
};

Painting PaintControls();

}  // namespace gridwright::ui
