/*
 * Checks what the display shows while rank, points and layout change over time. Points are added
 * or taken through HandleRankPointsAndRanks, slides and highlights are started directly, and the
 * player's clock is then advanced to moments chosen between two expected changes. The waits
 * therefore carry the meaning of the tests, and changing one can move a check to the wrong side of
 * an effect's end.
 */
#include <gtest/gtest.h>

#include "interface/display/base_reference_ui.h"
#include "interface/display/button_highlighter.h"
#include "interface/display/live_update_canvas.h"
#include "interface/display/non_freq_update_canvas.h"
#include "interface/prompts/rank_upgrate_prompt_handler.h"
#include "platform/scene/scene.h"
#include "playtest/player.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

ui::Label& BalanceLabel(Resource resource) {
  return *Find<LiveUpdateCanvas>().ViewOf(resource).amount;
}

TEST(Display, AnnouncesAPromotionOnceAndShowsTheRankAfterARelaunch) {
  Player player(StarterTown());
  // Well past the threshold: the dark industry costs points every second.
  Find<HandleRankPointsAndRanks>().AddToRankPointsBank(GameDataMisc::Get().rankPointsReq[0] +
                                                       10000);
  player.Wait(1);
  player.Picture("promotion");
  EXPECT_TRUE(Find<RankUpgratePromptHandler>().titleText->Object().IsActive());

  player.Relaunch();
  // The rank text must be restored by the relaunch while the prompt stays hidden, so the promotion
  // is not announced twice.
  EXPECT_EQ(Find<NonFreqUpdateCanvas>().currentRankText->Text(), "Field_Engineer");
  EXPECT_FALSE(Find<RankUpgratePromptHandler>().baseGO->IsActive());

  // Far more is taken than the bank holds; the label must stop at 0 and not go negative.
  Find<HandleRankPointsAndRanks>().SubToRankPointsBank(1'000'000'000);
  EXPECT_EQ(BalanceLabel(Resource::RankPoints).Text(), "0");
  EXPECT_EQ(Find<RankUpgratePromptHandler>().titleText->Text(), "Boooo!!! You have been demoted");
}

TEST(Display, TheFirstOfTwoChangesOfPointsEndsTheMarkerAndTheLastEndsTheHighlight) {
  Player player(StarterTown());
  const auto& view = Find<NonFreqUpdateCanvas>();
  const SceneObject& marker = *view.pointsSliderHighlighterImage;
  // The dark industry costs points once a second; this goes between two of those.
  Find<HandleRankPointsAndRanks>().AddToRankPointsBank(500);
  player.Wait(0.3);
  player.WaitUntil([&] { return marker.IsActive(); }, "a penalty");
  player.Wait(0.2);
  // This change comes 0.2 seconds after the penalty. At the first check 0.35 seconds have passed
  // since the penalty but 0.15 since this change, so the marker is gone and the slider still
  // opaque. At the second, 0.3 seconds after this change, the slider has begun to fade.
  Find<HandleRankPointsAndRanks>().AddToRankPointsBank(1);
  player.Wait(0.15);
  EXPECT_FALSE(marker.IsActive());
  EXPECT_EQ(view.currentRankPointsPer1000Slider->colour.a, 1);
  player.Wait(0.15);
  EXPECT_LT(view.currentRankPointsPer1000Slider->colour.a, 1);
}

TEST(Display, ASlideReversedHalfWayComesHome) {
  Player player(StarterTown());
  const ui::Frame& money = BalanceLabel(Resource::GameMoney).GetFrame();
  const ui::Rect home = money.ScreenRect();
  Find<BaseReferenceUI>().MoveAll(Slide::Out, 0.4F);
  player.Wait(0.2);
  EXPECT_NE(money.ScreenRect(), home);
  // The slide out is stopped at 0.2 of its 0.4 seconds. The return must aim at the original place,
  // not at an offset from the half-way position.
  Find<BaseReferenceUI>().MoveAll(Slide::In, 0.1F);
  player.Wait(1);
  EXPECT_EQ(money.ScreenRect(), home);
}

TEST(Display, AHighlightSurroundsItsControlForWholeCycles) {
  Player player(StarterTown());
  auto& highlighter = Find<ButtonHighlighter>();
  const ui::Frame& money = BalanceLabel(Resource::GameMoney).GetFrame();
  highlighter.HighLight(money, {.totalDuration = 3, .cycleDuration = 1, .colour = {1, 0, 0}});
  // Half a second past totalDuration falls inside a fourth one-second cycle; the image has to be
  // off by 4.5 seconds.
  player.Wait(3.5);
  const ui::Rect outline = highlighter.highlighterImage->GetFrame().ScreenRect();
  EXPECT_TRUE(outline.Contains(money.ScreenRect()));
  // Together the two checks keep the outline outside the control but within 10 pixels of it.
  EXPECT_TRUE(money.ScreenRect().Grown(10).Contains(outline));
  player.Wait(1);
  EXPECT_FALSE(highlighter.highlighterImage->Object().IsActive());
}

}  // namespace
}  // namespace gridwright
