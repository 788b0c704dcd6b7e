#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/storage/data_directory.h"
#include "support/expected_errors.h"
#include "support/refereed_town.h"
#include "support/small_disk.h"
#include "support/temporary_directory.h"

namespace gridwright {
namespace {

const std::string journal = DataDirectory::journalName;

struct LeftTown {
  FileContents files;
  TownFacts town;
};

// A town that the monkey played and quit.
LeftTown PlayedAndQuit(std::uint64_t seed) {
  RefereedTown town;
  town.MonkeyOf(seed).Play(300);
  town.player.Quit();
  return {town.disk.files.contents, *town.referee->townLeft};
}

// The journal of a run of the same town that was killed in the middle of play.
std::string JournalOfAKilledRun(const LeftTown& left, std::uint64_t seed) {
  RefereedTown town(left.files, left.town);
  town.MonkeyOf(seed).PlayWithoutQuitting(90);
  return town.disk.files.contents.at(journal);
}

TEST(StaleJournals, ARestoredBackupAndAnotherTownComeBackAsTheyLayWhateverJournalIsBeside) {
  const LeftTown backup = PlayedAndQuit(21);
  const LeftTown another = PlayedAndQuit(22);
  const std::string killed = JournalOfAKilledRun(backup, 23);
  for (const LeftTown* files : {&backup, &another}) {
    SCOPED_TRACE(files == &backup ? "the backup" : "another town");
    const ExpectedErrors log;
    FileContents restored = files->files;
    restored[journal] = killed;
    // The referee calls a foul if any other town comes back.
    const RefereedTown town(restored, files->town);
    EXPECT_EQ(town.disk.files.contents.at(journal + DataDirectory::damagedSuffix), killed);
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("set aside")));
  }
}

void Lay(const FileContents& files, const std::string& directory) {
  for (const auto& [name, bytes] : files) std::ofstream(directory + '/' + name) << bytes;
}

// Play on a real directory, quitting and coming back now and then. The referee calls a foul if a
// launch does not bring back the town as it was left, so whatever was played was saved.
void PlayOn(const std::string& directory, const LeftTown& left, std::uint64_t seed) {
  auto referee = std::make_shared<Referee>();
  referee->townLeft = left.town;
  Player player({.launch = {.dataDirectory = directory, .durability = Durability::SurvivesKill},
                 .referee = referee});
  Monkey(player, seed, referee->tally).Play(900);
  player.Relaunch();
  EXPECT_GT(referee->tally["relaunches"], 0);
}

// The journal used to fill a small disk, and from then on nothing was saved. This one has room for
// the town, a bug report's screenshot or two, and what a commit needs besides.
TEST(StaleJournals, OnASmallDiskATownIsSavedThroughLongPlay) {
  SmallDisk disk(3 << 20);
  if (!disk.whyNot.empty()) GTEST_SKIP() << disk.whyNot;
  const LeftTown town = PlayedAndQuit(24);
  std::filesystem::create_directory(disk.Directory());
  Lay(town.files, disk.Directory());
  PlayOn(disk.Directory(), town, 25);
}

// Leftovers that used to stop saving for good: folders under the names of a save file's new copy
// and of the journal, and a preferences file that is a link out of the directory.
TEST(StaleJournals, LeftoversUnderTheGamesOwnNamesDoNotStopSaving) {
  const ExpectedErrors log;
  const LeftTown town = PlayedAndQuit(26);
  const TemporaryDirectory directory;
  const TemporaryDirectory outside;
  Lay(town.files, directory.path);
  for (const char* name : {"dictBlockData.dat.gridwright-new", "gridwright.journal"}) {
    std::filesystem::create_directories(directory.path + '/' + name + "/kept");
  }
  PlayOn(directory.path, town, 27);
  for (const char* name : {"dictBlockData.dat.gridwright-new", "gridwright.journal"}) {
    EXPECT_TRUE(std::filesystem::exists(directory.path + '/' + name + ".damaged/kept")) << name;
  }
  EXPECT_EQ(log.errors.size(), 0U);
}

}  // namespace
}  // namespace gridwright
