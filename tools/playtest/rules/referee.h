#pragma once

#include <memory>
#include <optional>

#include "playtest/player.h"
#include "playtest/rules/ledger.h"
#include "playtest/rules/town_facts.h"

namespace gridwright {

// The game's fault, and never the player's.
class BrokenRule : public PlayError {
 public:
  using PlayError::PlayError;
};

// Watches a player's every frame and launch, and throws BrokenRule when the world breaks its rules
// (world_rules.h), a payment does not add up (ledger.h), or a launch brings back another town than
// the one that was left.
class Referee {
 public:
  void AfterFrame();
  // Around the end of a launch: while its scene is there, and when it has gone.
  void BeforeQuit();
  void AfterQuit();

  Tally tally;
  // The town at the last quit, and as this launch's reload brought it back.
  std::optional<TownFacts> townLeft;
  TownFacts townFound;

 private:
  bool AwaitTown();

  bool isAwaitingReload = false;
  std::unique_ptr<Ledger> ledger;
  int framesUnchecked = 0;
};

}  // namespace gridwright
