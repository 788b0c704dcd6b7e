#include "scenes/tutorial/lessons_scene.h"

#include "flow/tutorial/finger_touch_animator.h"
#include "flow/tutorial/guide.h"
#include "flow/tutorial/slider_finger.h"
#include "flow/tutorial/tutorial.h"
#include "scenes/display/canvas_order.h"
#include "scenes/kit/kit.h"

namespace gridwright {
namespace {

constexpr Vec2 fingerSize{120, 120};
// Among world canvases: over the badges and consumer panels, under whatever the player opens.
constexpr int fingerOrder = 300;

FingerTouchAnimator& AddPointingFinger(SceneObject& lessons) {
  SceneObject& object = lessons.AddChild("Pointing Finger");
  auto& finger = object.Add<FingerTouchAnimator>();
  finger.mainCanvas = kit::WorldCanvas(object, fingerSize, fingerOrder);
  // The player taps where it points, and so on it.
  object.Add<ui::Group>().takesFinger = false;
  finger.fingerImage = kit::Icon(object, "Finger", "finger", ui::Fill()).GetFrame();
  finger.bobHeight = 28;
  return finger;
}

SliderFinger& AddSliderFinger(SceneObject& lessons) {
  auto& canvas = kit::ScreenCanvas(lessons, "Slider Finger", canvas_order::display);
  // It shows the drag on the slider under it.
  canvas.Object().Add<ui::Group>().takesFinger = false;
  auto& finger = canvas.Object().Add<SliderFinger>();
  auto& image = kit::Icon(canvas, "Finger", "finger", ui::Anchored({0, 0}, {}, fingerSize));
  image.turn = 180;
  image.GetFrame().pivot = {0.5F, 0.95F};
  image.Show(false);
  finger.fingerImage = image.GetFrame();
  return finger;
}

}  // namespace

void AddLessons(SceneObject& level) {
  SceneObject& lessons = level.AddChild("Lessons");
  auto& guide = lessons.Add<Guide>();
  guide.finger = AddPointingFinger(lessons);
  guide.sliderFinger = AddSliderFinger(lessons);
  guide.noticeColour = Colour::FromBytes(240, 30, 40);
  guide.invitationColour = Colour::FromBytes(0, 225, 255);
  lessons.Add<Tutorial>();
}

}  // namespace gridwright
