/*
 * Decides when the world is checked during play. Once AwaitTown finds the reload finished, it
 * opens a ledger, and from then on AfterFrame runs the world rules and the balance whenever the
 * ledger saw something or enough quiet frames have passed. BeforeQuit keeps a description of the
 * town, and the next launch's reload is compared with it.
 */
#include "playtest/rules/referee.h"

#include <fmt/format.h>

#include "flow/first_layout/default_building_initiator.h"
#include "flow/reload/set_buildings_on_reload_game.h"
#include "platform/scene/scene.h"
#include "platform/storage/storage.h"
#include "playtest/rules/world_rules.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

// Frames in which something is paid for, built or stocked are always checked.
constexpr int mostFramesUnchecked = 60;

void RequireNone(const std::vector<std::string>& breaches, std::string_view heading) {
  if (breaches.empty()) return;
  throw BrokenRule(fmt::format("{}:\n  {}", heading, fmt::join(breaches, "\n  ")));
}

}  // namespace

bool Referee::AwaitTown() {
  auto* const reload = TryFind<SetBuildingsOnReloadGame>();
  if (reload == nullptr) return false;
  // The exchange makes the subscription happen once per launch, though this runs in every frame
  // until the town stands; AfterQuit allows it again.
  if (!std::exchange(isAwaitingReload, true)) {
    reload->OnReloaded.Subscribe([this] { townFound = DescribeTown(); });
  }
  if (!LiveProcessDataChecker::Get().isReloadProcessComplete ||
      !Find<DefaultBuildingInitiator>().buildingsAdded) {
    return false;
  }
  ledger = std::make_unique<Ledger>(tally);
  // Starts at the limit, so the first frame with a ledger is checked even if nothing happened in
  // it.
  framesUnchecked = mostFramesUnchecked;
  if (townLeft) RequireNone(Differences(*townLeft, townFound), "another town came back");
  return true;
}

void Referee::AfterFrame() {
  if (!ledger && !AwaitTown()) return;
  // Observe comes first and must run each frame to gather its evidence, whether or not a check
  // follows.
  if (!ledger->Observe() && ++framesUnchecked < mostFramesUnchecked) return;
  framesUnchecked = 0;
  RequireNone(BrokenRules(), "the world broke its rules");
  RequireNone(ledger->Balance(), "the payments do not add up");
}

void Referee::AfterQuit() {
  ledger.reset();
  isAwaitingReload = false;
}

void Referee::BeforeQuit() {
  // With sealed storage there is no description to hold the next launch to, so its comparison is
  // skipped.
  if (Storage::Get().IsSealed()) {
    townLeft.reset();
  } else if (ledger) {
    townLeft = DescribeTown();
  }
}

}  // namespace gridwright
