/*
 * While a monkey plays, copies the files and the town's description after each frame that
 * committed, then launches a refereed town from each copy.
 */
#include <gtest/gtest.h>

#include "platform/storage/storage.h"
#include "support/refereed_town.h"

namespace gridwright {
namespace {

struct Cut {
  FileContents files;
  TownFacts town;
};

TEST(Cuts, BusyPlayComesBackAsItWasAfterEveryCommit) {
  RefereedTown town;
  town.MonkeyOf(5).Play(150);
  town.player.Relaunch();

  std::vector<Cut> cuts;
  bool hasCommitted = false;
  // The commit only raises a flag; the copy waits for the end of the frame. Clearing the flag
  // makes several commits in one frame a single cut.
  Storage::Get().OnCommitted.Subscribe([&] { hasCommitted = true; });
  town.player.afterEachFrame = [&] {
    if (std::exchange(hasCommitted, false))
      cuts.push_back({town.disk.files.contents, DescribeTown()});
  };
  const int buildsBefore = town.referee->tally["builds"];
  Monkey monkey = town.MonkeyOf(6);
  while (town.referee->tally["builds"] < buildsBefore + 2) monkey.PlayWithoutQuitting(5);
  town.player.Quit();

  for (Cut& cut : cuts) {
    SCOPED_TRACE(&cut - cuts.data());
    ASSERT_NO_THROW(RefereedTown(std::move(cut.files), cut.town));
  }
}

}  // namespace
}  // namespace gridwright
