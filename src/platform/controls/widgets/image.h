#pragma once

#include <string>

#include "platform/controls/control.h"
#include "platform/controls/widgets/shape.h"
#include "platform/drawing/texture.h"

namespace gridwright::ui {

// Shows its picture if it has one, else its texture if it has one, else its shape. `colour` fills a
// shape and tints the others.
class Image final : public Control, public Shape {
 public:
  explicit Image(const Shape& shape = {}) : Shape(shape) {}

  void Draw(const Placed& placed, Painting& painting) const override;
  bool Shows() const override;
  bool StopsFinger() const override { return stopsFinger; }

  // The name of an SVG in content/pictures, such as "coin". It keeps its proportions.
  std::string picture;
  // Degrees anticlockwise, for a picture.
  float turn = 0;
  // Stretched over the frame, with corners rounded by `radius`.
  TexturePtr texture;
  // The share that is shown, from the left or from the bottom.
  float fill = 1;
  Axis fillAxis = Axis::Horizontal;
  // Takes the finger for the pictures and texts on it, as a card does for its contents.
  bool stopsFinger = false;
};

}  // namespace gridwright::ui
