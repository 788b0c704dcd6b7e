/*
 * Lines children up in a row or column. Measure and Arrange both rely on LineUp, which sizes the
 * fixed items first and shares what is left among the stretching ones; Arrange then walks the line
 * and the slots together.
 */
#include "platform/controls/layout/stack.h"

#include <algorithm>

namespace gridwright::ui {

struct Stack::Line {
  struct Item {
    const Frame* frame;
    Vec2 size;
  };

  std::vector<Item> items;
  Vec2 size{0};  // Without the padding.
};

Stack::Line Stack::LineUp(Vec2 room) const {
  const int main = static_cast<int>(axis);
  const auto stretches = [main](const Frame& frame) {
    return frame.anchorMin[main] != frame.anchorMax[main] && !frame.hugs[main];
  };
  Line line;
  // One spacing extra, since each item below takes one but the last has no gap after it.
  float spare = room[main] + spacing;
  float stretchCount = 0;
  for (const SceneObject* child : Object().Children()) {
    const auto* frame = child->Try<Frame>();
    if (frame == nullptr || frame->floats || !child->IsSwitchedOn()) continue;
    const Vec2 size = stretches(*frame) ? Vec2(0) : SizeIn(*frame, room);
    line.items.push_back({frame, size});
    spare -= size[main] + spacing;
    if (stretches(*frame)) ++stretchCount;
  }

  for (auto& [frame, size] : line.items) {
    if (stretches(*frame)) {
      Vec2 share = room;
      // In a room of 300 with spacing 10, a fixed item of 100 and two stretching ones leave 180,
      // so 90 each.
      share[main] = std::max(spare, 0.0F) / stretchCount;
      size = SizeIn(*frame, share);
    } else if (axis == Axis::Horizontal && frame->hugs.x && room.x > 0 && spare < 0) {
      // A text too long for its row gives way, and shrinks instead of sticking out.
      const float given = std::min(-spare, size.x);
      // Earlier items give way first, until the overflow is used up.
      size.x -= given;
      spare += given;
    }
    line.size[main] += size[main] + spacing;
    line.size[1 - main] = std::max(line.size[1 - main], size[1 - main]);
  }
  if (!line.items.empty()) line.size[main] -= spacing;
  return line;
}

std::optional<Vec2> Stack::Measure(float width) const {
  return LineUp(glm::max(Vec2(width, 0) - padding.Total(), 0.0F)).size + padding.Total();
}

void Stack::Arrange(Vec2 size, std::span<Slot> children) const {
  const int main = static_cast<int>(axis);
  const Vec2 room = glm::max(size - padding.Total(), 0.0F);
  const Line line = LineUp(room);
  float travelled = (room[main] - line.size[main]) * ShareOf(along);
  // The slots must hold the same children in the same order as the line: SlotsOf leaves out
  // frameless and switched-off ones, and floating ones are skipped here.
  auto item = line.items.begin();
  for (Slot& slot : children) {
    if (slot.frame->floats) continue;
    Vec2 fromTopLeft = (room - item->size) * ShareOf(across);
    fromTopLeft[main] = travelled;
    const Vec2 corner{padding.left + fromTopLeft.x,
                      size.y - padding.top - fromTopLeft.y - item->size.y};
    // `position` only shifts the item from its place in the line; its siblings do not move.
    slot.rect = Rect{corner, corner + item->size}.Moved(slot.frame->position);
    travelled += item->size[main] + spacing;
    ++item;
  }
}

}  // namespace gridwright::ui
