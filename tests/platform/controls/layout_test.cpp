/*
 * Places controls on a screen and compares their rectangles, in pixels, with values worked out by
 * hand. Sizes and positions are resolved when asked for, so a test can change a text, a place or
 * an object and read the new edges without running a frame. The later tests go from layout to
 * painting and to slides, which do need the runtime to move time on.
 */
#include "platform/controls/controls_fixture.h"
#include "platform/controls/layout/bubble_tails.h"
#include "platform/controls/painting.h"
#include "platform/core/screen.h"
#include "platform/drawing/camera.h"

namespace gridwright::ui {
namespace {

// Gives left, bottom, right and top, with y growing upwards, rounded to whole pixels so that the
// cases can be compared exactly.
Vec4 Edges(ObjectRef control) {
  const Rect rect = control->Get<Frame>().ScreenRect();
  return glm::round(Vec4(rect.min, rect.max));
}

// The scale is 540 / 1080 = 0.5, as the height is the tighter side. TopLeft thus starts at 100 +
// 20 * 0.5 = 110 and ends at 540 - 40 * 0.5 = 520, and Centre counts from 650, the middle of the
// safe area. The margins of Fill come out as left, top, right, bottom.
TEST_F(Controls, PlacesFollowTheSafeAreaAndTheScreensScale) {
  Screen& screen = Screen::Get();
  screen.width = 1200;
  screen.height = 540;
  screen.safeMin = {100, 0};
  screen.safeMax = screen.Size();
  const std::pair<Place, Vec4> cases[] = {
      {TopLeft(20, 40, 200, 100), {110, 470, 210, 520}},
      {BottomRight(20, 40, 200, 100), {1090, 20, 1190, 70}},
      {Centre(20, 40, 200, 100), {610, 265, 710, 315}},
      {Fill({20, 40, 60, 80}), {110, 40, 1170, 520}},
      {TopStrip(20, 100, 40), {120, 480, 1180, 530}},
  };
  for (const auto& [place, edges] : cases) EXPECT_EQ(Edges(AddFrame(canvas, "", place)), edges);
}

// A size of 0 asks for a share. Of the 540, the padding takes 20, the two gaps between the three
// laid out 20 and the fixed one 100, so 400 remain and each of the two gets 200. The last then
// starts at 10 + 100 + 10 + 200 + 10 = 330. The floating one ignores the padding as well.
TEST_F(Controls, ARowSharesItsSpareRoomAndSkipsWhatIsHiddenOrFloats) {
  auto& row = Add<Stack>(canvas, BottomLeft(0, 0, 540, 100), Axis::Horizontal, 10.0F, 10.0F);
  auto& fixed = AddFrame(row, "", Sized(100, 40));
  AddFrame(row, "", Sized(100, 40)).Object().SetActive(false);
  auto& floating = AddFrame(row, "", TopRight(0, 0, 20, 20).Floating());
  AddFrame(row, "", Sized(0, 0));
  auto& last = AddFrame(row, "", Sized(0, 0));
  EXPECT_EQ(Edges(fixed), Vec4(10, 30, 110, 70));
  EXPECT_EQ(Edges(floating), Vec4(520, 80, 540, 100));
  EXPECT_EQ(Edges(last), Vec4(330, 10, 530, 90));
}

TEST_F(Controls, AHuggingColumnGrowsWithItsText) {
  auto& column = Add<Stack>(canvas, Centre(0, 0, 300, 0).HugHeight(), Axis::Vertical, 10.0F);
  AddFrame(column, "", Sized(0, 50));
  auto& label = Add<Label>(column, Sized(0, 0).HugHeight(), "one", TextStyle{.size = 50});
  // 50 for the box, a gap of 10 and one line of 60; the second line adds another 60.
  EXPECT_FLOAT_EQ(column.GetFrame().ResolvedSize().y, 120);
  label.SetText("one line and another");
  EXPECT_EQ(label.LineCount(), 2);
  EXPECT_FLOAT_EQ(column.GetFrame().ResolvedSize().y, 180);
}

TEST_F(Controls, AWorldCanvasFollowsItsObjectAndIsNudgedOnlyWhileThatIsInView) {
  root.AddChild("Camera").Add<Camera>().size = 54;  // Ten pixels to a unit.
  auto& panel = Add<Canvas>(root, Bottom(0, 0, 400, 200), Space::World, 500);
  panel.staysOnScreen = true;
  // Turning the object must not turn or narrow the panel on the screen.
  panel.Object().SetLocalEuler({25, 215, 0});
  const std::pair<Vec3, Vec4> cases[] = {
      {{10, 0, 5}, {860, 540, 1260, 740}},
      {{-90, 50, 5}, {0, 880, 400, 1080}},
      {{-106, 0, 5}, {-100, 540, 300, 740}},
  };
  // The object's point lies at (1060, 540), (60, 1040) and (-100, 540), and the panel would stand
  // centred above it. The second is pushed 140 right and 160 down to fit. The third has its point
  // off the screen and is pushed only until its left edge meets that point, not on to the edge of
  // the screen.
  for (const auto& [position, edges] : cases) {
    panel.Object().SetPosition(position);
    EXPECT_EQ(Edges(panel), edges);
  }
  EXPECT_EQ(ArrangeAll().back().object, &canvas.Object()) << "screen canvases are in front";
  panel.Object().SetPosition({-300, 0, 5});
  EXPECT_EQ(ArrangeAll().size(), 1);
}

TEST_F(Controls, ABubbleWithoutRoomAboveHangsBelowItsObjectAndStillPointsAtIt) {
  root.AddChild("Camera").Add<Camera>().size = 54;  // Ten pixels to a unit.
  auto& panel = Add<Canvas>(root, Bottom(0, 0, 400, 200), Space::World);
  panel.staysOnScreen = true;
  panel.dropBelow = 100;
  auto& tails = Add<BubbleTails>(panel, Fill());
  tails.downwards = AddFrame(tails, "", Bottom(0, -20, 20, 20));
  tails.upwards = AddFrame(tails, "", Top(0, -20, 20, 20));

  // The point is at (60, 1040), where 200 above it do not fit, so the top of the panel goes 100
  // below, to 940. The panel is also pushed right, to 0 to 400, so the tail has to leave its
  // middle at 200 for 60.
  panel.Object().SetPosition({-90, 50, 5});
  EXPECT_EQ(Edges(panel), Vec4(0, 740, 400, 940));
  EXPECT_NEAR(tails.upwards->ScreenRect().Centre().x, 60, 0.01);
  EXPECT_TRUE(tails.downwards->ScreenRect().IsEmpty());
}

// The small picture behind the cover is not painted either, which leaves one mark. An alpha just
// below 1, or a shift by one pixel, is enough to let the world show.
TEST_F(Controls, OnlyAnOpaqueBoxOverTheWholeScreenHidesWhatLiesBehind) {
  Add<Image>(canvas, Centre(0, 0, 10, 10));
  auto& cover = Add<Image>(canvas, Fill());
  EXPECT_TRUE(PaintControls().hidesWorld);
  EXPECT_EQ(PaintControls().marks.size(), 1);

  cover.colour.a = 0.99F;
  EXPECT_FALSE(PaintControls().hidesWorld);
  cover.colour.a = 1;
  cover.GetFrame().position.x = 1;
  EXPECT_FALSE(PaintControls().hidesWorld);
}

TEST_F(Controls, ANewSlideReplacesTheOldAndEndsWithItsControl) {
  auto& frame = AddFrame(canvas, "", Centre(0, 0, 10, 10));
  MoveTo(frame, {500, 0}, 1);
  MoveTo(frame, {0, 80}, 0.1F);
  // Long enough for the first slide to end too: had it not been replaced, the frame would stand at
  // (500, 0).
  runtime.RunFor(1);
  EXPECT_EQ(frame.position, Vec2(0, 80));
  const Tween fade = FadeTo(frame, 0, 1);
  frame.Object().Destroy();
  // Far less than the fade's one second, so it can only have stopped because its control is gone.
  runtime.RunFor(0.1);
  EXPECT_FALSE(fade.IsPlaying());
}

}  // namespace
}  // namespace gridwright::ui
