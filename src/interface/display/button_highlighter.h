#pragma once

#include "platform/controls/widgets/image.h"
#include "platform/drawing/line_view.h"

namespace gridwright {

// How a highlight pulses: it rises for one cycle and falls for one, over and over, until the total
// has passed.
struct Pulse {
  // The total, rounded up to whole rises and falls.
  float Length() const;
  float AlphaAt(float elapsed) const;

  float totalDuration = 0;
  float cycleDuration = 1;
  Colour colour;
  // The opacity that it falls back to.
  float faintest = 0;
};

// Draws a pulsing outline around one thing at a time. Each request stops the one before.
class ButtonHighlighter final : public Component {
 public:
  // How far the outline stands off a control: a few pixels, or a fifth of its width.
  enum class Fit { Close, Wide };

  // Around any control, on the screen or in a world panel. It follows the control, and shows only
  // while that does.
  void HighLight(const ui::Frame& control, const Pulse& pulse, Fit newFit = Fit::Close);
  // A rectangle on the ground around an object.
  void HighLight(const SceneObject& object, const Pulse& pulse, Vec2 sizeOfHiglighting);
  void StopHighLighting();
  bool IsHighlighting() const { return fade.IsRunning(); }

  void LateTick() override;

  // Anchored at its canvas's lower left corner, with its pivot there too.
  Handle<ui::Image> highlighterImage;
  Handle<LineView> groundOutline;

 private:
  Routine Fade(Pulse pulse);

  Handle<const ui::Frame> target;
  Fit fit = Fit::Close;
  RoutineHandle fade;
};

}  // namespace gridwright
