/*
 * Keeps one offset along the axis and moves the first child by it whenever the frame is arranged.
 * Drags, glides and calls from code all end up writing that offset, and a new write stops a
 * running glide first. The stored offset may exceed what the content allows, so Offset, Arrange
 * and Draw each cut it down to the range when they read it. The finger handlers share lastPoint,
 * speed and lastMoveTime to turn the last movement of a drag into a glide.
 */
#include "platform/controls/widgets/scroll_view.h"

#include <algorithm>
#include <limits>

#include "platform/core/clock.h"
#include "platform/tween/tween.h"

namespace gridwright::ui {
namespace {

constexpr std::string_view glide = "glide";
constexpr float glideSeconds = 0.5F;
// A finger that rests this long before it lifts means the list to stay.
constexpr double restSeconds = 0.08;
constexpr float barWidth = 7;
constexpr float barMargin = 14;

// The way the content moves as the offset grows.
Vec2 Forwards(Axis axis) { return axis == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }

}  // namespace

float ScrollView::RangeAt(Vec2 size) const {
  const Vec2 excess = SizeIn(Content().Get<Frame>(), size) - size;
  return std::max(excess[static_cast<int>(axis)], 0.0F);
}

float ScrollView::Range() const { return RangeAt(GetFrame().ResolvedSize()); }

float ScrollView::Offset() const { return std::min(offset, Range()); }

void ScrollView::SetOffset(float newOffset) {
  StopTween(*this, glide);
  offset = std::clamp(newOffset, 0.0F, Range());
}

void ScrollView::ScrollToEnd() {
  StopTween(*this, glide);
  // Beyond any real range, so each reader cuts it to the current end, however much the content
  // grows.
  offset = std::numeric_limits<float>::max();
}

void ScrollView::Reveal(const Frame& item) {
  const Placed view = Locate(Object());
  const Rect rect = item.ScreenRect();
  // Along each axis this is 0 for an item already in view. With a view from 0 to 100 and an item
  // from 120 to 150, it is max(-120, -50) = -50.
  const Vec2 shift = glm::max(view.rect.min - rect.min, glm::min(view.rect.max - rect.max, 0.0F));
  SetOffset(Offset() + glm::dot(shift, Forwards(axis)) / view.scale);
}

void ScrollView::Arrange(Vec2 size, std::span<Slot> children) const {
  if (children.empty()) return;
  Rect& content = children.front().rect;
  // First undoes the child's own placement, so that offset 0 puts its top or left edge on the
  // frame's.
  const Vec2 toStart =
      axis == Axis::Vertical ? Vec2(0, size.y - content.max.y) : Vec2(-content.min.x, 0);
  content = content.Moved(toStart + Forwards(axis) * std::min(offset, RangeAt(size)));
}

void ScrollView::Draw(const Placed& placed, Painting& painting) const {
  const float range = RangeAt(placed.size);
  // Also keeps the division by range below from meeting zero.
  if (range < 1) return;
  const float view = placed.size[static_cast<int>(axis)];
  const float travel = view - 2 * barMargin;
  // With a view of 228 and a range of 228, travel is 200 and the bar 100 long; at offset 114 it
  // starts at 14 + 100 * 0.5 = 64.
  const float length = travel * view / (view + range);
  const float start = barMargin + (travel - length) * std::min(offset, range) / range;
  const float edge = barWidth / 2;
  const Rect local = axis == Axis::Vertical
                         ? Rect{{placed.size.x - edge - barWidth, view - start - length},
                                {placed.size.x - edge, view - start}}
                         : Rect{{start, edge}, {start + length, edge + barWidth}};
  DrawShape(bar, Rect{local.min * placed.scale, local.max * placed.scale}.Moved(placed.rect.min),
            placed, painting);
}

void ScrollView::FingerDown(Vec2 point) {
  StopTween(*this, glide);
  lastPoint = point;
  speed = 0;
}

void ScrollView::FingerMoved(Vec2 point) {
  const Clock& clock = Clock::Get();
  const float moved = glm::dot(point - lastPoint, Forwards(axis)) / Locate(Object()).scale;
  // Starts from Offset(), not the stored value: after ScrollToEnd that is so large that adding a
  // few pixels would not change it.
  SetOffset(Offset() + moved);
  // Several moves may arrive in one frame.
  if (clock.RealNow() != lastMoveTime) speed = 0;
  // Moves of 6 and 4 in one frame of 0.02 s add up to 500 per second. The lower bound prevents
  // division by a zero frame time.
  speed += moved / std::max(clock.RealFrameTime(), 0.001F);
  lastPoint = point;
  lastMoveTime = clock.RealNow();
}

void ScrollView::FingerUp(Vec2 /*point*/) {
  if (speed == 0 || Clock::Get().RealNow() - lastMoveTime > restSeconds) return;
  // The way covered by a speed that falls evenly to zero: 400 per second over 0.5 s gives 100.
  const float end = std::clamp(Offset() + speed * glideSeconds / 2, 0.0F, Range());
  // Writes the field directly, since SetOffset would stop the very tween that is calling.
  TweenValue(*this, glide, Offset(), end, glideSeconds, [this](float value) { offset = value; });
}

}  // namespace gridwright::ui
