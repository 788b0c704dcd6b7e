/*
 * Builds screens from the kit's widgets on an offscreen host and examines them through the screen
 * reader and through single pixels of a captured picture. AddWindow, AddWorldPanel and AddDisplay
 * together lay out the gallery for the first test. The other tests put a few widgets on the
 * fixture's canvas, to provoke findings from the audit or to look controls up by path and label.
 */
#include "scenes/kit/kit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/content.h"
#include "platform/drawing/camera.h"
#include "platform/host/offscreen_host.h"
#include "platform/runtime.h"
#include "playtest/screen_reader.h"

namespace gridwright {
namespace {

using kit::Tone;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ui::Sized;

void AddWindow(ui::Canvas& canvas) {
  const auto window = kit::Window(canvas, "Shop", "Warehouse", ui::TopLeft(40, 70, 900, 700));
  kit::CloseButton(window.card);
  auto& column = kit::Column(window.content, "Column");
  auto& prices = kit::Row(column, "Prices", Sized(0, 92));
  kit::PriceButton(prices, "Money", "coin", "1.25K", Sized(0, 92));
  kit::PriceButton(prices, "Gems", "gem", "12", Sized(0, 92), Tone::Premium);
  // The longest amount shares its row with three other buttons and is also the disabled one, so
  // the audit judges it in that state.
  kit::PriceButton(prices, "Long", "coin", "999.99Qa", Sized(0, 92)).interactable = false;
  kit::TextButton(prices, "Go", "Continue", Sized(0, 92), Tone::Go);
  auto& settings = kit::Row(column, "Settings", Sized(0, 68));
  kit::Slider(settings, "Slider", 0, 10, Sized(0, 66)).SetValue(6);
  kit::Toggle(settings, "On", true, Sized(132, 68));
  kit::Toggle(settings, "Off", false, Sized(132, 68));
  kit::ProgressBar(column, "Progress", Sized(0, 32)).fill = 0.7F;
  kit::TextField(column, "Name", "Your name", Sized(0, 76)).Focus();
  auto& list = kit::List(column, "List", Sized(0, 0));
  // Four tiles of 84 need 336 units, and the rows above them take 92 + 68 + 32 + 76 = 268, so
  // little of the window's 700 is left for its title and the gaps.
  for (const char* picture : {"coal", "bricks", "worker", "star"}) {
    auto& tile = kit::Tile(list.Content(), picture, Sized(0, 84));
    kit::Amount(tile, "Stock", picture, "1 180 mt", ui::Left(20, 0, 300, 56), ui::Align::Start);
    kit::Caption(tile, "Note", "4 miles away", ui::Right(24, 0, 300, 40), ui::Align::End);
  }
}

void AddWorldPanel(SceneObject& root) {
  SceneObject& site = root.AddChild("Site");
  site.SetLocalPosition({14, 2, 0});
  auto& card = kit::WorldPanel(site, {560, 250}).card;
  kit::CloseButton(card);
  kit::Title(card, "Title", "Power Station", ui::TopStrip(14, 56, 60));
  auto& actions = kit::Row(card, "Actions", ui::BottomStrip(24, 140, 20));
  kit::TileButton(actions, "Upgrade", "upgrade", "Upgrade", Sized(0, 140));
  kit::TileButton(actions, "Repair", "wrench", "Repair", Sized(0, 140), Tone::Main);
  kit::TileButton(actions, "Remove", "bin", "Remove", Sized(0, 140), Tone::Danger);
}

void AddDisplay(ui::Canvas& canvas) {
  auto& speech = kit::Card(canvas, "Speech", ui::Right(40, -110, 880, 200));
  kit::Icon(speech, "Guide", "guide_open", ui::BottomLeft(10, 6, 220, 220));
  // One text mixes bold, colour and size tags with accented Latin and Cyrillic letters, so that
  // the audit covers them together.
  kit::ScrollingText(speech, "Words",
                     "Tap the <b>power station</b> and keep it <color=green>healthy</color>. "
                     "It costs <size=130%>1.5K</size>, Zoë — Привет!",
                     ui::Fill({240, 24, 16, 24}));
  auto& buttons = kit::Row(canvas, "Buttons", ui::TopRight(40, 30, 880, 104));
  kit::OutlinedLabel(buttons, "Clock", "01:11:08", Sized(0, 60));
  kit::IconButton(buttons, "Menu", "menu", Sized(96, 104), Tone::Info);
  kit::IconButton(buttons, "Gear", "gear", Sized(96, 104));
  kit::IconButton(buttons, "Yes", "check", Sized(96, 104), Tone::Go);
  kit::Picture(buttons, "Model", MakeModelPicture("power_station_1"), Sized(130, 130));

  auto& shelf = kit::Card(canvas, "Icons", ui::BottomStrip(30, 240, 40));
  int index = 0;
  for (const std::string& file : ListContentFolder("pictures")) {
    if (!file.ends_with(".svg")) continue;
    // Only the .svg files are counted, so other files leave no gaps. Icon 23 lands in column 3 of
    // row 1, at 30 + 270 = 300 across and 12 + 74 = 86 down.
    const Vec2 cell{index % 20, index / 20};
    kit::Icon(shelf, file, file.substr(0, file.size() - 4),
              ui::TopLeft(30 + 90 * cell.x, 12 + 74 * cell.y, 68, 68));
    ++index;
  }
}

class Kit : public testing::Test {
 protected:
  // Members are initialised in the order they are declared, and this order matters: the root is
  // added to the scene of the running Runtime, and the canvas hangs on the root. Destruction runs
  // the other way, so the runtime ends before its host.
  OffscreenHost host;
  Runtime runtime;
  SceneObject& root = Scene::Get().AddRoot("Root");
  ui::Canvas& canvas = kit::ScreenCanvas(root, "Canvas");
};

// With GRIDWRIGHT_SHOTS set, this saves a gallery of every widget and icon.
TEST_F(Kit, EveryWidgetAndIconIsDrawnAndReadable) {
  auto& camera = root.AddChild("Camera").Add<Camera>();
  camera.size = 19.7F;
  // The pixel checks below look for this red value, 140, where nothing covers the world.
  camera.background = Colour::FromBytes(140, 200, 110);
  AddWindow(canvas);
  AddWorldPanel(root);
  AddDisplay(canvas);
  EXPECT_THAT(AuditScreen(), IsEmpty());

  const Bitmap picture = host.Capture();
  // Pixels lie row by row with four bytes each, and the first byte is red.
  const auto redAt = [&](int x, int y) { return picture.pixels[4 * (y * picture.width + x)]; };
  // The canvas is drawn at two thirds of its units, as the 12.0 pixels for size 18 in the next
  // test show. The window reaches from 70 to 770 units down, so it ends near pixel 513 and y = 530
  // is just below it.
  EXPECT_EQ(redAt(5, 5), 140) << "the world";
  EXPECT_EQ(redAt(35, 300), 255) << "the window's card";
  EXPECT_EQ(redAt(300, 530), 140) << "below the window, where its list is masked";
  if (const char* shots = std::getenv("GRIDWRIGHT_SHOTS")) {
    WritePng(picture, std::string(shots) + "/kit.png");
  }
}

TEST_F(Kit, TheAuditFindsWhatCannotBeReadOrHit) {
  kit::Label(canvas, "Tiny", "tiny", ui::Centre(0, 0, 200, 50)).size = 18;
  kit::Label(canvas, "Long", "far too many words for it", ui::Centre(0, 0, 100, 30));
  kit::Label(canvas, "Edge", "over the edge", ui::Left(-100, 0, 200, 50));
  // This label lies wholly off the screen, from -900 to -880, and must yield no finding, while the
  // one before it straddles the edge and is reported as cut off.
  kit::Label(canvas, "Away", "slid away", ui::Left(-900, 0, 20, 5));
  kit::IconButton(canvas, "Small", "gear", ui::Centre(0, 0, 100, 60));
  // Five widgets give four findings, in the order they were added. At two thirds, the button's 100
  // by 60 units become 67 by 40 pixels.
  EXPECT_THAT(AuditScreen(), ElementsAre(HasSubstr("12.0 pixels"), HasSubstr("does not fit"),
                                         HasSubstr("cut off"), HasSubstr("67 by 40")));
}

TEST_F(Kit, ControlsAreFoundByPathOrLabelUnlessCovered) {
  auto& first = kit::Card(canvas, "First", ui::Left(0, 0, 400, 400));
  auto& second = kit::Card(canvas, "Second", ui::Right(0, 0, 400, 400));
  for (ui::Image* card : {&first, &second}) {
    // Both buttons have the same name and label, so only the card in their path tells them apart.
    // The lookup by label uses the text without its tags.
    kit::TextButton(kit::Box(*card, "Inner"), "Buy", "<b>Pay</b>", Sized(200, 90));
  }
  EXPECT_EQ(VisibleControls("Pay").size(), 2);
  ASSERT_EQ(VisibleControls("Canvas/First/Buy").size(), 1);
  // A path may leave out objects: this one omits the canvas at its start and the Inner box in the
  // middle.
  EXPECT_TRUE(VisibleControls("First/Buy").front().Spot());

  kit::Card(canvas, "Cover", ui::Left(0, 0, 400, 400));
  // A covered control is still found but offers no spot to tap, and its text no longer counts as
  // visible, which leaves one Pay of the two.
  EXPECT_FALSE(VisibleControls("First/Buy").front().Spot());
  EXPECT_THAT(VisibleTexts(), ElementsAre("Pay"));
}

}  // namespace
}  // namespace gridwright
