#include <gmock/gmock.h>

#include "construction/removal/delete_building_handler.h"
#include "flow/reload/loading_screen_manager.h"
#include "network/consumers/consumer_building_data.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/widgets/label.h"
#include "state/economy/banks.h"
#include "state/saves/files/decode.h"
#include "state/saves/files/encode.h"
#include "state/saves/files/save_files.h"
#include "support/bare_launch.h"
#include "support/refereed_town.h"
#include "support/town.h"

namespace gridwright {
namespace {

using enum BuildingType;
using testing::Contains;
using testing::Not;

constexpr GridCoordinate hotelBranchPole{4, -1};

// The first layout and a forked chain, with a worn pole and a filled warehouse.
class DamagedTown : public testing::Test {
 protected:
  DamagedTown() {
    BareLaunch launch(disk);
    launch.RunUntilTheTownStands();
    PlaceForkedChain();
    Player::HealthAt(hotelBranchPole).SetHealth(400);
    Player::StockAt({0, 2}).AddToCurrentStockProperty(33);
    launch.RunFor(0.5);
    links = DescribeLinks();
    fullLinks = Links();
  }

  // A later version of the map has made a plot of this electric block, or the other way round.
  static void ChangeTheMapAt(GridCoordinate cell) {
    Block& record = RecordAt(cell);
    record.isElecBlock = !record.isElecBlock;
    record.isBuildingBlock = !record.isBuildingBlock;
  }
  static void ChangeTheMapUnderThePole() { ChangeTheMapAt(hotelBranchPole); }

  // By the guide on the loading page, which stays until there has been time to read it.
  static bool IsToldOfTheLoss(BareLaunch& launch) {
    launch.RunFor(2);
    const std::string& tip = Find<LoadingScreenManager>().tipText->Text();
    const bool isTold = tip.find("could not be rebuilt") != std::string::npos;
    launch.RunFor(isTold ? 6.4 : 0.4);
    EXPECT_NE(TryFind<LoadingScreenManager>(), nullptr);
    launch.RunFor(0.3);
    EXPECT_EQ(TryFind<LoadingScreenManager>(), nullptr);
    return isTold;
  }

  static BuildingType ConsumerAt(GridCoordinate cell) {
    const auto* consumer = Player::BlockAt(cell).Slot().TryBelow<ConsumerBuildingData>();
    return consumer != nullptr ? consumer->typeOfThisConsumer : Null;
  }

  // By building name: its predecessor and successors.
  static std::map<std::string, std::string> Links() {
    auto town = DescribeLinks();
    for (auto& [name, text] : town) text.erase(0, std::min(text.find(" from"), text.find(" to")));
    return town;
  }

  FakeDisk disk;
  std::map<std::string, std::string> links;
  std::map<std::string, std::string> fullLinks;
};

TEST_F(DamagedTown, WhatTheMapNoLongerAllowsIsKeptUntilItDoesAgain) {
  const struct {
    GridCoordinate cell;
    std::vector<std::string> lost;
    // What does not hang from the lost building stands, with its links but these.
    std::map<std::string, std::string> changed;
  } changes[] = {
      {hotelBranchPole,
       {"PowerLine_4,-1", "SubStation_3,-1", "ConsumerStation_3,0"},
       {{"SubStation_5,-1", " from PowerStation_5,0 to PowerLine_6,-1"}}},
      {{5, 0},
       {"PowerStation_5,0", "SubStation_5,-1", "PowerLine_4,-1", "PowerLine_6,-1",
        "SubStation_3,-1", "SubStation_7,-1", "ConsumerStation_3,0", "ConsumerStation_7,0"},
       {}},
  };
  const FileContents whole = disk.files.contents;
  for (const auto& [cell, lost, changed] : changes) {
    SCOPED_TRACE(BlockName(cell));
    disk.files.contents = whole;
    for (int again = 0; again < 2; ++again) {
      BareLaunch launch(disk);
      ChangeTheMapAt(cell);
      launch.RunUntilTheTownStands();
      auto without = fullLinks;
      for (const std::string& name : lost) EXPECT_EQ(without.erase(name), 1U) << name;
      for (const auto& [name, text] : changed) without[name] = text;
      EXPECT_EQ(Links(), without);
      EXPECT_EQ(ConsumerAt({3, 0}), ConsumerHotelL1);
      EXPECT_EQ(ConsumerAt({7, 0}), ConsumerMineL1);
      EXPECT_TRUE(IsToldOfTheLoss(launch));
      // Play goes on, and saves, without losing what was kept.
      Player::StockAt({0, 2}).AddToCurrentStockProperty(1);
      launch.RunFor(6);
    }
    BareLaunch launch(disk);
    launch.RunUntilTheTownStands();
    EXPECT_EQ(DescribeLinks(), links);
    EXPECT_EQ(Player::HealthAt(hotelBranchPole).GetHealth(), 400);
    EXPECT_FALSE(IsToldOfTheLoss(launch));
  }
}

TEST_F(DamagedTown, ABuildingOnTheBlockOfOneThatWasKeptTakesItsPlace) {
  {
    BareLaunch launch(disk);
    ChangeTheMapUnderThePole();
    launch.RunUntilTheTownStands();
    // From the first chain this time, over the pole that the fixture's town has on 2,-1.
    Place({{PowerLineL1, {2, -1}}, {SubStationL1, {3, -1}}});
    launch.RunFor(0.5);
  }
  BareLaunch launch(disk);
  launch.RunUntilTheTownStands();
  EXPECT_EQ(DataAt({3, -1}).Predecessor(), &DataAt({2, -1}));
  EXPECT_EQ(DataAt({3, -1}).sequenceOfBuilding, DataAt({-1, 0}).sequenceOfBuilding);
  EXPECT_EQ(Player::BuildingAt(hotelBranchPole), PowerLineL1);
  EXPECT_EQ(Player::HealthAt(hotelBranchPole).GetHealth(), 400);
  // The hotel's station hung from the substation that was taken, and is still kept.
  EXPECT_EQ(Player::BlockAt({3, 0}).NetworkBuilding(), nullptr);
  int listings = 0;
  const ChainNamesMap chains = *SaveDataDictionary3::LoadData();
  for (const auto& [chain, names] : chains) {
    listings += static_cast<int>(std::ranges::count(names, "SubStation_3,-1"));
  }
  EXPECT_EQ(listings, 1);
}

TEST_F(DamagedTown, WhatWasKeptOfAChainGoesWithTheChainWhenThePlayerRemovesIt) {
  {
    BareLaunch launch(disk);
    ChangeTheMapUnderThePole();
    launch.RunUntilTheTownStands();
    EXPECT_TRUE(IsToldOfTheLoss(launch));
    // From its end back to its power station, all that the map still allows of the chain.
    for (const GridCoordinate cell : {GridCoordinate{7, 0}, {7, -1}, {6, -1}, {5, -1}, {5, 0}}) {
      IndividualBlock& block = Player::BlockAt(cell);
      ASSERT_EQ(DeleteBuildingHandler::CheckRemoval(block), Refusal::None) << BlockName(cell);
      Find<DeleteBuildingHandler>().ProcessDeletionInitiation(block);
      launch.RunFor(30);
    }
  }
  // Even on the mended map, what hung from the removed chain has nothing to hang from.
  BareLaunch launch(disk);
  launch.RunUntilTheTownStands();
  EXPECT_FALSE(IsToldOfTheLoss(launch));
  const BlockMap blocks = *SaveDataDictionary::LoadData();
  const ChainNamesMap chains = *SaveDataDictionary3::LoadData();
  for (const char* name : {"PowerLine_4,-1", "SubStation_3,-1", "ConsumerStation_3,0"}) {
    for (const auto& [chain, names] : chains) EXPECT_THAT(names, Not(Contains(name))) << chain;
  }
  EXPECT_FALSE(blocks.Contains(Vector2Serialized::Of(hotelBranchPole)));
  // The hotel itself stands on its plot, whatever became of its station.
  EXPECT_EQ(ConsumerAt({3, 0}), ConsumerHotelL1);
}

TEST_F(DamagedTown, AWrongFlagInABlockRecordCostsNothing) {
  BlockMap blocks;
  Decode(disk.files.contents.at(SaveDataDictionary::Name()), blocks);
  for (const GridCoordinate cell : {GridCoordinate{5, 0}, hotelBranchPole, {7, 0}}) {
    for (std::size_t flag = 0; flag < BlockToSave().bools.size(); ++flag) {
      SCOPED_TRACE(BlockName(cell) + " flag " + std::to_string(flag));
      FakeDisk damaged;
      damaged.files.contents = disk.files.contents;
      BlockMap changed = blocks;
      changed.Find(Vector2Serialized::Of(cell))->bools.at(flag) ^= true;
      damaged.files.contents[SaveDataDictionary::Name()] = Encode(changed);

      BareLaunch launch(damaged);
      launch.RunUntilTheTownStands();
      EXPECT_EQ(DescribeLinks(), links);
    }
  }
}

TEST_F(DamagedTown, BalancesThatPlayCannotReachLoadAtZeroAndPlayGoesOn) {
  CustomClassDataSaveIntArray totals;
  Decode(disk.files.contents.at(SaveDataSystem::Name()), totals);
  totals.gameBankDataArray[2] = -1000;
  totals.gameBankDataArray[3] = -1000;
  disk.files.contents[SaveDataSystem::Name()] = Encode(totals);

  RefereedTown town(disk.files.contents);
  EXPECT_EQ(GameMoneyBank::Get().balance, 0);
  EXPECT_EQ(SpecialTokenBank::Get().balance, 0);
  town.MonkeyOf(3).Play(120);
}

}  // namespace
}  // namespace gridwright
