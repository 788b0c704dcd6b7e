/*
 * Stores two fixed places for each registered element and tweens its frame to one or the other on
 * request.
 */
#include "interface/display/base_reference_ui.h"

#include "platform/controls/tweens.h"

namespace gridwright {

void BaseReferenceUI::Register(DisplayElement element, ui::Frame& frame, Vec2 away) {
  entries.push_back({element, frame, frame.position, frame.position + away});
}

void BaseReferenceUI::Move(DisplayElement element, Slide slide, float timeOfAnim) const {
  // The loop does not stop at a match, so several frames registered under the same element slide
  // together.
  for (const Entry& entry : entries) {
    if (entry.element == element) entry.Move(slide, timeOfAnim);
  }
}

void BaseReferenceUI::MoveAll(Slide slide, float timeOfAnim) const {
  for (const Entry& entry : entries) entry.Move(slide, timeOfAnim);
}

void BaseReferenceUI::Entry::Move(Slide slide, float seconds) const {
  ui::MoveTo(*frame, slide == Slide::Out ? away : home, seconds);
}

}  // namespace gridwright
