/*
 * Checks where buildings may stand, what placing them costs and what it changes in the block
 * records and the chain data. CheckSite only judges a site, TryToPlace gives back either a refusal
 * or the new building, and Place puts up the buildings that a test starts from. Every test begins
 * with a Player in the starter town, whose own buildings the expected neighbours and numbers
 * depend on.
 */
#include <gtest/gtest.h>

#include "construction/placement/placement_rules.h"
#include "state/economy/banks.h"
#include "state/economy/price_list.h"
#include "state/status/live_process_data_checker.h"
#include "support/town.h"

namespace gridwright {
namespace {

using enum BuildingType;

TEST(Placement, EachFamilyHasItsGroundAndItsNeighbours) {
  const Player player(StarterTown());
  // The hotel occupies 6,0, so the table can tell a taken plot from a free one, and a consumer
  // station without a substation (6,0) from one without a consumer building (2,0).
  Place({{ConsumerHotelL1, {6, 0}}});
  const std::pair<Site, Refusal> cases[] = {
      {{PowerStationL1, {3, 0}}, Refusal::None},
      {{PowerStationL1, {3, -1}}, Refusal::WrongGround},
      {{PowerStationL1, {5, 0}}, Refusal::Trees},
      {{PowerStationL1, {6, 0}}, Refusal::SiteTaken},
      {{ConsumerMineL1, {6, 0}}, Refusal::SiteTaken},
      {{ConsumerMineL1, {0, 0}}, Refusal::BesideStationOrConsumer},
      {{ConsumerMineL1, {7, 0}}, Refusal::BesideStationOrConsumer},
      {{WareHouseL1, {1, 2}}, Refusal::BesideWarehouse},
      {{WareHouseL1, {2, 2}}, Refusal::None},
      {{PowerLineL1, {2, -1}}, Refusal::None},
      {{PowerLineL1, {-2, -1}}, Refusal::None},
      {{PowerLineL1, {2, 0}}, Refusal::WrongGround},
      {{PowerLineL1, {3, -1}}, Refusal::NothingToHangFrom},
      {{PowerLineL2, {2, -1}}, Refusal::NothingToHangFrom},
      {{SubStationL1, {2, -1}}, Refusal::NothingToHangFrom},
      {{SubStationL1, {-2, -1}}, Refusal::NothingToHangFrom},
      {{ConsumerL1, {6, 0}}, Refusal::NoSubStation},
      {{ConsumerL1, {1, 0}}, Refusal::SiteTaken},
      {{ConsumerL1, {2, 0}}, Refusal::NoConsumerBuilding},
      {{ConsumerHouseL1, {3, 0}}, Refusal::NotBuildable},
  };
  for (const auto& [site, refusal] : cases) {
    EXPECT_EQ(CheckSite(Player::BlockAt(site.cell), site.type).refusal, refusal)
        << NameOf(site.type) << " on " << BlockName(site.cell);
  }
}

TEST(Placement, ALineKeepsToOneLevelAndOnlyItsSubStationsFork) {
  const Player player(StarterTown());
  Place({{PowerStationL2, {4, 0}}, {ConsumerHotelL1, {6, 0}}});
  EXPECT_EQ(TryToPlace({SubStationL1, {4, -1}}).refusal, Refusal::NothingToHangFrom);
  EXPECT_EQ(TryToPlace({PowerLineL2, {4, -1}}).refusal, Refusal::NothingToHangFrom);
  Place({{SubStationL2, {4, -1}}, {PowerLineL2, {5, -1}}, {SubStationL2, {6, -1}}});
  EXPECT_TRUE(TryToPlace({ConsumerL1, {6, 0}})) << "a consumer station serves every level";

  // Makes the cell electric ground by hand, so the refusals below are about what it touches: the
  // line at 5,-1, which already leads on to 6,-1 and cannot fork.
  RecordAt({5, -2}).isElecBlock = true;
  for (const BuildingType type : {PowerLineL2, SubStationL2}) {
    EXPECT_EQ(TryToPlace({type, {5, -2}}).refusal, Refusal::NothingToHangFrom);
  }
  // The substation at 4,-1 already feeds 5,-1, so this second line starts a branch, and the
  // substation's data counts it.
  EXPECT_TRUE(TryToPlace({PowerLineL2, {3, -1}}));
  EXPECT_EQ(DataAt({4, -1}).myBranches, 1);
}

TEST(Placement, NewChainsTakeUnusedNumbersAndMembersTheirPredecessors) {
  const Player player(StarterTown());
  Place({{PowerStationL1, {4, 0}}, {WareHouseL1, {4, 2}}});
  // The starter town already uses 0 for its warehouse and 1 for its chain, so the next two chains
  // get 2 and 3.
  EXPECT_EQ(DataAt({4, 0}).sequenceOfBuilding, 2);
  EXPECT_EQ(DataAt({4, 2}).sequenceOfBuilding, 3);
  EXPECT_FALSE(RecordAt({3, 0}).hasAdjacent);

  Place({{SubStationL1, {4, -1}}, {PowerLineL1, {5, -1}}, {PowerLineL1, {2, -1}}});
  Place({{SubStationL1, {6, -1}}});
  EXPECT_EQ(DataAt({2, -1}).sequenceOfBuilding, 1);
  EXPECT_EQ(DataAt({6, -1}).sequenceOfBuilding, 2);
  // The mark sits on the predecessor: 5,-1 has the substation after it, while 2,-1 is the end of
  // its line.
  EXPECT_TRUE(RecordAt({5, -1}).hasAdjacent);
  EXPECT_FALSE(RecordAt({2, -1}).hasAdjacent);
}

TEST(Placement, ChargesTheExactPriceOrChangesNothing) {
  const Player player(StarterTown());
  Place({{PowerLineL1, {2, -1}}});
  const auto links = DescribeLinks();
  const Block site = RecordAt({3, -1});
  for (const auto& [pay, bank, refusal] :
       {std::tuple{Pay::Money, &BankOf(Resource::GameMoney), Refusal::NotEnoughMoney},
        {Pay::Keys, &BankOf(Resource::SpecialKeys), Refusal::NotEnoughKeys}}) {
    const int price = PriceListFor(pay).GetCostForBuildingInstantiation(SubStationL1);
    // With the balance one short of the price, the refusal must leave the balance, the links and
    // the block's record as they were.
    bank->balance = price - 1;
    EXPECT_EQ(TryToPlace({SubStationL1, {3, -1}}, pay).refusal, refusal);
    EXPECT_EQ(bank->balance, price - 1);
    EXPECT_EQ(DescribeLinks(), links);
    EXPECT_EQ(RecordAt({3, -1}), site);
  }
  // The loop left this bank at price - 1, so one more key makes the exact price and the purchase
  // empties it.
  SpecialTokenBank::Get().Add(1);
  EXPECT_TRUE(TryToPlace({SubStationL1, {3, -1}}, Pay::Keys));
  EXPECT_EQ(SpecialTokenBank::Get().balance, 0);
}

TEST(Placement, MoneyBuildsRiseInStepsAndKeysCutTheRiseShort) {
  Player player(StarterTown());
  const auto& status = LiveProcessDataChecker::Get();

  const SceneObject& pole = *TryToPlace({PowerLineL1, {2, -1}}, Pay::Money).building;
  // Cells are 10 units apart, so 2,-1 lies at x 20 and z -10. The pole starts at y -3 and rises to
  // 5; it is still on its way after 0.3 seconds and has arrived by 0.45.
  EXPECT_EQ(pole.Position(), Vec3(20, -3, -10));
  player.Wait(0.3);
  EXPECT_TRUE(status.isInstantiating);
  EXPECT_FALSE(RecordAt({2, -1}).hasInstantiated);
  player.Wait(0.15);
  EXPECT_EQ(pole.Position(), Vec3(20, 5, -10));
  EXPECT_FALSE(status.isInstantiating);
  EXPECT_TRUE(RecordAt({2, -1}).hasInstantiated);

  // Paid for with keys, a substation or consumer station stands at its full height at once, but a
  // warehouse still starts from below.
  EXPECT_EQ(TryToPlace({SubStationL1, {3, -1}}, Pay::Keys).building->Position().y, 5);
  EXPECT_TRUE(RecordAt({3, -1}).hasInstantiated);
  EXPECT_EQ(TryToPlace({WareHouseL1, {4, 2}}, Pay::Keys).building->Position().y, -3);

  Place({{ConsumerMineL1, {3, 0}}});
  EXPECT_EQ(TryToPlace({ConsumerL1, {3, 0}}, Pay::Keys).building->Position().y, 5);
  // The chain does not count as complete as soon as its consumer station stands: the mark comes
  // between 0.9 and 1.1 seconds later.
  player.Wait(0.9);
  EXPECT_FALSE(RecordAt({3, 0}).isChainComplete);
  player.Wait(0.2);
  EXPECT_TRUE(RecordAt({3, 0}).isChainComplete);
}

TEST(Placement, BuildingsOnPlotsFaceTheirDrivewayAndMakeItARoad) {
  const Player player(StarterTown());
  // The driveway of 4,0 is the cell 4,-1 and that of 4,2 is 4,3, on opposite sides, hence the
  // angles 0 and 180. It is the driveway's record that becomes road, not the plot's.
  EXPECT_EQ(AngleOf(*TryToPlace({ConsumerHotelL1, {4, 0}}).building), 0);
  EXPECT_EQ(AngleOf(*TryToPlace({ConsumerAmusementParkL1, {4, 2}}).building), 180);
  EXPECT_EQ(Player::BlockAt({4, 2}).Building()->Name(), "AmusementPark_4,2");
  EXPECT_TRUE(RecordAt({4, -1}).isRoad);
  EXPECT_TRUE(RecordAt({4, 3}).isRoad);
  EXPECT_FALSE(RecordAt({4, 0}).isRoad);
  EXPECT_FALSE(RecordAt({4, 0}).isOccupied);
}

}  // namespace
}  // namespace gridwright
