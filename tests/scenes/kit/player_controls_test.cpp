/*
 * Builds a small form of kit controls on one canvas and works it through Player, which finds a
 * control by label, path or reference. It checks that each action reaches the control's own value,
 * and that a press which cannot land throws a PlayError giving the reason.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/player.h"
#include "scenes/kit/kit.h"

namespace gridwright {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using ui::Sized;

TEST(PlayerControls, WorksEveryControlByFingerAndSaysWhyItCannot) {
  Player player(StarterTown());
  auto& canvas = kit::ScreenCanvas(Scene::Get().AddRoot("Test"), "Test", 30000);
  auto& column = kit::Column(canvas, "Form", ui::Centre(3000, 0, 600, 600));
  auto& slider = kit::Slider(column, "Level", 0, 20, Sized(0, 66));
  auto& field = kit::TextField(column, "Nickname", "", Sized(0, 76));
  auto& list = kit::List(column, "Choices", Sized(0, 0));
  int chosen = -1;
  // Twelve rows of 90 need 1080 units, more than the 600 of the whole column, so the later rows
  // start out of sight.
  for (int i = 0; i < 12; ++i) {
    kit::TextButton(list.Content(), "Choice", "No. " + std::to_string(i), Sized(0, 90))
        .OnClick.Subscribe([&chosen, i] { chosen = i; });
  }
  ui::MoveTo(column, {0, 0}, 0.5F);

  player.Slide("Level", 13);
  EXPECT_EQ(slider.Value(), 13);
  player.Type("Form/Nickname", "Ada");
  EXPECT_EQ(field.Text(), "Ada");
  EXPECT_FALSE(player.Sees("No. 5"));
  player.Scroll("Choices", 400);
  EXPECT_TRUE(player.Sees("No. 5"));
  player.Press("No. 5");
  EXPECT_EQ(chosen, 5);
  auto& last = list.Content().Child(11).Get<ui::Button>();
  player.Press(last);
  EXPECT_EQ(chosen, 11);

  // No. 11 is now disabled and under the veil as well, yet its error must still mention the
  // disabling. No. 10 has just the veil against it.
  last.interactable = false;
  kit::Backdrop(canvas, "Veil");
  for (const auto& [label, why] : {std::pair{"No. 0", "off the screen"},
                                   {"No. 11", "disabled"},
                                   {"No. 10", "covered by Veil"}}) {
    EXPECT_THAT([&] { player.Press(label); }, ThrowsMessage<PlayError>(HasSubstr(why)));
  }
}

}  // namespace
}  // namespace gridwright
