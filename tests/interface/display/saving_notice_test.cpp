/*
 * Makes a fake disk fail in three ways while a town is played, and reads the visible texts for the
 * notice and its reason. Each failure is switched on, left until a save has been tried, then
 * switched off again, so every round starts with working storage.
 */
#include <gmock/gmock.h>

#include "playtest/player.h"
#include "playtest/screen_reader.h"
#include "support/expected_errors.h"
#include "support/fake_disk.h"

namespace gridwright {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(SavingNotice, SaysWhySavingFailsForAsLongAsItDoesAndGoesWhenSavingWorksAgain) {
  const ExpectedErrors log;
  // Declared before the player, so it is destroyed after it and outlives the game that saves to
  // it.
  FakeDisk disk;
  PlayerSetup setup = StarterTown();
  setup.launch = disk.Launch();
  Player player(std::move(setup));
  const auto showsNotice = Contains(HasSubstr("cannot be saved"));
  EXPECT_THAT(VisibleTexts(), Not(showsNotice));

  const std::pair<StorageTrouble, const char*> troubles[] = {
      {StorageTrouble::DiskFull, "The storage is full"},
      {StorageTrouble::ReadOnly, "The storage is read-only"},
      {StorageTrouble::Other, "The storage refuses"},
  };
  for (const auto& [trouble, reason] : troubles) {
    SCOPED_TRACE(reason);
    disk.failure = trouble;
    disk.fails = [] { return true; };
    // The play clock is saved every five seconds.
    player.Wait(6);
    EXPECT_THAT(VisibleTexts(), showsNotice);
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr(reason)));
    EXPECT_THAT(AuditScreen(), testing::IsEmpty());
    player.Picture("saving fails");

    disk.fails = [] { return false; };
    // The wait is shorter than the five-second saving interval, so the notice has to go soon after
    // the disk recovers.
    player.Wait(1.1);
    EXPECT_THAT(VisibleTexts(), Not(showsNotice));
  }
}

}  // namespace
}  // namespace gridwright
