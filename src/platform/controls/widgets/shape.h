#pragma once

#include "platform/controls/layout/arrangement.h"
#include "platform/core/colour.h"

namespace gridwright::ui {

class Painting;

// A radius that makes a pill of any rectangle and a disc of a square.
inline constexpr float fullyRound = 10000;
// How much darker than its face a lip is.
inline constexpr float lipDepth = 0.36F;

// The look of a rounded rectangle, in reference pixels.
struct Shape {
  Colour colour;
  float radius = 0;
  float border = 0;
  Colour borderColour;
  // The height of a darker lower edge, which makes it look raised.
  float lip = 0;
  // How much lighter its top is, from 0 to 1.
  float gloss = 0;
  // How far its soft shadow reaches.
  float shadow = 0;
};

// Draws it in `rect` (screen pixels), pressed or disabled as `placed` says.
void DrawShape(const Shape& shape, Rect rect, const Placed& placed, Painting& painting);

Colour Lighter(Colour colour, float share);
Colour Darker(Colour colour, float share);

}  // namespace gridwright::ui
