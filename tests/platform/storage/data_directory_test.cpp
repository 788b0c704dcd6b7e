#include "platform/storage/data_directory.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/storage/disk_files.h"

#include "support/expected_errors.h"
#include "support/fake_disk.h"
#include "support/temporary_directory.h"

namespace gridwright {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// Each step replaces, adds and removes files, and leaves one alone.
const std::vector<FileContents> states{
    {{"a", "first a"}, {"b", "first b"}, {"c", "first c"}, {"still", "the same"}},
    {{"a", "the second a"}, {"b", "2nd b"}, {"d", "new d"}, {"still", "the same"}},
    {{"a", "third a"}, {"c", "c is back"}, {"d", "last d"}, {"still", "the same"}},
};

void Stage(DataDirectory& directory, const FileContents& state) {
  for (const char* name : {"a", "b", "c", "d", "still"}) {
    if (state.contains(name)) {
      directory.Write(name, state.at(name));
    } else {
      directory.Remove(name);
    }
  }
}

// All that the directory holds once the next start has had its turn.
FileContents AfterRestart(FileContents left) {
  FakeDisk disk;
  disk.files.contents = std::move(left);
  const DataDirectory directory(disk.Open());
  return disk.files.contents;
}

TEST(DataDirectory, ACutAtAnyOperationLeavesAllOldOrAllNewFiles) {
  const ExpectedErrors log;
  for (int cut = 0;; ++cut) {
    SCOPED_TRACE(cut);
    FakeDisk disk;
    disk.files.contents = states[0];
    DataDirectory directory(disk.Open());
    int operations = 0;
    disk.fails = [&] {
      if (operations > cut) throw StorageError("the power is off");
      return operations++ == cut;
    };
    std::size_t done = 0;
    try {
      for (; done + 1 < states.size(); ++done) {
        Stage(directory, states[done + 1]);
        directory.Commit();
      }
      directory.Checkpoint();
    } catch (const StorageError&) {
      EXPECT_TRUE(directory.HasChanges());
    }
    const auto oldOrNew = AnyOf(states[done], states[std::min(done + 1, states.size() - 1)]);
    EXPECT_THAT(AfterRestart(disk.files.contents), oldOrNew);
    EXPECT_THAT(AfterRestart(disk.WithoutUnflushedBytes()), oldOrNew);
    EXPECT_THAT(AfterRestart(disk.WithoutUnflushedNames()), oldOrNew);
    if (operations <= cut) break;
  }
}

TEST(DataDirectory, AStartThatIsCutWhileItCompletesACommitLosesNothing) {
  const ExpectedErrors log;
  FakeDisk killed;
  killed.files.contents = states[0];
  DataDirectory first(killed.Open());
  Stage(first, states[1]);
  killed.fails = [&] { return killed.replaced.size() == 1; };
  ASSERT_THROW(first.Commit(), StorageError);

  for (int cut = 0;; ++cut) {
    FakeDisk disk;
    disk.files.contents = killed.files.contents;
    int operations = 0;
    disk.fails = [&] { return operations++ >= cut; };
    try {
      DataDirectory second(disk.Open());
      EXPECT_EQ(second.Read("b"), states[1].at("b")) << cut;
    } catch (const StorageError&) {
      EXPECT_TRUE(disk.replaced.empty());
    }
    EXPECT_EQ(AfterRestart(disk.WithoutUnflushedBytes()), states[1]) << cut;
    if (operations <= cut) break;
  }
}

TEST(DataDirectory, AFailureOfAnyOneOperationKeepsAWholeSetAndIsMadeGoodByTheNextCommit) {
  for (int failing = 0;; ++failing) {
    SCOPED_TRACE(failing);
    FakeDisk disk;
    disk.files.contents = states[0];
    DataDirectory directory(disk.Open());
    int operations = 0;
    disk.fails = [&] { return operations++ == failing; };
    Stage(directory, states[1]);
    try {
      directory.Commit();
      EXPECT_LE(operations, failing) << "a failure went unreported";
      break;
    } catch (const StorageError&) {
      EXPECT_THAT(AfterRestart(disk.files.contents), AnyOf(states[0], states[1]));
    }
    EXPECT_EQ(directory.Read("a"), states[1].at("a"));

    // Going back to what the disk held must also undo whatever the failed attempt got done.
    Stage(directory, states[0]);
    directory.Commit();
    EXPECT_EQ(AfterRestart(disk.WithoutUnflushedNames()), states[0]);
  }
}

TEST(DataDirectory, ACommitFlushesOnceAndLeavesUnchangedFilesAlone) {
  FakeDisk disk;
  DataDirectory directory(disk.Open());
  Stage(directory, states[0]);
  directory.Commit();
  disk.flushes = 0;
  disk.replaced.clear();

  Stage(directory, states[1]);
  directory.Commit();
  EXPECT_EQ(disk.flushes, 1);
  EXPECT_THAT(disk.replaced, ElementsAre("a", "b", "d"));
  Stage(directory, states[1]);
  EXPECT_FALSE(directory.HasChanges());
}

TEST(DataDirectory, TheJournalDoesNotGrowWithoutEnd) {
  FakeDisk disk;
  DataDirectory directory(disk.Open());
  for (char fill = 'a'; fill <= 'z'; ++fill) {
    directory.Write("big", std::string(1 << 20, fill));
    directory.Commit();
    EXPECT_LT(disk.files.Read(DataDirectory::journalName).value_or("").size(), 10U << 20);
  }
  EXPECT_EQ(AfterRestart(disk.WithoutUnflushedBytes()).at("big").back(), 'z');
}

TEST(DataDirectory, ADamagedFileIsKeptBesideEarlierOnesAndNeverOverwritten) {
  const ExpectedErrors log;
  FakeDisk disk;
  disk.files.contents = {{"a", "garbled"}, {"a.damaged", "garbled earlier"}};
  DataDirectory directory(disk.Open());
  EXPECT_FALSE(directory.ReadOrSetAside("a", [](auto) { throw std::runtime_error("nonsense"); }));
  EXPECT_EQ(directory.Read("a"), std::nullopt);
  directory.Write("a", "sound");
  directory.Commit();

  EXPECT_EQ(
      AfterRestart(disk.files.contents),
      (FileContents{{"a", "sound"}, {"a.damaged", "garbled earlier"}, {"a.damaged-2", "garbled"}}));
  EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("nonsense")));
}

// A journal that came with someone else's saves names only plain files of this directory. Anything
// else would reach outside it, or fail every later commit so that nothing is ever saved again.
TEST(DataDirectory, AJournalIsRefusedUnlessItNamesPlainFilesOfTheDirectory) {
  for (const std::string& name : {std::string("../escaped"), std::string(".."), std::string("."),
                                  std::string(), std::string("a\0b", 3)}) {
    SCOPED_TRACE(testing::PrintToString(name));
    const TemporaryDirectory directory;
    std::ofstream(directory.path + '/' + DataDirectory::journalName)
        << EncodeJournalRecord({{name, "gotcha"}}, {{name, std::nullopt}});
    DataDirectory files(OpenDiskFiles(directory.path, Durability::SurvivesKill));
    files.Write("town", "saved");
    EXPECT_NO_THROW(files.Commit());
    files.Checkpoint();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path)) {
      left.push_back(entry.path().filename());
    }
    EXPECT_THAT(left, ElementsAre("town"));
  }
}

}  // namespace
}  // namespace gridwright
