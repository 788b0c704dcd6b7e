/*
 * Plays fingers on a touchscreen and checks which control takes them. Touch queues an event and
 * runs a frame, and Drag and Tap are built from it, so the outcome can be read right after the
 * call. Buttons made by the fixture share one click counter, so a test adds up the clicks of
 * whichever buttons it made. Other tests ask ElementAt for the topmost taker at a point, or Finger
 * for what is selected or focused.
 */
#include "platform/controls/controls_fixture.h"

namespace gridwright::ui {
namespace {

class Touches : public Controls {
 protected:
  Button& AddButton(ObjectRef parent, const Place& place) {
    auto& button = Add<Button>(parent, place);
    button.OnClick.Subscribe([this] { ++clicks; });
    return button;
  }

  int clicks = 0;
  const Place corner = BottomLeft(0, 0, 200, 200);
  const Vec2 inside{100, 100};
  const Vec2 outside{900, 900};
};

// Sliding off the button, sliding onto it, and lifting after its canvas was disabled must each
// leave the count at zero. Press goes past the canvas, so it still counts.
TEST_F(Touches, AButtonClicksOnlyWhenTheFingerGoesDownAndLiftsOnIt) {
  Button& button = AddButton(canvas, corner);
  Drag(inside, outside);
  Drag(outside, inside);
  Touch(Phase::Down, inside);
  EXPECT_TRUE(button.LooksPressed());
  canvas.SetEnabled(false);
  Touch(Phase::Up, inside);
  EXPECT_EQ(clicks, 0);

  button.Press();
  EXPECT_EQ(clicks, 1) << "code may press what its canvas hides";
  canvas.SetEnabled(true);
  Tap(inside);
  EXPECT_EQ(clicks, 2);
}

// The locked button still takes the finger: it becomes the selected object and shields the button
// behind it, though neither a tap nor Press makes it click. Once its group no longer takes the
// finger, the same tap falls through to the button behind, which gives the one click.
TEST_F(Touches, WhatIsLockedOrInFrontStopsTheFinger) {
  AddButton(canvas, corner);
  auto& front = Add<Canvas>(root, Fill(), Space::Screen, 1);
  auto& group = front.Object().Add<Group>();
  group.interactable = false;
  Button& locked = AddButton(front, corner);
  Tap(inside);
  locked.Press();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Finger::Get().Selected(), &locked.Object());

  group.takesFinger = false;
  Tap(inside);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Touches, WhateverIsDrawnKeepsTheFingerFromTheWorld) {
  Button& button = AddButton(canvas, corner);
  Add<Label>(button, Fill(), "On the button");
  Add<Image>(canvas, corner);  // Drawn over the button, as its face.
  auto& front = Add<Canvas>(root, Fill(), Space::Screen, 1);
  auto& over = Add<Label>(front, BottomLeft(0, 0, 100, 50), "Over another panel's button");
  auto& alone = Add<Label>(front, BottomLeft(300, 0, 100, 50), "Over the world");
  Add<Image>(front, BottomLeft(600, 0, 100, 50)).colour = Colour{}.WithAlpha(0);
  auto& pointer = Add<Label>(front, BottomLeft(900, 0, 100, 50), "Tapped through");
  pointer.Object().Add<Group>().takesFinger = false;

  struct Case {
    Vec2 point;
    const SceneObject* element;
  };
  // The picture over the button on the same canvas leaves the finger to the button, whereas a
  // label on the canvas in front takes it, with or without a button behind. A picture with zero
  // alpha and a label whose group lets the finger through give nullptr, which means the world.
  for (const auto& [point, element] : {Case{{100, 150}, &button.Object()},
                                       {{50, 25}, &over.Object()},
                                       {{350, 25}, &alone.Object()},
                                       {{650, 25}, nullptr},
                                       {{950, 25}, nullptr}}) {
    EXPECT_EQ(ElementAt(point), element) << point.x;
  }
  Tap({100, 150});
  Tap({50, 25});
  EXPECT_EQ(clicks, 1);
}

// Three taps give six records, a press and a release for each. On the first, the button discards
// itself by its click, yet the release must still see something selected, or a handler would take
// that tap for one on the world. The second tap hits the corner button at 1870 to 1920 across, and
// the third finds the first button gone, hence the two trues.
TEST_F(Touches, TouchHandlersCanTellAButtonThatClosedItselfFromTheWorld) {
  Button& button = AddButton(canvas, corner);
  button.OnClick.Subscribe([&] { button.Object().Discard(); });
  std::vector<bool> onWorld;
  const auto record = [&] { onWorld.push_back(Finger::Get().Selected() == nullptr); };
  Touchscreen::Get().OnPress.Subscribe(record);
  Touchscreen::Get().OnRelease.Subscribe(record);
  AddButton(canvas, TopRight(0, 0, 50, 50));
  Tap(inside);
  Tap({1900, 1060});
  Tap(inside);
  EXPECT_EQ(onWorld, (std::vector{false, false, false, false, true, true}));
}

TEST_F(Touches, DraggingAListByAnItemScrollsItWithoutAClick) {
  auto& list = Add<ScrollView>(canvas, BottomLeft(0, 300, 200, 200));
  list.GetFrame().masks = true;
  auto& items = Add<Stack>(list, Fill().HugHeight(), Axis::Vertical);
  for (int i = 0; i < 5; ++i) AddButton(items, Sized(0, 100));
  // The list spans 300 to 500 in height, and its third item would lie at 200 to 300, where the
  // mask cuts it off.
  EXPECT_EQ(ElementAt({100, 250}), nullptr) << "masked";

  Drag({100, 310}, {100, 370});
  EXPECT_FLOAT_EQ(list.Offset(), 60);
  // Five items of 100 in a view of 200 leave 300 to scroll, so 60 and another 690 stop at 300. The
  // last item then lies at 300 to 400, under the tap.
  Drag({100, 310}, {100, 1000});
  EXPECT_FLOAT_EQ(list.Offset(), 300);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(ElementAt({100, 350}), &items.Object().Child(4));
  Tap({100, 350});
  EXPECT_EQ(clicks, 1);

  // With four items only 200 can be scrolled, so the offset must shrink for the fourth to take the
  // place at 350.
  items.Object().Child(4).SetActive(false);
  EXPECT_EQ(ElementAt({100, 350}), &items.Object().Child(3)) << "a shorter list leaves no gap";
}

TEST_F(Touches, ASliderMovesInWholeStepsWithinItsRange) {
  auto& slider = Add<Slider>(canvas, BottomLeft(0, 0, 460, 60));
  slider.SetRange(2, 6);
  std::vector<int> changes;
  // Subscribed after the first SetRange, so that only what follows is recorded.
  slider.OnChanged.Subscribe([&](int value) { changes.push_back(value); });
  // Both ends of this drag round to 3, which is reported once. The next starts at 4 and, although
  // the finger leaves the slider, goes on to the upper end, 6. A range whose end lies below its
  // start leaves only 0.
  Drag({140, 30}, {170, 30});
  Drag({230, 30}, outside);
  slider.SetRange(0, -5);
  Tap({400, 30});
  EXPECT_EQ(changes, (std::vector{3, 4, 6, 0}));
}

TEST_F(Touches, ATextFieldTakesWholeCharactersWhileItIsSelectedAndShown) {
  auto& field = Add<TextField>(canvas, corner);
  field.characterLimit = 4;
  Tap(inside);
  ASSERT_EQ(Finger::Get().FocusedField(), &field);
  // The newline and the stray byte 0xFF are left out, and the limit counts characters, not bytes:
  // four of them fill seven bytes here, and the exclamation mark no longer fits. Backspace then
  // has to remove the three bytes of the euro sign together.
  field.Type("Z\n\xFFoë€!");
  EXPECT_EQ(field.Text(), "Zoë€");
  field.Backspace();
  field.lines = Lines::Many;
  field.Enter();
  EXPECT_EQ(field.Text(), "Zoë\n");

  canvas.SetEnabled(false);
  EXPECT_EQ(Finger::Get().FocusedField(), nullptr);
}

}  // namespace
}  // namespace gridwright::ui
