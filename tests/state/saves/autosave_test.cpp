/*
 * Checks saving and loading against a FakeDisk that outlasts the game, so one test can close a
 * game and start another on the same files. PutSampleTownOnDisk and direct edits of files prepare
 * the disk, Launch starts a game on it, and FilesWrittenBy tells which files a change causes to be
 * written. LiveTown gathers what the game holds, to compare with the sample data. The tests expect
 * a change to write just its own files, and a damaged file to cost just its own data.
 */
#include <gmock/gmock.h>

#include <optional>

#include "platform/runtime.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/storage.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/clock/game_timer_data.h"
#include "state/economy/banks.h"
#include "state/saves/central_data_save_caller.h"
#include "state/saves/files/encode.h"
#include "state/saves/game_firsts_init_checker.h"
#include "state/saves/sample_town.h"
#include "state/saves/save_components.h"
#include "state/saves/totals.h"
#include "state/saves/wipe.h"
#include "state/stores/building_health_data.h"
#include "state/stores/warehouse_data.h"
#include "state/tuning/game_data_misc.h"
#include "support/expected_errors.h"
#include "support/fake_disk.h"

namespace gridwright {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

const std::string totalsFile = SaveDataSystem::Name();
const std::string flagFile = SaveDataSystemFirstStartsInit::Name();

// A scene of nothing but the stores and what saves them.
class Saves : public testing::Test {
 protected:
  void PutSampleTownOnDisk() {
    // The running game is ended first, so that nothing it writes on closing can land on the files
    // set here.
    runtime.reset();
    files = {{Preferences::fileName, "{\n  \"build_done\": 1\n}\n"}};
    ForEachSampleRoot(
        [&]<class Root>(const Root& root) { files[SaveFile<Root>::Name()] = Encode(root); });
  }

  // Returns whether it was taken for a first launch.
  bool Launch() {
    // Without this reset, disk.Launch() would be called while the old runtime still stood, since
    // emplace has its argument worked out before it destroys the old value.
    runtime.reset();
    runtime.emplace(disk.Launch());
    const auto build = [](SceneObject& level) {
      level.Add<GameobjectSequenceData>();
      AddSaveComponents(level);
    };
    SceneLoader::Get().LoadNow({"Level", {build}});
    // Read before the frame runs, because the first launch has lowered the flag by the time Launch
    // returns.
    const bool isFirstStart = Find<GameFirstsInitChecker>().IsFirstStart();
    runtime->RunFrame();
    return isFirstStart;
  }

  // Forgets earlier writes, makes the change and runs one frame for the saves to happen. The
  // result is a sorted set, so a file written twice counts once and expected names must be listed
  // in alphabetical order.
  std::set<std::string> FilesWrittenBy(const std::function<void()>& change) {
    disk.replaced.clear();
    change();
    runtime->RunFrame();
    return disk.replaced;
  }

  // Holds one element for each type of save, so that std::get can pick by type. That works only
  // while no type appears twice.
  static auto LiveTown() {
    const auto& registry = Find<GameobjectSequenceData>();
    return std::tuple{GatherTotals(),
                      RanksEnumSerializable{RankPointsBank::Get().currentRank},
                      GameInitBoolsCustomType{Find<GameFirstsInitChecker>().IsFirstStart()},
                      registry.dictOfGameobjectBlockData,
                      Find<BuildingHealthData>().dictBuildingHealthVec2Ser,
                      registry.dictOfGameobjectCoordinates,
                      Find<WareHouseData>().indivWareHouseDataDict,
                      registry.dictOfGameobjectBlockDataForTrees,
                      registry.dictOfGameobjectForConsumersWithBuildingTypeEnumAsValue};
  }

  // Members are destroyed in reverse order, so the runtime goes before the disk it writes to.
  // Since files refers to the disk's own contents, assigning to it replaces everything on the
  // disk.
  FakeDisk disk;
  FileContents& files = disk.files.contents;
  std::optional<Runtime> runtime;
};

TEST_F(Saves, AFirstLaunchWritesEveryFileButTheTrees) {
  EXPECT_TRUE(Launch());
  EXPECT_FALSE(Find<GameFirstsInitChecker>().IsFirstStart());
  // The layout is still unfinished although the flag on disk already says false. A game closed at
  // this point counts as a first launch again, which is the third case of the next test.
  EXPECT_EQ(Preferences::Get().GetInt(buildDoneKey, -1), 0);
  ForEachSampleRoot([&]<class Root>(const Root&) {
    EXPECT_EQ(files.contains(SaveFile<Root>::Name()), (!std::is_same_v<Root, TreesMap>));
  });
  EXPECT_EQ(files[flagFile], Encode(GameInitBoolsCustomType{false}));
}

TEST_F(Saves, WithoutATownOnlyTheFlagAndAFinishedLayoutTogetherMakeALaterLaunch) {
  // A first launch puts build_done back to 0 whatever it held, while a later launch leaves 1 or 2
  // as it was. An empty flag means that the file is missing altogether.
  const struct {
    std::optional<bool> flag;
    const char* preferences;
    bool isFirstStart;
    int buildDone;
  } cases[] = {
      {std::nullopt, R"({"build_done":1})", true, 0}, {true, R"({"build_done":1})", true, 0},
      {false, R"({"build_done":0})", true, 0},        {false, "{}", true, 0},
      {false, R"({"build_done":1})", false, 1},       {false, R"({"build_done":2})", false, 2},
  };
  for (const auto& [flag, preferences, isFirstStart, buildDone] : cases) {
    SCOPED_TRACE(preferences);
    runtime.reset();
    files = {{Preferences::fileName, preferences}};
    if (flag) files[flagFile] = Encode(GameInitBoolsCustomType{*flag});
    EXPECT_EQ(Launch(), isFirstStart);
    EXPECT_EQ(Preferences::Get().GetInt(buildDoneKey, -1), buildDone);
  }
}

TEST_F(Saves, LoadingFillsTheStoresAndWritesNothing) {
  PutSampleTownOnDisk();
  EXPECT_FALSE(Launch());
  EXPECT_THAT(disk.replaced, IsEmpty());
  EXPECT_EQ(RankPointsBank::Get().balance, 700);
  EXPECT_EQ(GameMoneyBank::Get().moneyEarnedToCalcRankPoints, -20);
  EXPECT_EQ(SpecialTokenBank::Get().balance, 12);
  EXPECT_EQ(GameMoneyBank::Get().balance, 2147483647);
  EXPECT_EQ(CoalStockBank::Get().balance, 40);
  EXPECT_EQ(WorkersStockBank::Get().balance, 5);
  EXPECT_EQ(BuildingMaterialStockBank::Get().balance, 60);
  runtime->RunFor(0.5);
  // The clock ticks once within the first half second, so 31 seconds here means that 30 were
  // saved.
  EXPECT_EQ(Find<GameTimerData>().gameCurrentTime, (PlayTime{31, 2, 1}));
}

TEST_F(Saves, BalancesBelowWhatTheBanksAllowLoadAtZero) {
  PutSampleTownOnDisk();
  files[totalsFile] = Encode(CustomClassDataSaveIntArray{{-5, -20, -1000, -1000, 0, 0, 0, -40}});
  EXPECT_FALSE(Launch());
  // These three are raised to 0 on loading, the same floor that the banks keep to in play.
  EXPECT_EQ(RankPointsBank::Get().balance, 0);
  EXPECT_EQ(SpecialTokenBank::Get().balance, 0);
  EXPECT_EQ(GameMoneyBank::Get().balance, 0);
  // These may go below 0 in play.
  EXPECT_EQ(GameMoneyBank::Get().moneyEarnedToCalcRankPoints, -20);
  EXPECT_EQ(CoalStockBank::Get().balance, -40);
}

TEST_F(Saves, WithAnyOneFileLostOrDamagedTheTownKeepsAllThatTheOthersHold) {
  const ExpectedErrors log;
  PutSampleTownOnDisk();
  // This has to be a copy, because files is rewritten on each round and could not be walked
  // through meanwhile.
  const FileContents whole = files;
  for (const auto& [name, bytes] : whole) {
    // The four damages are a missing file, an empty one, one cut in half and one with its bytes
    // reversed.
    const std::optional<std::string> damages[] = {std::nullopt, "",
                                                  bytes.substr(0, bytes.size() / 2),
                                                  std::string(bytes.rbegin(), bytes.rend())};
    for (const auto& damage : damages) {
      SCOPED_TRACE(name);
      PutSampleTownOnDisk();
      files.erase(name);
      if (damage) files[name] = *damage;

      EXPECT_FALSE(Launch());
      EXPECT_EQ(Preferences::Get().GetInt(buildDoneKey), 1);
      // Damaged bytes are set aside unchanged under a new name. For a missing file both sides are
      // empty, so no such copy may appear.
      EXPECT_EQ(disk.files.Read(name + ".damaged"), damage);
      // The flag file is whole again after the launch even when it was the one lost or damaged.
      EXPECT_EQ(files[flagFile], whole.at(flagFile));
      EXPECT_EQ(GameMoneyBank::Get().balance,
                name == totalsFile ? GameDataMisc::Get().defaultGameMoney : 2147483647);
      ForEachSampleRoot([&]<class Root>(const Root& saved) {
        if (std::is_same_v<Root, CustomClassDataSaveIntArray>) return;  // The clock has moved on.
        // The type kept in the damaged file falls back to its default value, and the others must
        // equal the sample.
        EXPECT_TRUE(std::get<Root>(LiveTown()) ==
                    (name == SaveFile<Root>::Name() ? Root{} : saved));
      });
    }
  }
  EXPECT_THAT(log.errors, IsEmpty());
  // Three of the four damages leave a file that cannot be read, and each gives one warning. A
  // missing file gives none.
  EXPECT_EQ(log.warnings.size(), 3 * whole.size());
}

TEST_F(Saves, EachChangeEventSavesItsOwnFiles) {
  Launch();
  auto& registry = Find<GameobjectSequenceData>();
  for (const Resource resource : {Resource::GameMoney, Resource::SpecialKeys, Resource::Coal,
                                  Resource::Workers, Resource::BuildingMaterial}) {
    EXPECT_THAT(FilesWrittenBy([&] { BankOf(resource).Add(1); }), ElementsAre(totalsFile));
  }
  EXPECT_THAT(FilesWrittenBy([] {
                // Both changes fall in the same frame: the points go to the totals file and the
                // rank to a file of its own.
                RankPointsBank::Get().Add(1);
                RankPointsBank::Get().currentRank = Ranks::Field_Engineer;
              }),
              ElementsAre("gameAccPtsData.dat", "rankData.dat"));
  EXPECT_THAT(
      FilesWrittenBy([&] {
        registry.dictOfGameobjectCoordinates[1] = {"PowerLine_0,0"};
        // This one call saves the blocks, the trees and the chain names, including the name put in
        // just above.
        registry.AddDataToDictOfGameobjectBlockDataDict(Block{});
      }),
      ElementsAre("dictBlockData.dat", "dictBlockDataForTrees.dat", "dictSequenceData.dat"));
  EXPECT_THAT(FilesWrittenBy([&] {
                registry.AddDataToDictOfGameobjectBuildingTypeForConsumers(
                    Block{}, Pay::Money, BuildingType::ConsumerHotelL1);
              }),
              ElementsAre("dictDataForConsumers.dat"));
  EXPECT_THAT(FilesWrittenBy([] { Find<BuildingHealthData>().AddHealthDataToDict("A_0,0", {9}); }),
              ElementsAre("dictHealthData.dat"));
  EXPECT_THAT(FilesWrittenBy([] {
                Find<WareHouseData>().indivWareHouseDataDict.Set({0, 0}, {5, 4, 3});
                // The dictionary was edited directly, so the event that leads to the save is
                // raised by hand.
                Find<WareHouseData>().OnWareHouseDataChanged.Raise();
              }),
              ElementsAre("dictWareHouseData.dat"));
}

TEST_F(Saves, AHalfRebuiltTownNeverReplacesTheSavedOne) {
  PutSampleTownOnDisk();
  const FileContents whole = files;
  const auto rebuildHalf = [this] {
    Launch();
    // Saves are held before the town is changed. The six seconds that follow take the clock past
    // its fifth tick, which would otherwise write the totals.
    Find<CentralDataSaveCaller>().HoldSaves();
    Find<GameobjectSequenceData>().DeleteIndieBlocks({2, -1});
    runtime->RunFor(6);
  };
  rebuildHalf();
  // Closing the game while saves are held must not write the half built town either.
  runtime.reset();
  EXPECT_EQ(files, whole);

  rebuildHalf();
  // The first round left the disk whole, so this one starts from the same town. Releasing then
  // writes what changed in the meantime, the blocks and the clock's totals.
  EXPECT_THAT(FilesWrittenBy([] { Find<CentralDataSaveCaller>().ReleaseSaves(); }),
              ElementsAre("dictBlockData.dat", totalsFile));
}

TEST_F(Saves, TheWipesDeleteOnlyTheGamesOwnFiles) {
  PutSampleTownOnDisk();
  // The thesis files share endings with the game's files but not their names, so a wipe that went
  // by ending alone would fail here.
  for (const char* name : {"screenshot_bug_1.png", "fpsData.txt", "rankData.dat.damaged-2",
                           "gridwright.journal.damaged", "thesis.dat", "thesis.dat.damaged"}) {
    files[name] = "something";
  }
  runtime.emplace(disk.Launch());
  Preferences::Get().SetString("username", "Ada");
  Preferences::Get().SetInt("tut_prog", 3);
  WipeForFirstLaunch();
  runtime.reset();
  // The wipe for a first launch spares the preferences file and two of the damaged copies, which
  // the full wipe below removes as well.
  EXPECT_THAT(files, ElementsAre(Key("gridwright.journal.damaged"), Key(Preferences::fileName),
                                 Key("rankData.dat.damaged-2"), Key("thesis.dat"),
                                 Key("thesis.dat.damaged")));

  EXPECT_TRUE(Launch());
  EXPECT_EQ(Preferences::Get().GetString("username"), "Ada");
  EXPECT_FALSE(Preferences::Get().HasKey("tut_prog"));
  EXPECT_TRUE(WipeAllProgress());
  // Six seconds take the clock past a saving tick, so a game that is still running must not bring
  // its files back after the wipe.
  runtime->RunFor(6);
  EXPECT_THAT(files, ElementsAre(Key("thesis.dat"), Key("thesis.dat.damaged")));
}

TEST_F(Saves, ThePlayClockCarriesAndSavesOnEveryFifthTick) {
  Launch();
  runtime->RunFor(0.5);
  // This refers to the live clock, so the assignment below moves the game's own time.
  PlayTime& time = Find<GameTimerData>().gameCurrentTime;
  EXPECT_EQ(time, (PlayTime{1, 0, 0}));
  time = {58, 59, 99};
  // One tick has passed already and these three make four, so nothing is saved yet. They also
  // carry 58 seconds to 61, which turns 59 minutes and 99 hours into 100 hours and 1 second.
  EXPECT_THAT(FilesWrittenBy([&] { runtime->RunFor(3); }), IsEmpty());
  EXPECT_EQ(time, (PlayTime{1, 0, 100}));
  // This is the fifth tick. The four after it are silent again, and the tenth saves.
  EXPECT_THAT(FilesWrittenBy([&] { runtime->RunFor(1); }), ElementsAre(totalsFile));
  EXPECT_THAT(FilesWrittenBy([&] { runtime->RunFor(4); }), IsEmpty());
  EXPECT_THAT(FilesWrittenBy([&] { runtime->RunFor(1); }), ElementsAre(totalsFile));
}

TEST_F(Saves, SavedHealthOutlastsAFirstReportButNotItsBuilding) {
  PutSampleTownOnDisk();
  Launch();
  const auto savedHealth = [] { return Find<BuildingHealthData>().dictBuildingHealthVec2Ser; };
  Find<BuildingHealthData>().AddHealthDataToDict("PowerStation_-3,5", {39, 0});
  // The first report after loading is set aside in favour of the saved 40 and 3; the second one
  // counts.
  EXPECT_TRUE(savedHealth() == (HealthMap{{{-3, 5}, {40, 3}}}));
  Find<BuildingHealthData>().AddHealthDataToDict("PowerStation_-3,5", {38, 0});
  EXPECT_TRUE(savedHealth() == (HealthMap{{{-3, 5}, {38, 0}}}));

  Launch();
  // No frame is run between the removal and the next launch, so it has to reach the disk at once
  // or as the game closes.
  Find<BuildingHealthData>().RemoveHealthFromDict("PowerStation_-3,5");
  Launch();
  EXPECT_TRUE(savedHealth().empty());
}

}  // namespace
}  // namespace gridwright
