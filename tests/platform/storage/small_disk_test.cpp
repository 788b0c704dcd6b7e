#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime.h"
#include "platform/storage/storage.h"
#include "support/expected_errors.h"
#include "support/small_disk.h"

namespace gridwright {
namespace {

using testing::IsEmpty;

constexpr std::size_t townSize = 24 << 10;

std::string TownOf(int day, std::size_t size = townSize) {
  return std::string(size, static_cast<char>('a' + day % 26));
}

std::string OnDisk(const SmallDisk& disk, const std::string& name) {
  std::ifstream file(disk.Directory() + '/' + name);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> TemporaryFiles(const SmallDisk& disk) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(disk.Directory())) {
    if (entry.path().extension() == ".gridwright-new") names.push_back(entry.path().filename());
  }
  return names;
}

LaunchOptions On(const SmallDisk& disk) { return {.dataDirectory = disk.Directory()}; }

// The journal used to grow to megabytes before it was cleared, and on a small disk it took the
// last of the room: from then on nothing could be saved.
TEST(SmallDisk, TheJournalNeverOutgrowsTwoCommitsOfTheWholeTown) {
  SmallDisk disk(256 << 10);
  if (!disk.whyNot.empty()) GTEST_SKIP() << disk.whyNot;
  Runtime runtime(On(disk));
  const std::string journal = disk.Directory() + '/' + DataDirectory::journalName;
  for (int day = 0; day < 200; ++day) {
    Storage::Get().Files().Write("town", TownOf(day));
    Storage::Get().Files().Write("totals", std::to_string(day));
    runtime.RunFrame();
    ASSERT_EQ(Storage::Get().Trouble(), std::nullopt) << day;
    if (std::filesystem::exists(journal)) {
      ASSERT_LE(std::filesystem::file_size(journal), 2 * townSize + 1024) << day;
    }
  }
}

struct Refusal {
  const char* what;
  void (*begin)(SmallDisk& disk);
  void (*end)(SmallDisk& disk);
  StorageTrouble trouble;
};

const Refusal refusals[] = {
    {"full", [](SmallDisk& disk) { disk.Fill(); }, [](SmallDisk& disk) { disk.Free(); },
     StorageTrouble::DiskFull},
    {"read-only", [](SmallDisk& disk) { disk.SetReadOnly(true); },
     [](SmallDisk& disk) { disk.SetReadOnly(false); }, StorageTrouble::ReadOnly},
};

TEST(SmallDisk, ARefusingDiskIsReportedWithItsReasonAndSavingComesBackByItself) {
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    const ExpectedErrors log;
    SmallDisk disk(256 << 10);
    if (!disk.whyNot.empty()) GTEST_SKIP() << disk.whyNot;
    Runtime runtime(On(disk));
    int changes = 0;
    Storage::Get().OnTroubleChanged.Subscribe([&] { ++changes; });
    Storage::Get().Files().Write("town", TownOf(1));
    runtime.RunFrame();

    refusal.begin(disk);
    Storage::Get().Files().Write("town", TownOf(2));
    runtime.RunFor(3);
    EXPECT_EQ(Storage::Get().Trouble(), refusal.trouble);
    EXPECT_EQ(OnDisk(disk, "town"), TownOf(1));
    // A failed attempt gives back the room it took.
    EXPECT_THAT(TemporaryFiles(disk), IsEmpty());

    refusal.end(disk);
    runtime.RunFor(1.1);
    EXPECT_EQ(Storage::Get().Trouble(), std::nullopt);
    EXPECT_EQ(OnDisk(disk, "town"), TownOf(2));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(log.errors.size(), 1U);
  }
}

// On a disk that fills up during play, the journal that earlier commits left is room the game can
// give back itself: the files it holds together are all in place, and only need flushing.
TEST(SmallDisk, ANearlyFullDiskTakesBackTheJournalsRoomAndSavingGoesOn) {
  const ExpectedErrors log;
  SmallDisk disk(256 << 10);
  if (!disk.whyNot.empty()) GTEST_SKIP() << disk.whyNot;
  Runtime runtime(On(disk));
  const std::string journal = disk.Directory() + '/' + DataDirectory::journalName;
  Storage::Get().Files().Write("town", TownOf(1));
  runtime.RunFrame();
  ASSERT_GT(std::filesystem::file_size(journal), townSize);
  // Less room than a commit of the town needs: its new copy and its record.
  disk.Fill(townSize + 4096);
  Storage::Get().Files().Write("town", TownOf(2));
  runtime.RunFor(2.1);
  EXPECT_EQ(Storage::Get().Trouble(), std::nullopt);
  EXPECT_TRUE(OnDisk(disk, "town") == TownOf(2));
}

// What a run killed between its journal and its renames leaves: the journal and the temporary
// file, on a disk that is full now.
void LeaveKilledCommit(SmallDisk& disk, const std::string& before, const std::string& after,
                       std::size_t room) {
  {
    const Runtime first(On(disk));
    Storage::Get().Files().Write("town", before);
  }
  std::ofstream(disk.Directory() + "/town.gridwright-new") << after;
  std::ofstream(disk.Directory() + '/' + DataDirectory::journalName)
      << EncodeJournalRecord({{"town", after}}, {{"town", Fingerprint::Of(before)}});
  disk.Fill(room);
}

TEST(SmallDisk, ALaunchCompletesTheLastCommitInPlaceOnAFullDisk) {
  SmallDisk disk(256 << 10);
  if (!disk.whyNot.empty()) GTEST_SKIP() << disk.whyNot;
  LeaveKilledCommit(disk, TownOf(1), TownOf(2), 0);
  const Runtime runtime(On(disk));
  EXPECT_EQ(OnDisk(disk, "town"), TownOf(2));
  EXPECT_FALSE(std::filesystem::exists(disk.Directory() + '/' + DataDirectory::journalName));
}

TEST(SmallDisk, ALaunchThatCannotCompleteTheLastCommitPlaysOnAndCompletesItOnceThereIsRoom) {
  const ExpectedErrors log;
  SmallDisk disk(256 << 10);
  if (!disk.whyNot.empty()) GTEST_SKIP() << disk.whyNot;
  LeaveKilledCommit(disk, TownOf(1, 4096), TownOf(2, 64 << 10), 0);
  // An earlier start that was killed as well has already given the temporary file's room away.
  std::filesystem::remove(disk.Directory() + "/town.gridwright-new");
  disk.Fill();
  Runtime runtime(On(disk));
  EXPECT_EQ(Storage::Get().Files().Read("town"), TownOf(2, 64 << 10));
  runtime.RunFor(1);
  EXPECT_EQ(Storage::Get().Trouble(), StorageTrouble::DiskFull);

  disk.Free();
  runtime.RunFor(1.1);
  EXPECT_EQ(Storage::Get().Trouble(), std::nullopt);
  EXPECT_EQ(OnDisk(disk, "town"), TownOf(2, 64 << 10));
}

}  // namespace
}  // namespace gridwright
