/*
 * Times single frames of a town made of several power chains, with its saves flushed to disk.
 * BuildTown tries both sides of the blocks in the grid, and takes the check for room and the
 * placing from one plan. TownFrame then relaunches or draws if its variant asks for that, requires
 * the chains to be running, and times each frame itself, because a mean would hide the rare slow
 * frames that its counters report.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include "construction/placement/objects_instantiator.h"
#include "network/health/health_building.h"
#include "network/production/consumer_processes_handler.h"
#include "network/stock/stock_holder.h"
#include "platform/host/offscreen_host.h"
#include "playtest/player.h"
#include "state/blocks/block_pre_processor.h"
#include "state/blocks/grid.h"
#include "state/blocks/individual_block.h"

namespace gridwright {
namespace {

constexpr int framesPerSecond = 60;
// Two minutes of play: 7,200 frames, or twelve of the ten-second rounds in which TownFrame
// collects rewards.
constexpr int frames = 120 * framesPerSecond;
constexpr int coalForTheWholeRun = 400;

struct Step {
  GridCoordinate offset;
  BuildingType type;
};

// A chain of six and its consumer, seen from the power station, along a strip on its south side.
constexpr std::array<Step, 7> chainPlan{{{{0, 0}, BuildingType::PowerStationL1},
                                         {{0, -1}, BuildingType::SubStationL1},
                                         {{1, -1}, BuildingType::PowerLineL1},
                                         {{2, -1}, BuildingType::PowerLineL1},
                                         {{3, -1}, BuildingType::SubStationL1},
                                         {{3, 0}, BuildingType::ConsumerIndustryL1},
                                         {{3, 0}, BuildingType::ConsumerL1}}};

// `side` is 1 for the plan as it stands and -1 for a strip on the north side.
IndividualBlock* SiteOf(const IndividualBlock& station, const Step& step, int side) {
  // Only y is mirrored: {3, -1} becomes {3, 1} on the north side, while {3, 0} stays where it is.
  // The result can be null, so check it unless HasRoomForChain has passed for the same station and
  // side.
  return station.Neighbour({step.offset.x, step.offset.y * side});
}

bool HasRoomForChain(const IndividualBlock& station, int side) {
  return std::ranges::all_of(chainPlan, [&](const Step& step) {
    const IndividualBlock* const site = SiteOf(station, step, side);
    if (site == nullptr || site->Building() != nullptr) return false;
    const Block& ground = site->thisBlockData;
    // Steps in the station's own row need building ground, the others ground for the electric
    // network. A consumer may not touch another consumer or a power station. The station of its
    // own chain is three cells away, so it never gets in the way.
    return (step.offset.y == 0 ? ground.isBuildingBlock : ground.isElecBlock) &&
           (!IsConsumerBuilding(step.type) ||
            std::ranges::none_of(site->EdgeNeighbours(), [](const IndividualBlock* next) {
              return next->thisBlockData.isConsumer || next->thisBlockData.hasPowerStation;
            }));
  });
}

void BuildTown(Player& player, int chains) {
  for (HealthBuilding* building : FindAll<HealthBuilding>()) building->Repair(Pay::Free);
  for (IndividualBlock* station : Find<Grid>().Blocks()) {
    for (const int side : {1, -1}) {
      // Once enough chains stand, the count is zero and the rest of the grid is passed over. Room
      // is checked just before building, since earlier chains may have taken some of the cells.
      if (chains == 0 || !HasRoomForChain(*station, side)) continue;
      for (const Step& step : chainPlan) {
        IndividualBlock& site = *SiteOf(*station, step, side);
        if (site.thisBlockData.isTrees) site.Object().Get<BlockPreProcessor>().ClearTheTrees();
        Require(bool(Find<ObjectsInstantiator>().InstantiateObject({&site, step.type, Pay::Free})),
                "room on " + BlockName(site.Coordinates()));
      }
      // Nothing in the timed loop adds coal, so each station gets its whole supply here.
      Player::StockAt(station->Coordinates()).AddToCurrentStockProperty(coalForTheWholeRun);
      player.Wait(0.1);
      --chains;
    }
  }
  Require(chains == 0, "room on the map for every chain");
}

enum class Town { JustBuilt, Reloaded, Drawn };

// A frame of the town, its saves on a real disk included, while every reward is collected.
// After a reload most buildings wear in the same frame.
void TownFrame(benchmark::State& state, Town town) {
  using Clock = std::chrono::steady_clock;
  PlayerSetup setup = StarterTown();
  setup.launch.durability = Durability::SurvivesPowerCut;
  Player player(setup);
  BuildTown(player, static_cast<int>(state.range(0)));
  if (town == Town::Reloaded) player.Relaunch();
  player.Wait(3);

  // Gathered after any relaunch, so that the pointers belong to the town that is timed.
  const auto consumers = FindAll<ConsumerProcessesHandler>();
  const auto working = std::ranges::count_if(consumers, &ConsumerProcessesHandler::IsCycleRunning);
  // More may be running than were built here, since the starter town can have consumers of its
  // own.
  Require(working >= state.range(0), "every chain to be live");

  std::optional<OffscreenHost> host;
  // The first picture is drawn before the loop, which keeps its one-time work out of the samples.
  if (town == Town::Drawn) host.emplace().Draw();

  std::vector<double> seconds;
  for ([[maybe_unused]] auto iteration : state) {
    const Clock::time_point start = Clock::now();
    // Each consumer is visited once in ten seconds.
    const std::size_t turn = seconds.size() % (10 * framesPerSecond);
    // One consumer has its turn every fifth frame: frame 610 gives turn 10 and so consumer 2. A
    // turn beyond the last consumer collects nothing.
    if (turn % 5 == 0 && turn / 5 < consumers.size()) consumers[turn / 5]->CollectReward();
    player.NextFrame();
    if (host) host->Draw();
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::ranges::sort(seconds);
  state.counters["median_s"] = seconds[seconds.size() / 2];
  // Of 7,200 sorted samples this takes index 7,192, which leaves seven slower ones above it. Of
  // the 300 in the drawn variant it takes index 299, the same sample as the worst.
  state.counters["p99.9_s"] = seconds[seconds.size() * 999 / 1000];
  state.counters["worst_s"] = seconds.back();
}

BENCHMARK_CAPTURE(TownFrame, JustBuilt, Town::JustBuilt)
    ->Arg(6)
    ->Arg(60)
    ->Iterations(frames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TownFrame, Reloaded, Town::Reloaded)
    ->Arg(6)
    ->Arg(60)
    ->Iterations(frames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(TownFrame, Drawn, Town::Drawn)
    ->Arg(60)
    ->Iterations(5 * framesPerSecond)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gridwright
