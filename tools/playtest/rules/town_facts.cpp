/*
 * Writes the state of a town down as text facts, each under a topic and a name, so that two
 * moments can be compared without knowing the objects behind them. DescribeTown gathers buildings,
 * consumers, ground, running countdowns, balances, rank and preferences from the live scene.
 * Differences then sets two such descriptions side by side and returns a readable line for each
 * disagreement.
 */
#include "playtest/rules/town_facts.h"

#include <fmt/format.h>

#include "construction/placement/placement_rules.h"
#include "interface/jobs/job_runner.h"
#include "network/consumers/consumer_building_data.h"
#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "network/stock/stock_holder.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "state/blocks/grid.h"
#include "state/blocks/individual_block.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/economy/banks.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

// Agrees with any value, and with none.
constexpr std::string_view undecided = "?";

// Facts are keyed by the object's name, so a building has to come back under the same name to be
// compared with itself. One that comes back under another name shows up as one lost and one
// gained.
void DescribeBuilding(TownFacts& town, const BuildingData& building, int place) {
  const SceneObject& object = building.Object();
  const std::string& name = object.Name();
  town[{Topic::Building, name}] = "stands";
  // During an upgrade the record is ahead of the building: the new level has been paid for.
  town[{Topic::Level, name}] = NameOf(building.GetBlock().thisBlockData.buildingType);
  town[{Topic::Chain, name}] =
      fmt::format("chain {} place {} branch {}", building.sequenceOfBuilding, place,
                  building.subSequenceOfBuilding);
  // The first building of a chain may have no predecessor and then gets no link fact; a link that
  // appears or goes is still found, as a change from or to nothing.
  if (const BuildingData* before = building.Predecessor()) {
    town[{Topic::Link, name}] = "hangs from " + before->Object().Name();
  }
  town[{Topic::Health, name}] = fmt::format("health {}", object.Get<HealthBuilding>().GetHealth());
  if (const auto* holder = object.Try<IndividualWareHousePowerstationStatus>()) {
    const auto* station = object.Try<PowerStationWorking>();
    town[{Topic::Stock, name}] =
        fmt::format("stock {} of {} power level {}", holder->currentStock, holder->totalCapacity,
                    station != nullptr ? station->PowerStatitionSliderValue() : 0);
  }
}

void DescribeGround(TownFacts& town) {
  for (const IndividualBlock* block : Find<Grid>().Blocks()) {
    const Block& now = block->thisBlockData;
    // Only departures from the authored map are written, which keeps untouched blocks out of the
    // description.
    const Block authored = WorldMap::Get().AuthoredBlock(now.coordinates);
    const std::string& name = block->Object().Name();
    if (now.isTrees != authored.isTrees) town[{Topic::Clearing, name}] = "cleared";
    if (now.isRoad != authored.isRoad) town[{Topic::Road, name}] = "road";
  }
}

void DescribeCountdowns(TownFacts& town) {
  for (const JobRunner* runner : FindAll<JobRunner>()) {
    const Job* const job = runner->CurrentJob();
    // A job without an active timer is left out; only a countdown under way is a fact here.
    if (job == nullptr || !job->block->thisBlockData.isTimerActive) continue;
    // A build that would be refused at its end may as well be dropped by a launch.
    const bool isDoomed =
        job->kind == JobKind::Build && CheckSite(*job->block, job->type).refusal != Refusal::None;
    // The refusal is judged at the moment of describing. The undecided value keeps such a
    // countdown from counting as a difference, whether the other description has it or not.
    town[{Topic::Countdown, job->block->Object().Name()}] =
        isDoomed ? std::string(undecided)
                 : fmt::format("{} for {} in {} s", NameOf(job->type), job->moneyPrice,
                               job->block->thisBlockData.instWaitTimer);
  }
}

}  // namespace

TownFacts DescribeTown() {
  TownFacts town;
  for (const auto& [chain, members] : Find<GameobjectSequenceData>().dictOfGameobject) {
    int place = 0;
    // The place is the position within the chain, counted from 0, so a chain that comes back in
    // another order differs in its facts.
    for (const auto& member : members) DescribeBuilding(town, *member, place++);
  }
  for (const ConsumerBuildingData* consumer : FindAll<ConsumerBuildingData>()) {
    // Named after the block and not the consumer's own object, so the fact is tied to the place
    // where the consumer stands.
    const std::string& name = BlockOf(consumer->Object())->Object().Name();
    town[{Topic::Consumer, name}] = "a consumer";
    town[{Topic::ConsumerType, name}] = NameOf(consumer->typeOfThisConsumer);
  }
  DescribeGround(town);
  DescribeCountdowns(town);
  // Indexed by the value of Resource, so the names must follow that enum's order.
  constexpr const char* banks[resourceCount] = {"money",   "keys",     "coal",
                                                "workers", "material", "rank points"};
  for (int bank = 0; bank < resourceCount; ++bank) {
    town[{Topic::Balance, banks[bank]}] =
        std::to_string(BankOf(static_cast<Resource>(bank)).balance);
  }
  town[{Topic::Rank, "rank"}] = NameOf(RankPointsBank::Get().currentRank);
  for (const char* key : {"hRank", "tut_prog", "mid_tut_prog"}) {
    town[{Topic::Preference, key}] = std::to_string(Preferences::Get().GetInt(key));
  }
  town[{Topic::Preference, "username"}] = Preferences::Get().GetString("username");
  return town;
}

std::vector<std::string> Differences(const TownFacts& before, const TownFacts& after) {
  // Joins the subjects of both descriptions, so that a fact found in only one is looked at too.
  // insert leaves keys that are already there alone, and the values in this map are not used.
  TownFacts subjects = before;
  subjects.insert(after.begin(), after.end());
  std::vector<std::string> lines;
  for (const auto& [subject, ignored] : subjects) {
    const auto valueIn = [&](const TownFacts& town) {
      // A missing fact reads as "nothing": a building that stood before and is gone gives a line
      // saying it was "stands" and is "nothing".
      return town.contains(subject) ? town.at(subject) : "nothing";
    };
    const std::string was = valueIn(before);
    const std::string is = valueIn(after);
    // A balance of 500 that comes back as 480 gives: money was "500" and is "480". An undecided
    // value on either side is passed over.
    if (was == is || was == undecided || is == undecided) continue;
    lines.push_back(fmt::format("{} was \"{}\" and is \"{}\"", subject.second, was, is));
  }
  return lines;
}

}  // namespace gridwright
