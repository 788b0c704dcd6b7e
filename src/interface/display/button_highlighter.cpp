/*
 * Pulses an outline around one control or one rectangle on the ground. Each HighLight clears the
 * last and starts Fade, which colours both outlines every frame until the pulse ends. LateTick
 * places the image around a control, and keeps it hidden during a ground highlight, which has no
 * target.
 */
#include "interface/display/button_highlighter.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/layout/arrangement.h"
#include "platform/controls/layout/canvas.h"
#include "platform/core/clock.h"
#include "platform/core/screen.h"

namespace gridwright {
namespace {

bool IsShown(const SceneObject& object) {
  // Checks every parent too, since a canvas further up that is not live hides the control.
  for (const SceneObject* at = &object; at != nullptr; at = at->TryParent()) {
    const auto* canvas = at->Try<ui::Canvas>();
    if (canvas != nullptr && !canvas->IsLive()) return false;
  }
  return object.IsActive();
}

}  // namespace

float Pulse::Length() const {
  const float period = 2 * cycleDuration;
  // A total of 5 with a cycle of 1 has periods of 2, and rounds up to three of them, 6 seconds.
  return std::ceil(totalDuration / period) * period;
}

float Pulse::AlphaAt(float elapsed) const {
  // A triangle wave: with a cycle of 1 it is 0 at the start, 1 after one second and 0 again after
  // two. The tangent passes 1 at a strength of about 0.785, so the clamp holds full opacity around
  // the peak.
  const float strength = 1 - std::abs(std::fmod(elapsed, 2 * cycleDuration) / cycleDuration - 1);
  return std::clamp(std::tan(strength), faintest, 1.0F);
}

void ButtonHighlighter::HighLight(const ui::Frame& control, const Pulse& pulse, Fit newFit) {
  StopHighLighting();
  target = control;
  fit = newFit;
  fade = Run(Fade(pulse));
}

void ButtonHighlighter::HighLight(const SceneObject& object, const Pulse& pulse,
                                  Vec2 sizeOfHiglighting) {
  StopHighLighting();
  const Vec2 half = sizeOfHiglighting / 2.0F;
  const auto corner = [&](float x, float z) {
    return Vec3(object.Position().x + half.x * x, 0.15F, object.Position().z + half.y * z);
  };
  groundOutline->SetPoints(
      {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), corner(-1, -1)});
  groundOutline->Object().SetActive(true);
  fade = Run(Fade(pulse));
}

void ButtonHighlighter::StopHighLighting() {
  fade.Stop();
  target = nullptr;
  groundOutline->Object().SetActive(false);
}

void ButtonHighlighter::LateTick() {
  // A list may have scrolled the control partly or wholly out of sight.
  const ui::Rect around = target ? ui::Locate(target->Object()).VisibleRect() : ui::Rect{};
  const bool isShown = target && IsShown(target->Object()) && !around.IsEmpty();
  highlighterImage->Show(isShown);
  if (!isShown) return;
  // The margin is in canvas units: 200 pixels at a scale of 2 give 20, and a frame 140 wide.
  const float margin = fit == Fit::Wide ? around.Size().x / ui::ScreenScale() / 5 : 10;
  ui::Frame& frame = highlighterImage->GetFrame();
  frame.position = (around.min - Screen::Get().safeMin) / ui::ScreenScale() - margin;
  frame.size = around.Size() / ui::ScreenScale() + 2 * margin;
}

Routine ButtonHighlighter::Fade(Pulse pulse) {
  float elapsed = 0;
  while (elapsed < pulse.Length()) {
    const Colour colour = pulse.colour.WithAlpha(pulse.AlphaAt(elapsed));
    highlighterImage->borderColour = colour;
    groundOutline->colour = colour;
    elapsed += Clock::Get().SmoothedFrameTime();
    co_await NextFrame();
  }
  StopHighLighting();
}

}  // namespace gridwright
