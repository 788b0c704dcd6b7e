/*
 * Builds and tends a town of many power chains for the benchmarks to run. The constructor clears
 * the starter chain's power station away, raises the rank, and lets Build place chains on the free
 * strips nearest the middle. From then on frames go through NextFrame, which first gives a visit
 * to the chain whose turn it is, so the town stays supplied and repaired however long it runs.
 * Chains are remembered by their cells, and the objects are looked up again at each visit.
 */
#include "support/full_town.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "construction/placement/objects_instantiator.h"
#include "construction/removal/delete_building_handler.h"
#include "interface/camera/camera_movement.h"
#include "network/consumers/consumer_station.h"
#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "network/production/consumer_processes_handler.h"
#include "network/stock/stock_holder.h"
#include "platform/core/random.h"
#include "scenes/network/network_settings.h"
#include "state/blocks/block_pre_processor.h"
#include "state/blocks/grid.h"
#include "state/blocks/individual_block.h"
#include "state/buildings/building_data.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

using enum BuildingFamily;

// Ten seconds at sixty frames a second. VisitInTurn divides it evenly among the chains of a full
// town.
constexpr std::size_t framesBetweenVisits = 600;
constexpr double secondsToStartCurrent = 3;
constexpr GridCoordinate firstPowerStation{-1, 0};

struct Step {
  GridCoordinate offset;
  BuildingFamily family;
};

// Seen from the power station, along a strip on its south side. None stands for the consumer.
constexpr GridCoordinate consumerOffset{3, 0};
constexpr std::array<Step, 7> chainPlan{{{{0, 0}, PowerStation},
                                         {{0, -1}, SubStation},
                                         {{1, -1}, PowerLine},
                                         {{2, -1}, PowerLine},
                                         {{3, -1}, SubStation},
                                         {consumerOffset, None},
                                         {consumerOffset, BuildingFamily::ConsumerStation}}};
constexpr std::array consumerFamilies{Industry, Hotel, AmusementPark, Mine};

// A candidate place for a chain. It can be off the map or occupied until HasRoom has said
// otherwise.
struct Site {
  IndividualBlock* station;
  // 1 for the plan as it stands, -1 for a strip on the north side.
  int side;

  IndividualBlock* At(GridCoordinate offset) const {
    return station->Neighbour({offset.x, offset.y * side});
  }
};

bool HasRoom(const Site& site) {
  const bool isFree = std::ranges::all_of(chainPlan, [&](const Step& step) {
    const IndividualBlock* const block = site.At(step.offset);
    if (block == nullptr || block->Building() != nullptr) return false;
    const Block& ground = block->thisBlockData;
    return step.offset.y == 0 ? ground.isBuildingBlock : ground.isElecBlock;
  });
  const auto isInTheWay = [](const IndividualBlock* next) {
    return next->thisBlockData.isConsumer || next->thisBlockData.hasPowerStation;
  };
  // The order matters: the consumer's block may be null, and is looked into only after the first
  // test has found every cell on the map.
  return isFree && std::ranges::none_of(site.At(consumerOffset)->EdgeNeighbours(), isInTheWay);
}

// Left squared, which keeps it in whole numbers and is enough for comparing.
int DistanceSquared(GridCoordinate a, GridCoordinate b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

std::vector<Site> SitesFromTheMiddle() {
  std::vector<Site> sites;
  for (IndividualBlock* block : Find<Grid>().Blocks()) {
    for (const int side : {1, -1}) sites.push_back({block, side});
  }
  // Many sites are equally far from the middle. A stable sort keeps those in grid order, south
  // side first, so the same map gives the same town each time.
  std::ranges::stable_sort(sites, {}, [](const Site& site) {
    return DistanceSquared(site.station->Coordinates(), {0, 0});
  });
  return sites;
}

void Place(IndividualBlock& block, BuildingType type) {
  // Trees are cleared before the building goes up, as HasRoom does not turn down a block for
  // having them.
  if (block.thisBlockData.isTrees) block.Object().Get<BlockPreProcessor>().ClearTheTrees();
  Require(bool(Find<ObjectsInstantiator>().InstantiateObject({&block, type, Pay::Free})),
          "room for " + BuildingName(type, block.Coordinates()));
}

PlayerSetup SetupFor(const std::string& dataDirectory, Durability durability,
                     std::string_view screenSize) {
  PlayerSetup setup{.launch = {.dataDirectory = dataDirectory, .durability = durability}};
  setup.launch.SetScreenSize(screenSize);
  return setup;
}

}  // namespace

FullTown::FullTown(const std::string& dataDirectory, Durability durability, int chainCount,
                   std::string_view screenSize)
    : player(SetupFor(dataDirectory, durability, screenSize)) {
  player.Wait(secondsToStartCurrent);
  // The first chain is shorter than the others, and would blur a comparison of sizes.
  Find<DeleteBuildingHandler>().ProcessDeletionInitiation(Player::BlockAt(firstPowerStation));
  // Twice what the last rank asks for, so the points suffice whatever the bank held before. The
  // prompt that follows is closed before building starts.
  Find<HandleRankPointsAndRanks>().AddToRankPointsBank(2 *
                                                       GameDataMisc::Get().rankPointsReq.back());
  player.Wait(1);
  player.CloseRankPrompt();
  Build(chainCount);
  Wait(secondsToStartCurrent);
  RequireLive();
}

void FullTown::Build(int chainCount) {
  // A fixed seed, so that the odd moments are the same in every run and results can be compared.
  RandomSequence dice(1);
  for (const Site& site : SitesFromTheMiddle()) {
    // Tested before each site, so a count of zero builds nothing. If the last site takes the last
    // chain, the loop simply ends and the check below it passes.
    if (std::ssize(chains) == chainCount) return;
    if (!HasRoom(site)) continue;
    // Levels repeat after three chains and consumers after four, so the mix repeats after twelve.
    // The sixth chain, with five already standing, gets level 3 and a hotel.
    const int level = 1 + static_cast<int>(chains.size() % 3);
    const BuildingFamily consumer = consumerFamilies.at(chains.size() % consumerFamilies.size());
    for (const Step& step : chainPlan) {
      Place(*site.At(step.offset), TypeOf(step.family == None ? consumer : step.family, level));
      // These frames also visit the chains that are already complete. The one being built joins
      // them only after its last step.
      Wait(dice.Real(0.1F, 0.9F));
    }
    const GridCoordinate station = site.station->Coordinates();
    // The list counts from zero, so level 3 reads entry 2.
    Player::PowerStationAt(station).RestorePowerLevel(
        NetworkSettings::Get().highestPowerLevel.at(level - 1));
    Visit(chains.emplace_back(Chain{station, site.At(consumerOffset)->Coordinates()}));
  }
  Require(std::ssize(chains) == chainCount, "room on the map for every chain");
}

void FullTown::NextFrame() {
  VisitInTurn();
  player.NextFrame();
}

void FullTown::NextFrame(OffscreenHost& host) {
  VisitInTurn();
  player.NextFrame(host);
}

void FullTown::VisitInTurn() {
  // Divides by the full size, not by the number of chains, so a chain is visited equally often in
  // a small town. With 600 and 60 a turn comes every ten frames: frame 1,230 is turn 30 and visits
  // chain 3. With six chains, turns from 60 on visit nobody.
  const std::size_t framesEach = framesBetweenVisits / fullSize;
  const std::size_t turn = frame++ % framesBetweenVisits;
  if (turn % framesEach == 0 && turn / framesEach < chains.size()) Visit(chains[turn / framesEach]);
}

void FullTown::Wait(double seconds) {
  // Rounded to the nearest whole frame, since the division may land just below one.
  for (long left = std::lround(seconds / Runtime::frameSeconds); left > 0; --left) NextFrame();
}

void FullTown::Visit(const Chain& chain) {
  Player::ProductionAt(chain.consumer).CollectReward();
  auto& coal = Player::StockAt(chain.station);
  // Coal is added only below a quarter of capacity, so most of the time the stock runs down as it
  // would in play.
  if (coal.FilledShare() < 0.25F) coal.AddToCurrentStockProperty(coal.GetCurrentCapacity());
  // Walks from the consumer's end back towards the power station, and stops at the building that
  // has no predecessor.
  for (const BuildingData* building = Player::BlockAt(chain.consumer).NetworkBuilding();
       building != nullptr; building = building->Predecessor()) {
    auto& health = building->Object().Get<HealthBuilding>();
    health.Repair(Pay::Free, health.NeededUpkeep());
  }
}

void FullTown::Reload() {
  player.Relaunch();
  // Waits with the town's own frames, so visits go on from the turn where they stopped before the
  // relaunch.
  Wait(secondsToStartCurrent);
  RequireLive();
}

void FullTown::RequireLive() const {
  // Qualified because the enumerator of the same name is also in scope here. The count must match
  // exactly, so a powered station outside the chains fails it too.
  const auto stations = FindAll<gridwright::ConsumerStation>();
  Require(std::ranges::count_if(stations, &gridwright::ConsumerStation::IsPowered) ==
              std::ssize(chains),
          "every chain to be live");
}

void FullTown::Show(GridCoordinate cell) {
  const auto& movement = Find<CameraMovement>();
  Vec3 position = Player::BlockAt(cell).Object().Position() + CameraMovement::rigOffset;
  // Keeps the camera's height and moves it only across the map, within the limits that Clamped
  // sets.
  position.y = movement.Rig().Position().y;
  movement.Rig().SetPosition(movement.Clamped(position));
}

GridCoordinate FullTown::Thickest() const {
  // About what the screen shows.
  constexpr int reach = 5;
  // Counts stations and consumers within five cells, so a chain adds two at most. A cell 3 across
  // and 4 up is just near enough, at 25, while 4 and 4 gives 32 and is left out.
  const auto crowd = [this](const IndividualBlock* block) {
    const auto isNear = [block](GridCoordinate cell) {
      return DistanceSquared(cell, block->Coordinates()) <= reach * reach;
    };
    return std::ranges::count_if(chains, isNear, &Chain::station) +
           std::ranges::count_if(chains, isNear, &Chain::consumer);
  };
  // Among equally crowded blocks the first in the grid wins. The grid must not be empty.
  return std::ranges::max(Find<Grid>().Blocks(), {}, crowd)->Coordinates();
}

}  // namespace gridwright
