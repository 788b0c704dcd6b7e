/*
 * Saves, reloads and wipes named files and preferences through a whole Runtime, on real temporary
 * directories and on a FakeDisk whose failures a test switches on and off. Writes can be read back
 * at once but reach the disk only when a frame runs. Where a test relaunches, the first Runtime
 * sits in its own block, so that it is gone before the next one opens the same data.
 */
#include "platform/storage/storage.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime.h"
#include "support/expected_errors.h"
#include "support/fake_disk.h"
#include "support/temporary_directory.h"

namespace gridwright {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Storage, FilesAndPreferencesReachTheRealDiskAtTheFramesEndAndComeBack) {
  const TemporaryDirectory parent;
  const LaunchOptions options{.dataDirectory = parent.path + "/not/there/yet"};
  // The explicit length keeps the zero byte and the b behind it; without it the string would end
  // after the a.
  const std::string bytes("a\0b", 3);
  {
    Runtime runtime(options);
    Storage::Get().Files().Write("town", bytes);
    Preferences::Get().SetInt("step", -7);
    Preferences::Get().SetFloat("volume", 2);
    Preferences::Get().SetString("name", "Zoë \"Z\"\n");
    // The byte 0xFF occurs in no valid UTF-8 text. The checks after the relaunch show that the
    // other preferences survive beside it.
    Preferences::Get().SetString("not text", "\xff");
    Preferences::Get().SetInt("gone", 1);
    Preferences::Get().DeleteKey("gone");
    EXPECT_EQ(Storage::Get().Files().Read("town"), bytes);
    EXPECT_TRUE(std::filesystem::is_empty(options.dataDirectory));
    runtime.RunFrame();
    EXPECT_EQ(std::filesystem::file_size(options.dataDirectory + "/town"), bytes.size());
  }
  // The opened files are released at the end of this statement. Held any longer, they would make
  // the Runtime below a refused second copy.
  EXPECT_THAT(OpenDiskFiles(options.dataDirectory, Durability::SurvivesKill)->List(),
              testing::UnorderedElementsAre("town", Preferences::fileName));

  const Runtime runtime(options);
  EXPECT_EQ(Storage::Get().Files().Read("town"), bytes);
  EXPECT_EQ(Preferences::Get().GetInt("step"), -7);
  EXPECT_EQ(Preferences::Get().GetFloat("volume"), 2);
  EXPECT_EQ(Preferences::Get().GetString("name"), "Zoë \"Z\"\n");
  EXPECT_EQ(Preferences::Get().GetString("step"), "");
  EXPECT_FALSE(Preferences::Get().HasKey("gone"));
}

TEST(Storage, ASecondCopyAndAnUnusableDirectoryAreRefusedByName) {
  const TemporaryDirectory directory;
  const auto first = OpenDiskFiles(directory.path, Durability::SurvivesKill);
  EXPECT_THAT([&] { Runtime({.dataDirectory = directory.path}); },
              ThrowsMessage<FatalError>(HasSubstr("another copy")));

  const std::string file = directory.path + "/file";
  std::ofstream(file) << "not a directory";
  EXPECT_THAT([&] { Runtime({.dataDirectory = file}); },
              ThrowsMessage<FatalError>(HasSubstr(file)));
}

TEST(Storage, AFullDiskIsLoggedOnceKeepsTheOldFilesAndIsTriedAgain) {
  const ExpectedErrors log;
  FakeDisk disk;
  disk.files.contents = {{"town", "old"}};
  Runtime runtime(disk.Launch());
  disk.fails = [] { return true; };
  Storage::Get().Files().Write("town", "new");
  // Running for 5 leaves room for several attempts, as one comes within 1.1 further down, yet the
  // log may hold a single error.
  runtime.RunFor(5);
  EXPECT_EQ(disk.files.Read("town"), "old");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no space left")));

  disk.fails = [] { return false; };
  runtime.RunFor(1.1);
  EXPECT_EQ(disk.files.Read("town"), "new");
}

bool IsTown(std::string_view name) { return name.starts_with("town"); }

TEST(Storage, AWipeEitherSealsAnEmptyStoreOrReportsThatEverythingStays) {
  const ExpectedErrors log;
  const FileContents before{
      {"town1", "1"}, {"town2", "2"}, {"notes", "not ours"}, {Preferences::fileName, "{\"a\":1}"}};
  // Each round lets one disk operation of the wipe fail, counted from 0. If a wipe takes 4
  // operations, rounds 0 to 3 each hit one; round 4 hits none, so 4 <= 4 ends the loop and the
  // wipe must have succeeded.
  for (int failing = 0;; ++failing) {
    SCOPED_TRACE(failing);
    FakeDisk disk;
    disk.files.contents = before;
    int operations = 0;
    bool isWiped = false;
    {
      Runtime runtime(disk.Launch());
      disk.fails = [&] { return operations++ == failing; };
      isWiped = Storage::Get().WipeAndSeal(IsTown);
      disk.fails = [] { return false; };
      if (isWiped) {
        Storage::Get().Files().Write("town1", "too late");
        Preferences::Get().SetInt("late", 1);
      }
      runtime.RunFrame();
    }
    const Runtime relaunched(disk.Launch());
    // The preferences go too, although IsTown does not match their file, and the late writes must
    // have left nothing.
    EXPECT_EQ(disk.files.contents, (isWiped ? FileContents{{"notes", "not ours"}} : before));
    if (operations <= failing) {
      EXPECT_TRUE(isWiped);
      break;
    }
  }
}

TEST(Storage, AWipeLeavesFoldersAndLinksUnderItsNamesAlone) {
  const TemporaryDirectory directory;
  std::filesystem::create_directories(directory.path + "/town1.damaged/kept");
  // The link's name matches IsTown as well, and it points at a folder that must survive with its
  // contents.
  std::filesystem::create_symlink(directory.path + "/town1.damaged", directory.path + "/town2");
  std::ofstream(directory.path + "/town3") << "3";
  {
    const Runtime runtime({.dataDirectory = directory.path});
    EXPECT_TRUE(Storage::Get().WipeAndSeal(IsTown));
  }
  EXPECT_TRUE(std::filesystem::exists(directory.path + "/town1.damaged/kept"));
  EXPECT_TRUE(std::filesystem::is_symlink(directory.path + "/town2"));
  EXPECT_FALSE(std::filesystem::exists(directory.path + "/town3"));
}

}  // namespace
}  // namespace gridwright
