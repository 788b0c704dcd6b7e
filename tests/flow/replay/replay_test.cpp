/*
 * Relaunches the game in the middle of timed jobs and checks that they resume with the seconds
 * they had left, end in the expected building or health, and are charged once. The fixture waits
 * for a block's saved record to count down, relaunches and compares the running job runners with
 * it, then relaunches again to show that nothing is left over. The suites do this for single jobs
 * and for three at once, while the last test plants its own records.
 */
#include <array>
#include <map>

#include "state/chains/gameobject_sequence_data.h"
#include "support/job_town.h"

namespace gridwright {
namespace {

using enum BuildingType;
using SecondsByCell = std::map<GridCoordinate, int>;

class Replay : public JobTown {
 public:
  // The job goes on under the loading screen, so a little of its time has passed on return.
  void QuitAndResumeWith(GridCoordinate cell, int secondsLeft) {
    // Without this wait, a timer still at zero would satisfy the comparison below before the job
    // had begun to count.
    WaitForCountdown(cell);
    player.WaitUntil([&] { return RecordAt(cell).instWaitTimer <= secondsLeft; }, "time to pass");
    player.Relaunch();
    // The whole map is compared, so a second job running anywhere fails too. ASSERT_EQ leaves only
    // this method, and the calling test goes on.
    ASSERT_EQ(SecondsOfEachJob(), (SecondsByCell{{cell, secondsLeft}}));
  }

  // CurrentJob() is read without a check, so every runner found must hold a job. Two runners on
  // one block would share one entry.
  static SecondsByCell SecondsOfEachJob() {
    SecondsByCell seconds;
    for (const JobRunner* runner : FindAll<JobRunner>()) {
      seconds[runner->CurrentJob()->block->Coordinates()] = runner->CurrentJob()->seconds;
    }
    return seconds;
  }

  // Returns how long the block's countdown canvas showed.
  double FinishCountdown(GridCoordinate cell) {
    const SceneObject& block = Player::BlockAt(cell).Object();
    const auto isShowing = [&] {
      return block.FindChild("timer canvas" + block.Name()) != nullptr;
    };
    player.WaitUntil(isShowing, "the countdown to resume");
    // Timing starts once the canvas is seen, so loading is left out and the result may fall short
    // of the seconds saved.
    const double start = player.SecondsPlayed();
    player.WaitUntil([&] { return !isShowing(); }, "the countdown to end");
    return player.SecondsPlayed() - start;
  }

  // Nothing is left that a further launch would run or charge again.
  void ExpectSettled(GridCoordinate cell, int price) {
    // The bank must have held fullBank when the job was ordered, since the price is measured from
    // there.
    player.WaitUntilVansAreHome();
    EXPECT_EQ(Money(), fullBank - price);
    player.Relaunch();
    ExpectAtRest(cell);
    EXPECT_EQ(Money(), fullBank - price);
  }
};

struct Construction {
  BuildingType type;
  GridCoordinate cell;
};

class ReplayOfEachFamily : public Replay, public testing::WithParamInterface<Construction> {};

TEST_P(ReplayOfEachFamily, GoesOnWithTheTimeLeftAndIsChargedOnce) {
  const auto [type, cell] = GetParam();
  // A substation gets a pole to join; a ConsumerL1 gets pole and substation, and is ordered on a
  // cell where a hotel already stands.
  if (type == SubStationL1 || type == ConsumerL1) Place(PowerLineL1, freeStrip);
  if (type == ConsumerL1) {
    Place(SubStationL1, {3, -1});
    Place(ConsumerHotelL1, cell);
  }
  player.Order(type, cell, Pay::Money);
  // One second under the full wait: a job of 10 seconds would be cut when 9 are left.
  QuitAndResumeWith(cell, GetWaitTime(type) - 1);
  // A job can be interrupted any number of times.
  player.Relaunch();
  ExpectSettled(cell, PriceOf(type));
  EXPECT_EQ(Player::BuildingAt(cell), type);
  EXPECT_EQ(Material(), fullStock - (type == WareHouseL1 ? 0 : GetStockRequired(type)));
}

// The lambda names each test after its building type, and test names must be unique, so a type may
// be listed only once.
INSTANTIATE_TEST_SUITE_P(, ReplayOfEachFamily,
                         testing::ValuesIn(std::vector<Construction>{
                             {PowerStationL1, JobTown::freePlot},
                             {SubStationL1, {3, -1}},
                             {PowerLineL1, JobTown::freeStrip},
                             {WareHouseL1, JobTown::freePlot},
                             {ConsumerL1, {3, 0}},
                             {ConsumerIndustryL1, JobTown::freePlot},
                             {ConsumerHotelL1, JobTown::freePlot},
                             {ConsumerAmusementParkL1, JobTown::freePlot},
                             {ConsumerMineL1, JobTown::freePlot},
                         }),
                         [](const auto& info) { return NameOf(info.param.type); });

TEST_F(Replay, RepairGoesOn) {
  Player::HealthAt(powerStation).SetHealth(0);
  player.Repair(powerStation, Pay::Money);
  QuitAndResumeWith(powerStation, 5);
  // Five seconds were left when the game was cut, so the canvas may show for less than that but
  // not longer.
  EXPECT_LE(FinishCountdown(powerStation), 5);
  ExpectSettled(powerStation, PriceOf(PowerStationL1) / 2);
  EXPECT_GT(Player::HealthAt(powerStation).GetHealth(), 990);
}

TEST_F(Replay, MaintenanceGoesOnThoughHealthHasLeftTheBand) {
  Player::HealthAt(pole).SetHealth(300);
  player.Repair(pole, Pay::Money);
  // The job was ordered at 300. Lowering the health before the relaunch shows that the saved job
  // is resumed as it was, at half the building's price, and not chosen anew from the present
  // health.
  Player::HealthAt(pole).SetHealth(100);
  player.Relaunch();
  ExpectSettled(pole, PriceOf(PowerLineL1) / 2);
  EXPECT_GT(Player::HealthAt(pole).GetHealth(), 990);
}

TEST_F(Replay, UpgradeGoesOn) {
  // Made before the order, so that its price and material describe the upgrade from the building
  // that still stands there.
  const Job job = Job::Upgrade(Player::BlockAt(powerStation));
  player.Upgrade(powerStation, Pay::Money);
  QuitAndResumeWith(powerStation, 7);
  EXPECT_TRUE(RecordAt(pole).isBusy);
  EXPECT_LE(FinishCountdown(powerStation), 7);
  // Cut again while the buildings change one by one.
  player.Wait(1.5);
  player.Relaunch();
  ExpectSettled(powerStation, job.moneyPrice);
  // This substation was never ordered by itself; it has to change as part of the power station's
  // upgrade, in spite of the second cut.
  EXPECT_EQ(Player::BuildingAt(lastSubStation), SubStationL2);
  EXPECT_EQ(Material(), fullStock - job.material);
}

struct Countdown {
  JobKind kind;
  GridCoordinate cell;
  // What stands on the cell afterwards.
  BuildingType type;
};

// Countdowns are matched to suppliers by index, so there may be three at most: suppliers.at()
// throws for a fourth.
struct Trio {
  const char* name;
  std::vector<Site> town;
  // Only the last may be one that needs no van, because its countdown begins at once.
  std::vector<Countdown> countdowns;
};

class ReplayOfThree : public Replay, public testing::WithParamInterface<Trio> {
 public:
  static constexpr std::array<GridCoordinate, 3> suppliers{warehouse, {2, 2}, {4, 2}};

  // Reaches only the garages that exist at the time of the call, so the warehouses must be placed
  // first.
  static void SetSpeedOfVans(float speed) {
    for (WarehouseGarage* garage : FindAll<WarehouseGarage>()) garage->Van().speed = speed;
  }

  static int MaterialInTown() {
    int material = 0;
    for (const GridCoordinate cell : suppliers) material += Player::StockAt(cell).currentStock;
    return material;
  }

  // Repair and maintenance share one call; the health set just before it, 0 or 400, decides which
  // comes out. The returned reference belongs to the runner on the block, so read it before the
  // game moves on.
  const Job& Order(const Countdown& countdown, GridCoordinate supplier) {
    const auto [kind, cell, type] = countdown;
    if (kind == JobKind::Build) {
      player.Order(type, cell, Pay::Money, supplier);
    } else if (kind == JobKind::Upgrade) {
      player.Upgrade(cell, Pay::Money, supplier);
    } else {
      Player::HealthAt(cell).SetHealth(kind == JobKind::Repair ? 0 : 400);
      player.Repair(cell, Pay::Money);
    }
    return *Player::BlockAt(cell).Object().GetBelow<JobRunner>().CurrentJob();
  }
};

TEST_P(ReplayOfThree, EachKeepsItsOwnTimeAndIsChargedOnce) {
  const auto& [name, town, countdowns] = GetParam();
  for (const auto [type, cell] : town) Place(type, cell);
  for (const GridCoordinate cell : {suppliers[1], suppliers[2]}) Place(WareHouseL1, cell);
  // Some sites have trees, which would be charged too.
  for (const Countdown& countdown : countdowns) {
    if (RecordAt(countdown.cell).isTrees) player.ClearTrees(countdown.cell);
  }
  // Filled after the clearing, because ExpectSettled measures the summed price from fullBank.
  SetMoney(fullBank);

  // The vans are held back until all is ordered, or the first job would end before the last began.
  SetSpeedOfVans(0);
  int price = 0;
  int material = MaterialInTown();
  for (std::size_t i = 0; i < countdowns.size(); ++i) {
    const Job& job = Order(countdowns[i], suppliers.at(i));
    ASSERT_EQ(job.kind, countdowns[i].kind);
    price += job.moneyPrice;
    material -= job.material;
  }
  SetSpeedOfVans(60);
  for (const Countdown& countdown : countdowns) WaitForCountdown(countdown.cell);
  player.Wait(1.5);
  SecondsByCell left;
  // Read immediately before the relaunch, as any frame in between would let the timers run on and
  // spoil the comparison.
  for (const auto [kind, cell, type] : countdowns) left[cell] = RecordAt(cell).instWaitTimer;

  player.Relaunch();
  EXPECT_EQ(SecondsOfEachJob(), left);
  ExpectSettled(countdowns.front().cell, price);
  EXPECT_EQ(MaterialInTown(), material);
  for (const auto [kind, cell, type] : countdowns) {
    ExpectAtRest(cell);
    EXPECT_EQ(Player::BuildingAt(cell), type);
    if (IsNetworkBuilding(type)) EXPECT_GT(Player::HealthAt(cell).GetHealth(), 900);
  }
}

// Between them, every kind of countdown.
INSTANTIATE_TEST_SUITE_P(
    , ReplayOfThree,
    testing::ValuesIn(std::vector<Trio>{
        {"PowerStationSubStationAndRepair",
         {{PowerLineL1, JobTown::freeStrip}},
         {{JobKind::Build, {7, 2}, PowerStationL1},
          {JobKind::Build, {3, -1}, SubStationL1},
          {JobKind::Repair, JobTown::powerStation, PowerStationL1}}},
        {"PoleConsumerStationAndMaintenance",
         {{PowerLineL1, JobTown::freeStrip}, {SubStationL1, {3, -1}}, {ConsumerHotelL1, {3, 0}}},
         {{JobKind::Build, {4, -1}, PowerLineL1},
          {JobKind::Build, {3, 0}, ConsumerL1},
          {JobKind::Maintain, JobTown::powerStation, PowerStationL1}}},
        {"UpgradeHotelAndWarehouse",
         {},
         {{JobKind::Upgrade, JobTown::powerStation, PowerStationL2},
          {JobKind::Build, JobTown::freePlot, ConsumerHotelL1},
          {JobKind::Build, {7, 2}, WareHouseL1}}},
        {"IndustryParkAndMine",
         {},
         {{JobKind::Build, JobTown::freePlot, ConsumerIndustryL1},
          {JobKind::Build, {7, 0}, ConsumerAmusementParkL1},
          {JobKind::Build, {7, 2}, ConsumerMineL1}}},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(Replay, JobsThatCannotGoOnAreDroppedUnpaidAndTheNextStillRuns) {
  // Writes a record as if a job had been cut with two seconds left. Nothing is paid here.
  const auto interrupt = [](GridCoordinate cell, BuildingType type, GridCoordinate supplier) {
    Block record{.coordinates = cell, .isTimerActive = true, .instWaitTimer = 2};
    record.waitingBuildingType = type;
    record.parentWaitWarehouse_X = supplier.x;
    record.parentWaitWarehouse_Y = supplier.y;
    Find<GameobjectSequenceData>().AddDataToDictOfGameobjectBlockDataDict(record);
  };
  Place(WareHouseL1, {4, 2});
  interrupt({8, 2}, ConsumerHotelL1, {7, 2});  // No warehouse stands there.
  interrupt({7, -1}, PowerLineL1, warehouse);  // Nothing to hang from.
  interrupt({6, 0}, Null, {});                 // Nothing to repair.
  interrupt({500, 0}, PowerLineL1, warehouse);
  Place(PowerStationL1, {2, 2});
  Place(SubStationL1, {2, 3});
  interrupt({3, 3}, PowerLineL1, {4, 2});  // The warehouse's only way out touches the site.
  // The one planted job that can be finished. Its price is the only sum that may be missing from
  // the bank afterwards, so the dropped jobs must have cost nothing.
  interrupt(freePlot, ConsumerMineL1, warehouse);
  player.NextFrame();
  player.Relaunch();

  ExpectSettled(freePlot, PriceOf(ConsumerMineL1));
  EXPECT_EQ(Player::BuildingAt(freePlot), ConsumerMineL1);
  for (const auto& [cell, saved] : Find<GameobjectSequenceData>().dictOfGameobjectBlockData) {
    EXPECT_FALSE(saved.ToBlock().isTimerActive);
  }
  // A fresh order of a kind that was dropped above must run for its full time, not for the two
  // seconds of a planted record.
  player.Order(PowerLineL1, freeStrip, Pay::Money);
  EXPECT_NEAR(FinishCountdown(freeStrip), GetWaitTime(PowerLineL1), 0.1);
}

}  // namespace
}  // namespace gridwright
