#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "network/health/health_building.h"
#include "network/power/power_station_working.h"
#include "network/stock/stock_holder.h"
#include "platform/controls/widgets/slider.h"
#include "platform/scene/scene.h"
#include "playtest/career/town_plan.h"
#include "state/buildings/building_data.h"
#include "state/chains/gameobject_sequence_data.h"
#include "support/refereed_town.h"
#include "support/town.h"

namespace gridwright {
namespace {

using Names = std::set<std::string>;

// Long enough for every consumer station to try the current after a launch.
constexpr double settle = 2;

HealthBuilding& Named(const std::string& name) {
  for (HealthBuilding* health : FindAll<HealthBuilding>()) {
    if (health->Object().Name() == name) return *health;
  }
  throw PlayError("no building " + name);
}

// Where generation or coal falls short, the consumers' luck at the launch decides.
bool IsSupplied(const PowerStationWorking& powerhouse) {
  const int coal = powerhouse.Object().Get<IndividualWareHousePowerstationStatus>().currentStock;
  return !powerhouse.IsOverloaded() && coal >= powerhouse.GetPowerStationCoalNeedEveryInterval();
}

struct Current {
  Names live;
  // Chains by their power station.
  Names unsupplied;
};

Current ConsumerStations() {
  Current current;
  for (const HealthBuilding* health : FindAll<HealthBuilding>()) {
    const PowerStationWorking* const powerhouse = health->MyParentPowerhouse();
    if (powerhouse == nullptr) continue;
    if (!IsSupplied(*powerhouse)) current.unsupplied.insert(powerhouse->Object().Name());
    if (health->Data().Family() == BuildingFamily::ConsumerStation && health->IsCurrentFlowing()) {
      current.live.insert(health->Object().Name());
    }
  }
  return current;
}

Names LiveAndSupplied(const Current& current, const Names& unsupplied) {
  Names live = current.live;
  std::erase_if(live, [&](const std::string& name) {
    const PowerStationWorking* const powerhouse = Named(name).MyParentPowerhouse();
    return powerhouse == nullptr || unsupplied.contains(powerhouse->Object().Name());
  });
  return live;
}

Names HangingFrom(const BuildingData& broken) {
  Names hanging;
  std::vector<const BuildingData*> toVisit{&broken};
  while (!toVisit.empty()) {
    const BuildingData* const at = toVisit.back();
    toVisit.pop_back();
    hanging.insert(at->Object().Name());
    for (const BuildingData* next : at->Successors()) toVisit.push_back(next);
  }
  return hanging;
}

// Every so many of them, the first and last included.
std::vector<std::string> Spread(const std::vector<std::string>& names, std::size_t count) {
  std::vector<std::string> chosen;
  for (std::size_t index = 0; index < names.size(); index += names.size() / count + 1) {
    chosen.push_back(names[index]);
  }
  if (!names.empty() && chosen.back() != names.back()) chosen.push_back(names.back());
  return chosen;
}

// Healthy buildings that wear out, from all over the town. Most of all those placed after a
// consumer station of their chain, which the station's own start at a launch takes in.
std::vector<std::string> ToBreak() {
  std::vector<std::string> late;
  std::vector<std::string> others;
  for (const HealthBuilding* health : FindAll<HealthBuilding>()) {
    const BuildingData& building = health->Data();
    const BuildingFamily family = building.Family();
    if (family == BuildingFamily::WareHouse || family == BuildingFamily::ConsumerStation ||
        !health->IsHealthy()) {
      continue;
    }
    const Chain& chain = MembersOf(building.sequenceOfBuilding);
    const auto own = std::ranges::find(chain, &building, &Handle<BuildingData>::Get);
    const bool isLate = std::any_of(chain.begin(), own, [](const Handle<BuildingData>& member) {
      return member->Family() == BuildingFamily::ConsumerStation;
    });
    (isLate ? late : others).push_back(health->Object().Name());
  }
  std::ranges::sort(late);
  std::ranges::sort(others);
  std::vector<std::string> chosen = Spread(late, 8);
  std::ranges::copy(Spread(others, 4), std::back_inserter(chosen));
  return chosen;
}

// Gives every power station as much current and coal as it can, so that most chains can be lit.
void Supply() {
  for (PowerStationWorking* powerhouse : FindAll<PowerStationWorking>()) {
    powerhouse->powerStationSlider->SetValue(powerhouse->powerStationSlider->Maximum());
    auto& stock = powerhouse->Object().Get<IndividualWareHousePowerstationStatus>();
    stock.AddToCurrentStockProperty(stock.GetCurrentCapacity());
  }
}

// The town of a sensible player, with its lines of consumers, each fed by a substation that also
// carries the line on, and without the upgrades.
FileContents PlannedTown() {
  FakeDisk disk;
  Player player({.launch = disk.Launch()});
  RepairEverything();
  for (const Wish& wish : TownPlan()) {
    if (!wish.IsUpgrade()) TryToPlace({wish.type, wish.cell});
    player.NextFrame();
  }
  Supply();
  player.Wait(settle);
  player.Quit();
  return disk.files.contents;
}

// What the monkey makes of a town: forks in odd places, and breakdowns of its own.
FileContents MonkeysTown(std::uint64_t seed) {
  RefereedTown town;
  town.MonkeyOf(seed).Play(400);
  Supply();
  town.player.Wait(settle);
  town.player.Quit();
  return town.disk.files.contents;
}

TEST(GrownTown, ABuildingBrokenInTheSavedFilesDarkensOnlyWhatHangsFromItAfterARelaunch) {
  int brokenWithConsumersAround = 0;
  const std::pair<const char*, FileContents> towns[] = {
      {"planned", PlannedTown()}, {"monkey 11", MonkeysTown(11)}, {"monkey 13", MonkeysTown(13)}};
  for (const auto& [which, grown] : towns) {
    SCOPED_TRACE(which);
    Current before;
    std::vector<std::string> toBreak;
    {
      RefereedTown town(grown);
      town.player.Wait(settle);
      before = ConsumerStations();
      toBreak = ToBreak();
    }

    for (const std::string& name : toBreak) {
      RefereedTown town(grown);
      Named(name).SetHealth(0);
      const Names hanging = HangingFrom(Named(name).Data());
      town.player.NextFrame();
      town.player.Relaunch();
      town.player.Wait(settle);

      const Current after = ConsumerStations();
      Names unsupplied = before.unsupplied;
      unsupplied.insert(after.unsupplied.begin(), after.unsupplied.end());
      Names expected = LiveAndSupplied(before, unsupplied);
      const std::size_t liveBefore = expected.size();
      for (const std::string& station : hanging) expected.erase(station);
      EXPECT_EQ(LiveAndSupplied(after, unsupplied), expected) << name << " broken";
      if (!expected.empty() && expected.size() < liveBefore) ++brokenWithConsumersAround;
    }
  }
  // Many of the breaks must have left live stations beside dark ones.
  EXPECT_GT(brokenWithConsumersAround, 6);
}

}  // namespace
}  // namespace gridwright
