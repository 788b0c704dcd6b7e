/*
 * Checks how the message line types, erases, refuses and restores its texts, and how its box fits
 * them. TypingStops is tested alone; the other tests start a text and let the player's clock run
 * until it is typed or replaced. The line takes one request at a time and drops later ones instead
 * of queueing them, so a test has to wait until it is idle before asking again.
 */
#include <gmock/gmock.h>

#include "interface/messages/dialogue_box_handler.h"
#include "interface/messages/dialogues_data.h"
#include "interface/messages/typing.h"
#include "platform/controls/widgets/label.h"
#include "platform/controls/widgets/scroll_view.h"
#include "platform/scene/scene.h"
#include "playtest/player.h"
#include "state/economy/price_list.h"

namespace gridwright {
namespace {

TEST(MessageLine, TypesWholeCharactersAndWholeTags) {
  // Stops are byte offsets. The opening tag takes 3 bytes, é 2 in UTF-8 and the closing tag 4, so
  // the first stop is 9 and no tag or character is ever cut. The last "<" closes nothing and
  // counts as a plain character, giving 11 and 12.
  EXPECT_THAT(TypingStops("<b>é</b>1<2"), testing::ElementsAre(9, 10, 11, 12));
  EXPECT_THAT(TypingStops(""), testing::IsEmpty());
}

TEST(MessageLine, DropsRequestsWhileBusyWhateverIsTypedElsewhere) {
  Player player(StarterTown());
  auto& line = Find<DialogueBoxHandler>();
  const std::string text = "A line that takes a good while to type";
  line.TextToTypingEffect(text);
  auto& hint = Scene::Get().AddRoot("Hint").Add<ui::Label>();
  line.TypeEffect(hint, "Hi");
  // Too short for the long line but enough for the hint, which must not wait for the line to
  // finish.
  player.Wait(0.2);
  EXPECT_EQ(hint.Text(), "Hi");

  ShowMessage("Dropped");
  line.TextToTypingEffect("Dropped");
  line.TextToUnTypingEffect();
  // Long enough for the text to finish and for a queued request to show itself, had one been kept.
  player.Wait(10);
  EXPECT_EQ(line.Text(), text);

  line.TextToUnTypingEffect();
  player.WaitUntil([&] { return !line.IsBusy(); }, "the line to be erased");
  EXPECT_EQ(line.Text(), "");
}

TEST(MessageLine, AnAlertGivesWayToTheInstructionItInterrupted) {
  Player player(StarterTown());
  auto& line = Find<DialogueBoxHandler>();
  line.TextToTypingEffect("Do this");
  player.Wait(1);
  // A price of a billion keys cannot be met, and the refusal itself sends the alert to the line.
  PriceListFor(Pay::Keys).IfSufficientBalanceAvailableBeforeSubtraction(1'000'000'000);
  player.Wait(2);
  EXPECT_EQ(line.Text(), DialoguesData::Get().lowSpecialKeysBalanceText);
  // The alert has passed after 7 seconds in all, and the instruction must return without being
  // asked for again.
  player.Wait(5);
  EXPECT_EQ(line.Text(), "Do this");
}

TEST(MessageLine, ItsBoxFitsOneLineOrTheLongestLessonWithNothingToScroll) {
  Player player(StarterTown());
  auto& line = Find<DialogueBoxHandler>();
  // Gives the box's height and how far the text's centre lies above or below the box's. It waits
  // for the typing to end first, because the box is measured with the full text in it.
  const auto typeAndMeasure = [&](std::string text) {
    line.TextToTypingEffect(text);
    player.WaitUntil([&] { return !line.IsBusy(); }, "the line to be typed");
    EXPECT_LT(line.scroller->Range(), 0.5F) << text;
    const ui::Rect box = line.box->Get<ui::Frame>().ScreenRect();
    const ui::Rect words = line.gameInfoDialogueBoxTextUI->GetFrame().ScreenRect();
    return std::pair{box.Size().y, std::abs(box.Centre().y - words.Centre().y)};
  };
  const auto [oneLine, offCentre] = typeAndMeasure("Click on the Repair button");
  EXPECT_LT(offCentre, 2);
  const float threeLines = typeAndMeasure(
                               "To fulfil the power needs of different buildings, you need to have "
                               "a higher capacity PowerStation and in turn higher capacity power "
                               "Power suply lines")
                               .first;
  const float fiveLines = typeAndMeasure(
                              "Keep in mind, for you to get a building instantiated successfully, "
                              "you need to have a Warehouse within the service area of a Warehouse "
                              "and that Warehouse should have enough building material stock.")
                              .first;
  // Strict comparisons, so a box of fixed height that happened to fit the longest lesson would
  // fail.
  EXPECT_LT(oneLine, threeLines);
  EXPECT_LT(threeLines, fiveLines);
}

}  // namespace
}  // namespace gridwright
