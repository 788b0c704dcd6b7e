/*
 * Taps blocks and checks which one is highlighted, which canvas opens over it, which sound plays
 * and what the dialogue box says. Some taps go through the screen and the camera, others straight
 * to GridClickDetector, which remembers the current block. Comparing the two ways shows which
 * conditions hold back a finger only.
 */
#include <gtest/gtest.h>

#include "construction/menu/object_selectors.h"
#include "construction/taps/grid_click_detector.h"
#include "interface/canvases/duo_canvas.h"
#include "interface/canvases/gmsk_canvas.h"
#include "interface/messages/dialogue_box_handler.h"
#include "interface/touch/touch_input.h"
#include "platform/audio/audio.h"
#include "platform/controls/input/finger.h"
#include "platform/drawing/camera.h"
#include "support/town.h"

namespace gridwright {
namespace {

using enum BuildingType;

// A canvas counts as open over a cell when it hangs below that block's object.
template <class Canvas>
bool IsOver(GridCoordinate cell) {
  return Player::BlockAt(cell).Object().TryBelow<Canvas>() != nullptr;
}

bool IsHighlighted(GridCoordinate cell) { return Player::BlockAt(cell).Highlighter().IsActive(); }

TEST(Taps, AFreeBlockOffersTheChosenBuildingOnlyWhereItFits) {
  Player player(StarterTown());
  std::string sound;
  // Keeps the name of the last clip only, so that each later tap can be compared with the blip of
  // a plain one.
  Audio::Get().OnPlay.Subscribe([&](const std::string& clip) { sound = clip; });

  player.Tap({2, -1});
  const std::string blip = sound;
  EXPECT_TRUE(IsHighlighted({2, -1}));
  EXPECT_FALSE(IsOver<GmskCanvas>({2, -1}));

  player.Choose(PowerLineL1);
  player.Tap({3, -1});
  // A chosen building that does not fit gives another sound and no canvas, and the earlier
  // highlight is gone as well.
  EXPECT_NE(sound, blip);
  EXPECT_FALSE(IsHighlighted({2, -1}));
  EXPECT_FALSE(IsOver<GmskCanvas>({3, -1}));

  player.Tap({2, -1});
  EXPECT_EQ(sound, blip);
  EXPECT_TRUE(IsHighlighted({2, -1}));
  EXPECT_TRUE(IsOver<GmskCanvas>({2, -1}));
}

TEST(Taps, ARefusedBlockSaysWhyInTheWordsOfAPayment) {
  Player player(StarterTown());
  const auto& line = Find<DialogueBoxHandler>();
  struct Case {
    BuildingType type;
    GridCoordinate cell;
    Refusal refusal;
  };
  for (const Case& refused : {Case{ConsumerMineL1, {2, 0}, Refusal::BesideStationOrConsumer},
                              {ConsumerMineL1, {0, 0}, Refusal::BesideStationOrConsumer},
                              {WareHouseL1, {1, 2}, Refusal::BesideWarehouse},
                              {WareHouseL1, {2, -1}, Refusal::WrongGround},
                              {PowerLineL1, {3, -1}, Refusal::NothingToHangFrom},
                              {ConsumerL1, {2, 0}, Refusal::NoConsumerBuilding}}) {
    SCOPED_TRACE(BuildingName(refused.type, refused.cell));
    player.Choose(refused.type);
    player.Tap(refused.cell);
    // The reason may still be on its way into the box, so the text is read only once the box is
    // idle.
    player.WaitUntil([&] { return !line.IsBusy(); }, "the reason");
    EXPECT_EQ(line.Text(), RefusalText(refused.refusal));
    EXPECT_TRUE(IsHighlighted(refused.cell));
  }
}

TEST(Taps, OnABuildingsBodyReachItsBlock) {
  Player player(StarterTown());
  player.LookAt({0, -1});
  // Aims 6 units above the middle of the cell, at the building and not at the ground. The tap must
  // still count for the block that the building stands on.
  player.TapAt(MainCamera().WorldToScreen({0, 6, -10}));
  EXPECT_EQ(Find<GridClickDetector>().blockCurrent, &Player::BlockAt({0, -1}));
  EXPECT_TRUE(IsOver<DuoCanvas>({0, -1}));
}

TEST(Taps, AreIgnoredOnBusyBlocksAndBeyondThePlayArea) {
  const Player player(StarterTown());
  auto& router = Find<GridClickDetector>();
  RecordAt({5, 0}).isBusy = true;
  // Takes a position in the world: x 50 is the middle of cell 5,0.
  router.TapBelow({50, 5, 0});
  EXPECT_FALSE(IsOver<GmskCanvas>({5, 0}));

  // Trees alone do not stop a tap, as the next test shows on 5,0. What differs here is the
  // distance: -10 lies beyond the play area and -7 within it.
  ASSERT_TRUE(RecordAt({-10, 0}).isTrees);
  router.TapBelow({-100, 5, 0});
  EXPECT_FALSE(IsOver<GmskCanvas>({-10, 0}));
  router.TapBelow({-70, 5, 0});
  EXPECT_TRUE(IsOver<GmskCanvas>({-7, 0}));
}

TEST(Taps, WhatStopsAFingerDoesNotStopAScript) {
  Player player(StarterTown());
  auto& router = Find<GridClickDetector>();
  int minimapTaps = 0;
  router.OnMinimapTapped.Subscribe([&](Vec2) { ++minimapTaps; });

  const Vec2 ground = MainCamera().WorldToScreen({0, 0, -20});
  // Neither the drag nor the tap on the open minimap may select a block, and only the tap is
  // reported to the minimap's subscribers.
  player.Drag(ground, ground + Vec2(30, 0));
  router.minimapIsOpen = true;
  player.TapAt(ground);
  EXPECT_EQ(minimapTaps, 1);
  EXPECT_EQ(router.blockCurrent, nullptr);

  // A swipe in progress and a selected interface object are set up together; Tap with a block
  // given goes past both and opens the canvas.
  Find<TouchInput>().isSwiping = true;
  ui::Finger::Get().Select(&Find<ObjectSelectors>().Object());
  router.Tap(Player::BlockAt({5, 0}));
  EXPECT_TRUE(IsOver<GmskCanvas>({5, 0}));
}

}  // namespace
}  // namespace gridwright
