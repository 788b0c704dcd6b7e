/*
 * Paints a rounded rectangle as layers added from back to front: shadow, lip, face and border. The
 * face, lip and border colours pass through StateColour, which reads the pressed and interactable
 * state from the Placed, while the shadow keeps its own colour. Sizes in the Shape are multiplied
 * by the placed scale, whereas the rectangle is already in screen pixels.
 */
#include "platform/controls/widgets/shape.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/control.h"
#include "platform/controls/painting.h"

namespace gridwright::ui {
namespace {

constexpr Colour shadowColour = Colour::FromBytes(20, 28, 60, 85);
constexpr Colour disabledColour = Colour::FromBytes(200, 201, 206);

// Greys out only objects that have an Interactive, so a plain decoration keeps its colour. Being
// disabled takes precedence over being pressed, and opacity is kept either way.
Colour StateColour(Colour colour, const Placed& placed) {
  if (!placed.isInteractable && placed.object->Try<Interactive>() != nullptr) {
    return Mix(colour, disabledColour.WithAlpha(colour.a), 0.9F);
  }
  return placed.isPressed ? Darker(colour, 0.1F) : colour;
}

}  // namespace

Colour Lighter(Colour colour, float share) { return Mix(colour, {1, 1, 1, colour.a}, share); }

// Raising to a power deepens a colour without turning it muddy.
Colour Darker(Colour colour, float share) {
  // A channel of 1 becomes 0.6 and one of 0.5 about 0.02, so weak channels fade much faster than
  // strong ones.
  const auto deep = [](float channel) { return std::pow(channel, 5.0F) * 0.6F; };
  return Mix(colour, {deep(colour.r), deep(colour.g), deep(colour.b), colour.a}, share);
}

void DrawShape(const Shape& shape, Rect rect, const Placed& placed, Painting& painting) {
  if (rect.IsEmpty()) return;
  const Colour colour = StateColour(shape.colour, placed);
  float lip = shape.lip * placed.scale;
  // Limited by the face alone, without the lip: fullyRound on 100 by 40 with a lip of 4 gives 18.
  const float radius =
      std::min({shape.radius * placed.scale, rect.Size().x / 2, (rect.Size().y - lip) / 2});
  if (placed.isPressed) {
    // The top drops by as much as the lip shrinks, so the face moves down without changing height
    // and the radius still fits.
    const float sunk = lip * 0.6F;
    rect.max.y -= sunk;
    lip -= sunk;
  }

  // The shadow and the lip would show through a fading face, so they fade first.
  Placed beneath = placed;
  // At half opacity these layers are down to about 0.06.
  beneath.alpha = std::pow(placed.alpha * colour.a, 4.0F);
  if (shape.shadow > 0) {
    const float reach = shape.shadow * placed.scale;
    // Most of it would be covered, so only its rim is drawn.
    painting.Add(beneath,
                 Painting::Box{shadowColour, radius + reach / 3, reach * 1.5F, reach * 2.5F},
                 rect.Moved({0, -reach * 0.4F}), shadowColour);
  }
  if (lip > 0) {
    const Colour lipColour = Darker(colour, lipDepth);
    // Reaches two radii above the lip, so its straight sides end exactly where those of the face
    // begin and no gap shows at the corners.
    const Rect foot{rect.min, {rect.max.x, rect.min.y + lip + 2 * radius}};
    painting.Add(beneath, Painting::Box{lipColour, radius}, foot, lipColour);
    rect.min.y += lip;
  }
  // Gloss is applied before the state, so a disabled shape keeps just a tenth of its highlight.
  const Colour top = StateColour(Lighter(shape.colour, shape.gloss), placed);
  painting.Add(placed, Painting::Box{top, radius}, rect, colour);
  if (shape.border > 0) {
    const Colour border = StateColour(shape.borderColour, placed);
    painting.Add(placed, Painting::Box{border, radius, 1, shape.border * placed.scale}, rect,
                 border);
  }
}

}  // namespace gridwright::ui
