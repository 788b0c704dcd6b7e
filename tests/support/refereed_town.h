#pragma once

#include <memory>

#include "playtest/monkey/monkey.h"
#include "playtest/rules/referee.h"
#include "support/fake_disk.h"

namespace gridwright {

// A player under a referee, on a disk in memory that begins with the given files. With `expected`,
// the launch must bring back exactly that town.
struct RefereedTown {
  explicit RefereedTown(FileContents files = {}, std::optional<TownFacts> expected = std::nullopt)
      : player(SetupOn(std::move(files), std::move(expected))) {}

  Monkey MonkeyOf(std::uint64_t seed) { return {player, seed, referee->tally}; }

  FakeDisk disk;
  std::shared_ptr<Referee> referee = std::make_shared<Referee>();
  Player player;

 private:
  PlayerSetup SetupOn(FileContents files, std::optional<TownFacts> expected) {
    disk.files.contents = std::move(files);
    referee->townLeft = std::move(expected);
    return {.launch = disk.Launch(), .referee = referee};
  }
};

}  // namespace gridwright
