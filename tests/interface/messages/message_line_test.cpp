#include <gmock/gmock.h>

#include "interface/messages/dialogue_box_handler.h"
#include "interface/messages/dialogues_data.h"
#include "interface/messages/typing.h"
#include "platform/controls/widgets/label.h"
#include "platform/scene/scene.h"
#include "playtest/player.h"
#include "state/economy/price_list.h"

namespace gridwright {
namespace {

TEST(MessageLine, TypesWholeCharactersAndWholeTags) {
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
  player.Wait(0.2);
  EXPECT_EQ(hint.Text(), "Hi");

  ShowMessage("Dropped");
  line.TextToTypingEffect("Dropped");
  line.TextToUnTypingEffect();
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
  PriceListFor(Pay::Keys).IfSufficientBalanceAvailableBeforeSubtraction(1'000'000'000);
  player.Wait(2);
  EXPECT_EQ(line.Text(), DialoguesData::Get().lowSpecialKeysBalanceText);
  player.Wait(5);
  EXPECT_EQ(line.Text(), "Do this");
}

}  // namespace
}  // namespace gridwright
