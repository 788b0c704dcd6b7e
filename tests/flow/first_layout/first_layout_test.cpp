/*
 * Launches on an empty disk, copies the files at each commit, and launches again from each copy as
 * if the first launch had been cut there. Whatever the cut, the same first layout must stand, with
 * its links, health, stock and balances.
 */
#include <gtest/gtest.h>

#include <set>

#include "network/stock/stock_holder.h"
#include "platform/storage/storage.h"
#include "state/economy/banks.h"
#include "state/tuning/game_data_misc.h"
#include "support/bare_launch.h"
#include "support/town.h"

namespace gridwright {
namespace {

void ExpectTheFirstLayout() {
  const std::map<std::string, std::string> links = DescribeLinks();
  EXPECT_EQ(links.size(), 6U);
  EXPECT_EQ(DataAt({0, 2}).sequenceOfBuilding, 0);
  EXPECT_EQ(links.at("SubStation_1,-1"),
            "chain 1 branch 0 forks 0 adjacent true road true from PowerLine_0,-1 to "
            "ConsumerStation_1,0");
  EXPECT_EQ(Player::BlockAt({1, 0}).Building()->Name(), "Industry_1,0");
  for (const GridCoordinate cell : {GridCoordinate{-1, 0}, {-1, -1}, {0, -1}, {1, -1}}) {
    EXPECT_EQ(Player::HealthAt(cell).GetHealth(), 0) << BlockName(cell);
  }
  EXPECT_EQ(Player::StockAt({-1, 0}).currentStock, 50);
  const GameDataMisc& tuning = GameDataMisc::Get();
  EXPECT_EQ(GameMoneyBank::Get().balance, tuning.defaultGameMoney);
  // Three clearings are paid for, once each. A launch that went on from a cut and charged for one
  // again would leave less.
  EXPECT_EQ(SpecialTokenBank::Get().balance,
            tuning.defaultSpecialKeys - 3 * tuning.treesCleaningCostKeys);
}

TEST(FirstLayout, IsWholeWhereverTheFirstLaunchIsCut) {
  FakeDisk disk;
  // Being a set, it counts commits that left equal files once.
  std::set<FileContents> cuts;
  {
    BareLaunch launch(disk);
    Storage::Get().OnCommitted.Subscribe([&] { cuts.insert(disk.files.contents); });
    launch.RunUntilTheTownStands();
    launch.RunFor(0.5);
    ExpectTheFirstLayout();
  }
  ASSERT_GE(cuts.size(), 2U);
  for (const FileContents& files : cuts) {
    FakeDisk cut;
    cut.files.contents = files;
    // The second round loads what the first one saved, so a layout completed after a cut must also
    // be saved whole.
    for (int again = 0; again < 2; ++again) {
      BareLaunch launch(cut);
      launch.RunUntilTheTownStands();
      launch.RunFor(0.5);
      ExpectTheFirstLayout();
    }
  }
}

}  // namespace
}  // namespace gridwright
