/*
 * Answers a frame's size and screen rectangle by laying out its branch afresh on each call, and
 * adds framed children.
 */
#include "platform/controls/layout/frame.h"

#include "platform/controls/layout/arrangement.h"

namespace gridwright::ui {

Vec2 Frame::ResolvedSize() const { return Locate(Object()).size; }

Rect Frame::ScreenRect() const { return Locate(Object()).rect; }

Frame& AddFrame(ObjectRef parent, std::string name, const Place& place) {
  return parent->AddChild(std::move(name)).Add<Frame>(place);
}

}  // namespace gridwright::ui
