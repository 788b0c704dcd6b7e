#include "platform/storage/data_directory.h"

#include <gmock/gmock.h>

#include <unistd.h>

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

// What a run that was killed after the commit of the second state left, journal and all.
FileContents KilledInTheSecondState() {
  FakeDisk disk;
  disk.files.contents = states[0];
  DataDirectory directory(disk.Open());
  Stage(directory, states[1]);
  disk.fails = [&] { return !disk.replaced.empty(); };
  EXPECT_THROW(directory.Commit(), StorageError);
  return disk.files.contents;
}

// Completing a journal over other files than its own would mix two towns, or worse.
TEST(DataDirectory, AJournalIsCompletedOnlyOverTheFilesItWasMadeOver) {
  const FileContents killed = KilledInTheSecondState();
  const std::string journal = killed.at(DataDirectory::journalName);
  ASSERT_EQ(AfterRestart(killed), states[1]);

  const FileContents strangers[] = {
      // The same town as it was a while before: only one file differs from what the journal knew.
      {{"a", "zeroth a"}, {"b", "first b"}, {"c", "first c"}, {"still", "the same"}},
      // Another town altogether.
      {{"a", "other a"}, {"e", "other e"}},
      // Nothing at all, as after a reset that a backup did not replace.
      {},
  };
  for (const FileContents& files : strangers) {
    SCOPED_TRACE(testing::PrintToString(files));
    const ExpectedErrors log;
    FileContents left = files;
    left[DataDirectory::journalName] = journal;
    FileContents expected = files;
    expected[std::string(DataDirectory::journalName) + DataDirectory::damagedSuffix] = journal;
    EXPECT_EQ(AfterRestart(left), expected);
    EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("not made over the files")));
  }
}

TEST(DataDirectory, AJournalThatSaysNothingOfTheFilesBeforeIsSetAside) {
  const ExpectedErrors log;
  // As journals used to be written: only the new content.
  std::string journal = EncodeJournalRecord({{"a", "new a"}}, {});
  EXPECT_EQ(AfterRestart({{"a", "old a"}, {DataDirectory::journalName, journal}}),
            (FileContents{{"a", "old a"}, {"gridwright.journal.damaged", journal}}));
}

struct Leftover {
  const char* what;
  const char* name;
  // Makes it, given the data directory and a directory outside.
  void (*make)(const std::string& at, const std::string& outside);
};

const Leftover leftovers[] = {
    {"a folder where the save file belongs", "town",
     [](const std::string& at, const std::string&) {
       std::filesystem::create_directories(at + "/kept");
     }},
    {"a folder where its temporary file belongs", "town.gridwright-new",
     [](const std::string& at, const std::string&) {
       std::filesystem::create_directories(at + "/kept");
     }},
    {"a save file that is a link out of the directory", "town",
     [](const std::string& at, const std::string& outside) {
       std::filesystem::create_symlink(outside + "/precious", at);
     }},
    {"a journal that is a link to nowhere", DataDirectory::journalName,
     [](const std::string& at, const std::string& outside) {
       std::filesystem::create_symlink(outside + "/nothing", at);
     }},
    {"a journal that is a link to another directory's journal", DataDirectory::journalName,
     [](const std::string& at, const std::string& outside) {
       std::ofstream(outside + "/precious") << EncodeJournalRecord({{"town", "not ours"}}, {});
       std::filesystem::create_symlink(outside + "/precious", at);
     }},
    {"a journal that is a folder", DataDirectory::journalName,
     [](const std::string& at, const std::string&) { std::filesystem::create_directory(at); }},
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A journal that cannot be read, such as one that a damaged disk gives an absurd size, holds no
// commit that could be completed: the launch goes on over the files as they lie.
TEST(DataDirectory, AJournalThatCannotBeReadIsSetAsideAndTheLaunchGoesOn) {
  const ExpectedErrors log;
  const TemporaryDirectory directory;
  std::ofstream(directory.path + "/town") << "saved";
  const std::string journal = directory.path + '/' + DataDirectory::journalName;
  std::ofstream(journal) << "torn";
  std::filesystem::resize_file(journal, std::uintmax_t{65} << 20);
  std::optional<DataDirectory> files;
  ASSERT_NO_THROW(files.emplace(OpenDiskFiles(directory.path, Durability::SurvivesKill)));
  EXPECT_EQ(files->Read("town"), "saved");
  files->Write("town", "saved again");
  EXPECT_NO_THROW(files->Commit());
  files->Checkpoint();
  EXPECT_EQ(ReadFile(directory.path + "/town"), "saved again");
  EXPECT_TRUE(std::filesystem::exists(journal + DataDirectory::damagedSuffix));
  EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("cannot be read")));
}

// A folder that appears under a temporary name while the game runs costs that one attempt.
TEST(DataDirectory, AFolderUnderATemporaryNameDuringPlayIsSetAsideAndSavingGoesOn) {
  const ExpectedErrors log;
  const TemporaryDirectory directory;
  DataDirectory files(OpenDiskFiles(directory.path, Durability::SurvivesKill));
  files.Write("town", "saved");
  files.Commit();
  std::filesystem::create_directories(directory.path + "/town.gridwright-new/kept");
  files.Write("town", "saved again");
  try {
    files.Commit();
  } catch (const StorageError&) {
    files.Commit();
  }
  EXPECT_FALSE(files.HasChanges());
  files.Checkpoint();
  EXPECT_EQ(ReadFile(directory.path + "/town"), "saved again");
  EXPECT_TRUE(std::filesystem::exists(directory.path + "/town.gridwright-new.damaged/kept"));
  EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr("town.gridwright-new")));
}

// Whatever stands under a name that the game needs must not stop saving for good. It is moved
// aside, said once, and no link is followed out of the directory.
TEST(DataDirectory, WhatStandsUnderTheGamesOwnNamesIsSetAsideAndSavingGoesOn) {
  for (const Leftover& leftover : leftovers) {
    SCOPED_TRACE(leftover.what);
    const ExpectedErrors log;
    const TemporaryDirectory directory;
    const TemporaryDirectory outside;
    std::ofstream(outside.path + "/precious") << "the player's own";
    leftover.make(directory.path + '/' + leftover.name, outside.path);
    const std::string before = ReadFile(outside.path + "/precious");
    {
      DataDirectory files(OpenDiskFiles(directory.path, Durability::SurvivesKill));
      files.ReadOrSetAside("town", [](auto) { throw std::runtime_error("not a town"); });
      for (const char* town : {"saved", "saved again"}) {
        files.Write("town", town);
        EXPECT_NO_THROW(files.Commit());
      }
      files.Checkpoint();
    }
    EXPECT_EQ(ReadFile(directory.path + "/town"), "saved again");
    EXPECT_EQ(ReadFile(outside.path + "/precious"), before);
    const std::string aside = directory.path + '/' + leftover.name + DataDirectory::damagedSuffix;
    EXPECT_TRUE(std::filesystem::is_symlink(aside) || std::filesystem::exists(aside));
    EXPECT_THAT(log.warnings, ElementsAre(testing::HasSubstr(leftover.name)));
    EXPECT_FALSE(std::filesystem::exists(directory.path + '/' + DataDirectory::journalName));
  }
}

}  // namespace
}  // namespace gridwright
