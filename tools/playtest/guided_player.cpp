/*
 * Plays the tutorial and the mid-game lesson by waiting for the guide's advice and then acting on
 * it through the screen. FollowTheGuideUntil is the loop behind both: it waits for an instruction,
 * hesitates, checks that the instruction still stands, and then taps at the finger or uses the
 * control. PlayMidGameLesson wraps it in work that the guide does not ask for, namely upkeep,
 * earning money and ordering the branches that overload the first chain. Progress is read from the
 * saved tutorial steps, so play can begin at whatever step the town has reached.
 */
#include "playtest/guided_player.h"

#include <fmt/core.h>

#include "flow/tutorial/finger_touch_animator.h"
#include "flow/tutorial/guide.h"
#include "flow/tutorial/lesson_cells.h"
#include "flow/tutorial/progress.h"
#include "interface/camera/camera_movement.h"
#include "interface/display/button_highlighter.h"
#include "interface/jobs/job.h"
#include "interface/messages/dialogue_box_handler.h"
#include "interface/prompts/rank_upgrate_prompt_handler.h"
#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "network/production/consumer_processes_handler.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/controls.h"
#include "platform/core/screen.h"
#include "scenes/network/network_settings.h"
#include "state/blocks/individual_block.h"
#include "state/buildings/building_data.h"
#include "state/economy/banks.h"

namespace gridwright {
namespace {

using enum BuildingType;

constexpr double longestSilence = 180;
// Counts rounds of the loop in FollowTheGuideUntil, including those that just close a rank prompt
// or find that the advice has changed.
constexpr int mostActions = 400;

const Advice& Asked() { return Find<Guide>().CurrentAdvice(); }

// Advice alone is not enough: while the guide is still busy or the camera glides, a tap could miss
// what is meant.
bool IsAsked() {
  return (Asked().control || Asked().cell) && !Find<DialogueBoxHandler>().IsBusy() &&
         !Find<CameraMovement>().IsGliding();
}

// The rectangle must lie wholly on the screen and must not overlap the guide's box at all. The
// guide's text goes into the message, to tell which instruction failed.
void RequireInSight(const ui::Rect& rect, std::string_view what) {
  const auto& line = Find<DialogueBoxHandler>();
  const std::string where = fmt::format("{} for \"{}\"", what, line.Text());
  Require(ui::Rect{{0, 0}, Screen::Get().Size()}.Contains(rect), where + " to be on the screen");
  Require(rect.Within(line.box->Get<ui::Frame>().ScreenRect()).IsEmpty(),
          where + " to be clear of the guide's box");
}

void TakePicture(Player& player) {
  player.Picture(fmt::format("step_{}_{}", static_cast<int>(SavedTutorialStep()),
                             static_cast<int>(SavedMidGameStep())));
  player.RequireTidyScreen();
}

// The finger may appear a little after the advice, hence the short wait. The tap goes to the
// middle of one edge of its picture, at height 0, and not to the picture's centre.
void TapAtTheFinger(Player& player) {
  player.RequireNoTapThroughTheControls();
  const FingerTouchAnimator& finger = *Find<Guide>().finger;
  player.WaitUntil([&] { return finger.IsFingerAnimating(); }, "the finger", 3);
  TakePicture(player);
  const ui::Rect rect = finger.Object().Get<ui::Frame>().ScreenRect();
  RequireInSight(rect, "the finger");
  player.TapAt(rect.At({0.5F, 0}));
}

// Tries the stock panel's button first, then the general one. If keys are wanted but neither key
// button can be pressed, it pays with money.
void PressPayButton(Player& player, Pay pay) {
  const bool paysKeys = pay == Pay::Keys;
  for (const char* button : {paysKeys ? "Stock/Pay Gems" : "Stock/Pay Money",
                             paysKeys ? "Buttons/Gems" : "Buttons/Game Money"}) {
    if (player.CanPress(button)) return player.Press(button);
  }
  player.Press("Buttons/Game Money");
}

void UseTheControl(Player& player, const Manner& manner) {
  player.RequireNoTapThroughTheControls();
  const Advice& advice = Asked();
  TakePicture(player);
  RequireInSight(advice.control->Get<ui::Frame>().ScreenRect(), advice.control->Name());
  // A slider is handled before the outline is checked, so it needs none. It moves up by one from
  // where it stands.
  if (const auto* slider = advice.control->Try<ui::Slider>()) {
    return player.Slide(advice.control->Name(), slider->Value() + 1);
  }

  const ui::Frame& outline = Find<ButtonHighlighter>().highlighterImage->GetFrame();
  Require(outline.Object().IsActive() &&
              outline.ScreenRect().Contains(advice.control->Get<ui::Frame>().ScreenRect()),
          "an outline around " + advice.control->Name());
  const bool isButton = advice.control->Try<ui::Button>() != nullptr;
  // Advice to choose may name a control that is not itself a button. The player's own choice of
  // consumer then decides what to press, by the title of its family.
  if (advice.move == Move::Choose && !isButton) {
    player.Press(TitleOf(FamilyOf(manner.consumer)));
  } else if (advice.move == Move::Pay || !isButton) {
    PressPayButton(player, manner.pay);
  } else {
    // Taps the centre of the outline rather than of the control, so the tap tests that the outline
    // leads to the right place.
    player.TapAt(outline.ScreenRect().Centre());
  }
}

// The lessons take long enough for coal to run out and for the first chain to wear.
void LookAfterTheTown(Player& player, Pay pay) {
  constexpr int reserve = 100;
  for (const GridCoordinate cell : {lesson_cells::powerStation, lesson_cells::newPowerStation}) {
    // With 99 left it orders 200, and with 100 it orders nothing.
    if (Player::StockAt(cell).currentStock < reserve) player.Refill(cell, 2 * reserve, pay);
  }
  for (const HealthBuilding* building : FindAll<HealthBuilding>()) {
    if (building->OfferedUpkeep() == Upkeep::None) continue;
    player.Repair(building->Data().GetBlock().Coordinates(), pay);
    player.WaitUntilVansAreHome();
  }
}

constexpr GridCoordinate branchHotel{3, 0};

// At full power, which is turned down again for the lesson.
void Earn(Player& player, int money) {
  if (GameMoneyBank::Get().balance >= money) return;
  const int lessonLevel =
      Player::PowerStationAt(lesson_cells::powerStation).PowerStatitionSliderValue();
  for (const GridCoordinate cell : {lesson_cells::powerStation, lesson_cells::newPowerStation}) {
    player.SetPowerLevel(cell, NetworkSettings::Get().highestPowerLevel[0]);
  }
  constexpr double longestWait = 7200;
  const double deadline = player.SecondsPlayed() + longestWait;
  while (GameMoneyBank::Get().balance < money) {
    Require(player.SecondsPlayed() < deadline,
            fmt::format("{} money, but it came to {}", money, GameMoneyBank::Get().balance));
    // Upkeep is paid from the same balance, so the sum can shrink on the way to the goal.
    LookAfterTheTown(player, Pay::Money);
    for (const GridCoordinate consumer : {lesson_cells::newConsumer, branchHotel}) {
      const bool stands = Player::BuildingAt(consumer) != Null;
      if (stands && Player::ProductionAt(consumer).IsRewardGenerated()) player.Collect(consumer);
    }
    player.Wait(1);
  }
  player.SetPowerLevel(lesson_cells::powerStation, lessonLevel);
  // The open panel could catch the taps that come next.
  player.WaitUntil([&] { return !player.Sees("Power Level"); }, "the panel to uncover the town");
}

// Picks the branch by whether the first hotel stands. The first has its hotel at {3, 0}, a pole at
// {2, -1} and a substation at {3, -1}; the second lies two cells further along, with an industry
// at {5, 0}.
std::array<std::pair<BuildingType, GridCoordinate>, 4> NextBranch() {
  const bool isFirst = Player::BuildingAt(branchHotel) == Null;
  const int x = branchHotel.x + (isFirst ? 0 : 2);
  return {{{isFirst ? ConsumerHotelL1 : ConsumerIndustryL1, {x, 0}},
           {PowerLineL1, {x - 1, -1}},
           {SubStationL1, {x, -1}},
           {ConsumerL1, {x, 0}}}};
}

int PriceOfNextBranch() {
  int price = 0;
  for (const auto& [type, cell] : NextBranch()) {
    price += Job::Build(Player::BlockAt(cell), type).moneyPrice;
  }
  return price;
}

}  // namespace

void FollowTheGuideUntil(Player& player, const Manner& manner,
                         const std::function<bool()>& isOver) {
  const auto& rankPrompt = *Find<RankUpgratePromptHandler>().baseGO;
  for (int actions = 0;; ++actions) {
    Require(actions < mostActions,
            "the lesson to move on from " + Find<DialogueBoxHandler>().Text());
    player.WaitUntil([&] { return isOver() || rankPrompt.IsActive() || IsAsked(); },
                     "the guide's next instruction", longestSilence);
    if (isOver()) return;
    // Remembered before the hesitation, so that the player does not act on advice that has changed
    // in the meantime. In that case the loop simply waits again.
    const auto heard = std::pair(Asked().control, Asked().cell);
    player.Wait(manner.hesitation);
    if (rankPrompt.IsActive()) {
      player.CloseRankPrompt();
    } else if (IsAsked() && std::pair(Asked().control, Asked().cell) == heard) {
      Asked().control ? UseTheControl(player, manner) : TapAtTheFinger(player);
      // Long enough for the guide to see what has been done.
      for (int frame = 0; frame < 10 && !isOver(); ++frame) player.NextFrame();
    }
  }
}

void FollowTheGuide(Player& player, const Manner& manner) {
  FollowTheGuideUntil(player, manner, [] { return SavedTutorialStep() == TutorialProgress::End; });
}

void OverloadFirstChain(Player& player, Pay pay) {
  if (Player::StockAt(lesson_cells::warehouse).currentStock < errands::delivery) {
    player.Refill(lesson_cells::warehouse, errands::delivery, pay);
  }
  // NextBranch is evaluated once, before the first order. The hotel that goes up during the loop
  // therefore does not switch it to the second branch.
  for (const auto& [type, cell] : NextBranch()) {
    player.WaitUntilVansAreHome();
    player.CloseRankPrompt();
    player.Order(type, cell, pay);
  }
}

void PlayMidGameLesson(Player& player, const Manner& manner) {
  using enum MidGameTutorialProgress;
  const bool paysMoney = manner.pay == Pay::Money;
  LookAfterTheTown(player, manner.pay);
  // Only a player who chose one of the two that earn money can be short of it by now.
  if (paysMoney) Earn(player, PriceOfNextBranch() * 5 / 4);
  OverloadFirstChain(player, manner.pay);
  // The lesson has to leave its first step before the second branch is priced and built.
  FollowTheGuideUntil(player, manner, [] { return SavedMidGameStep() != Start; });

  // With room for the second branch in the upgrade, and for upkeep.
  const int upgrade = Job::Upgrade(Player::BlockAt(lesson_cells::powerStation)).moneyPrice;
  // The hotel stands by now, so this prices the second branch. If that costs 1000 and the upgrade
  // 2000, the goal is 1000 + 2500 = 3500.
  if (paysMoney) Earn(player, PriceOfNextBranch() + upgrade * 5 / 4);
  OverloadFirstChain(player, manner.pay);
  FollowTheGuideUntil(player, manner, [] { return SavedMidGameStep() == End; });
  player.WaitUntilVansAreHome();
  LookAfterTheTown(player, manner.pay);
}

// Looks at the consumers' ends of the two chains, where current arrives last, so a gap anywhere
// before them shows here.
void RequireBothChainsLive() {
  for (const GridCoordinate consumer : {lesson_cells::industry, lesson_cells::newConsumer}) {
    const HealthBuilding& station = Player::HealthAt(consumer);
    Require(station.GetAllGameobjectHealthData() && station.IsCurrentFlowing(),
            "current to reach " + BlockName(consumer));
  }
}

}  // namespace gridwright
