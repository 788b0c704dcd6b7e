/*
 * Damages one save file at a time and checks what the next launch brings back. The first test
 * builds a small town and deletes three files in turn, to see that links, levels and the rank are
 * worked out from the rest. The second lets a monkey play a town, pairs each listed file with each
 * kind of damage, and compares the facts before and after, leaving out the topics that only the
 * damaged file holds.
 */
#include <gmock/gmock.h>

#include "state/chains/gameobject_sequence_data.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/tuning/game_data_misc.h"
#include "support/bare_launch.h"
#include "support/refereed_town.h"
#include "support/town.h"

namespace gridwright {
namespace {

using enum Topic;

struct SaveFile {
  const char* name;
  // What no other file knows.
  std::set<Topic> holdsAlone;
};

// An empty set is the strictest case: losing that file may not change a single fact.
const SaveFile saveFiles[] = {
    {"gameAccPtsData.dat", {Balance}},
    {"rankData.dat", {}},
    {"initBoolData.dat", {}},
    // Of the links, only those between buildings that could have been linked otherwise.
    {"dictBlockData.dat", {Countdown, Link, Chain}},
    {"dictHealthData.dat", {Health}},
    {"dictSequenceData.dat", {Chain}},
    {"dictWareHouseData.dat", {Stock}},
    {"dictBlockDataForTrees.dat", {Clearing}},
    {"dictDataForConsumers.dat", {Consumer, ConsumerType, Road}},
    {"preferences.json", {Preference}},
};

struct Damage {
  const char* name;
  // None stands for a file that is gone, which is not the same as a file of no bytes.
  std::optional<std::string> (*of)(std::string bytes);
};

const Damage damages[] = {
    {"missing", [](std::string) { return std::optional<std::string>(); }},
    {"empty", [](std::string) { return std::optional<std::string>(""); }},
    {"cut short",
     [](std::string bytes) { return std::optional(bytes.substr(0, bytes.size() / 2)); }},
    {"garbled",
     [](std::string bytes) {
       RandomSequence dice;
       // Only the middle third is overwritten, in 90 bytes those at 30 to 59, so the file keeps
       // its length, its beginning and its end.
       for (std::size_t at = bytes.size() / 3; at < bytes.size() * 2 / 3; ++at) {
         bytes[at] = static_cast<char>(dice.Whole(0, 256));
       }
       return std::optional(bytes);
     }},
};

TownFacts Without(TownFacts town, const std::set<Topic>& topics) {
  std::erase_if(town, [&](const auto& fact) { return topics.contains(fact.first.first); });
  return town;
}

TEST(DamagedFiles, LevelsLinksAndTheRankAreWorkedOutFromWhatIsLeft) {
  using enum BuildingType;
  FakeDisk sound;
  {
    BareLaunch launch(sound);
    launch.RunUntilTheTownStands();
    // The second power station was ordered first and finished last, so the order of the block
    // records would have it feed the substation beside it.
    Place({{PowerStationL2, {5, 0}}, {SubStationL2, {5, -1}}, {PowerLineL2, {6, -1}}});
    Find<GameobjectSequenceData>().AddDataToDictOfGameobjectBlockDataDict(RecordAt({7, 0}));
    Place({{SubStationL2, {7, -1}}, {PowerStationL2, {7, 0}}});
    Find<HandleRankPointsAndRanks>().AddToRankPointsBank(GameDataMisc::Get().rankPointsReq[1] + 9);
    // The files used below are those on the disk when this launch ends, so the changes get time to
    // reach it.
    launch.RunFor(0.5);
  }
  for (const char* lost : {"dictBlockData.dat", "dictSequenceData.dat", "gameAccPtsData.dat"}) {
    SCOPED_TRACE(lost);
    FileContents files = sound.files.contents;
    files.erase(lost);
    const RefereedTown town(files);
    EXPECT_EQ(Player::BuildingAt({6, -1}), PowerLineL2);
    // The power station at 7,0 is a neighbour too, but the substation must hang from the line.
    EXPECT_EQ(DataAt({7, -1}).Predecessor(), &DataAt({6, -1}));
    EXPECT_EQ(town.referee->townFound.at({Rank, "rank"}), "Junior_Engineer");
  }
}

TEST(DamagedFiles, TheGameStartsAndKeepsAllThatTheOtherFilesHold) {
  RefereedTown sound;
  sound.MonkeyOf(1).Play(600);
  sound.player.Quit();

  for (const SaveFile& file : saveFiles) {
    for (const Damage& damage : damages) {
      SCOPED_TRACE(std::string(file.name) + ' ' + damage.name);
      FileContents files = sound.disk.files.contents;
      // Read before the erase below. A listed file that the town never saved makes `at` throw, so
      // a wrong name cannot pass unnoticed.
      const auto bytes = damage.of(files.at(file.name));
      files.erase(file.name);
      if (bytes) files[file.name] = *bytes;

      RefereedTown town(files);
      EXPECT_THAT(Differences(Without(*sound.referee->townLeft, file.holdsAlone),
                              Without(town.referee->townFound, file.holdsAlone)),
                  testing::IsEmpty());
      // What is left is a sound town again.
      if (!bytes) town.player.Relaunch();
    }
  }
}

}  // namespace
}  // namespace gridwright
