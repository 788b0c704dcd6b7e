/*
 * Plays at random for a given time, to find states in which the game breaks its rules. Play splits
 * the time into sittings with a relaunch between them, and PlayUntil repeats MakeMove until its
 * frame hook throws LetGo. A move that cannot be finished is given up, while a BrokenRule passes
 * through and ends the play. ReturnToTown closes what is open, so that moves can start from the
 * town.
 */
#include "playtest/monkey/monkey.h"

#include <algorithm>

#include "interface/canvases/block_canvases.h"
#include "platform/controls/input/finger.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/scene/scene.h"
#include "playtest/rules/referee.h"
#include "playtest/screen_reader.h"
#include "state/blocks/individual_block.h"
#include "state/buildings/building_data.h"

namespace gridwright {
namespace {

constexpr double meanSecondsBetweenQuits = 120;

// Thrown from the frame in which the monkey lets go, out of whatever it was doing.
struct LetGo {};

bool LeadsOut(const VisibleControl& control) {
  const std::string& name = control.name;
  return control.isInteractable &&
         (name.starts_with("Close") || name.starts_with("Cancel") || name == "Back" ||
          name == "Keep Town" || name == "Skip Advertisement" || name.ends_with(" Retract"));
}

// Samples three points at half height, as a panel may cover just part of the town. One point that
// is bare or shows a block is enough, unless a picker is open.
bool IsTownInSight() {
  for (const float x : {0.3F, 0.5F, 0.7F}) {
    const SceneObject* const cover = ui::ElementAt(Screen::Get().Size() * Vec2(x, 0.5F));
    if (cover == nullptr || BlockOf(*cover) != nullptr) return !IsPickerOpen();
  }
  return false;
}

}  // namespace

void Monkey::Play(double seconds) {
  const double end = player.SecondsPlayed() + seconds;
  for (;;) {
    // Many short sittings and a few long ones.
    const double chance = dice.Real(0, 1);
    // The square of an even chance averages one third, so the factor 3 makes the mean 120 seconds.
    // A chance of 0.5 gives 90 seconds, and the longest sitting stays under 360.
    PlayUntil(
        std::min(end, player.SecondsPlayed() + 3 * chance * chance * meanSecondsBetweenQuits));
    if (player.SecondsPlayed() >= end) return;
    LogDebug("monkey at {:.1f} s: relaunch", player.SecondsPlayed());
    ++tally["relaunches"];
    player.Relaunch();
  }
}

void Monkey::PlayUntil(double end) {
  const auto watcher = player.afterEachFrame;
  // The hook holds a reference to the local watcher, so it must be replaced before this function
  // returns. Both handlers below do that.
  player.afterEachFrame = [this, &watcher, end] {
    if (watcher) watcher();
    if (player.SecondsPlayed() >= end) throw LetGo{};
  };
  try {
    for (;;) MakeMove();
  } catch (const LetGo&) {
    player.afterEachFrame = watcher;
  } catch (...) {
    player.afterEachFrame = watcher;
    throw;
  }
}

void Monkey::MakeMove() {
  struct Move {
    const char* name;
    void (Monkey::*make)();
    int weight;
  };
  // The weights add up to 312, so building has a share of about 38 percent and resting 1 in 312.
  static constexpr Move moves[] = {
      {"build", &Monkey::Build, 120},
      {"repair", &Monkey::Repair, 20},
      {"upgrade", &Monkey::Upgrade, 12},
      {"remove", &Monkey::Remove, 5},
      {"collect", &Monkey::Collect, 12},
      {"tend stock", &Monkey::TendStock, 30},
      {"set power", &Monkey::SetPower, 6},
      {"heed the guide", &Monkey::HeedTheGuide, 40},
      {"windfall", &Monkey::Windfall, 12},
      {"storm", &Monkey::Storm, 4},
      {"press around", &Monkey::PressAround, 14},
      {"tap anywhere", &Monkey::TapAnywhere, 10},
      {"tap a building", &Monkey::TapBuilding, 14},
      {"drag", &Monkey::DragAnywhere, 6},
      {"dawdle", &Monkey::Dawdle, 6},
      {"rest", &Monkey::Rest, 1},
  };
  const Move move = WeightedOf(moves);
  LogDebug("monkey at {:.1f} s: {}", player.SecondsPlayed(), move.name);
  // What is left open now and then is what the next move trips over.
  bool tidiesUp = dice.Chance(0.8F);
  try {
    (this->*move.make)();
  } catch (const BrokenRule&) {
    // Must not be treated like a move that merely failed, which the next handler forgives.
    throw;
  } catch (const PlayError& failure) {
    LogDebug("monkey gives up: {}", failure.what());
    // A move that broke off may have left anything open.
    tidiesUp = true;
  }
  // Even a move that did nothing lets a frame pass, so the hook gets to check the time.
  player.NextFrame();
  if (tidiesUp) ReturnToTown();
}

// Taps the first way out it sees, even if the town shows behind it, and otherwise waits for one.
// After 80 attempts, at least 24 seconds, being stuck counts as a broken rule.
void Monkey::ReturnToTown() {
  constexpr int mostAttempts = 80;
  for (int attempt = 0; attempt < mostAttempts; ++attempt) {
    std::optional<Vec2> wayOut;
    for (const VisibleControl& control : VisibleControls()) {
      if (!wayOut && LeadsOut(control)) wayOut = control.Spot();
    }
    if (!wayOut && IsTownInSight()) return;
    if (wayOut) player.TapAt(*wayOut);
    player.Wait(0.3);
  }
  throw BrokenRule("there is no way back to the town");
}

void Monkey::Rest() {
  ReturnToTown();
  try {
    player.WaitUntilVansAreHome();
  } catch (const PlayError& failure) {
    // Turned into a broken rule, because MakeMove would shrug off a plain PlayError.
    throw BrokenRule(failure.what());
  }
  player.Wait(1);
  for (const BuildingData* end : FindAll<BuildingData>()) {
    if (end->Family() != BuildingFamily::ConsumerStation) continue;
    // Walks from the consumer's station back to the start of its chain, where there is no
    // predecessor. Every building on the way must be marked complete.
    for (const BuildingData* at = end; at != nullptr; at = at->Predecessor()) {
      if (at->GetBlock().thisBlockData.isChainComplete) continue;
      throw BrokenRule(at->Object().Name() + " leads to a consumer, but is not marked complete");
    }
  }
}

void Monkey::Dawdle() { player.Wait(dice.Real(0, 4)); }

}  // namespace gridwright
