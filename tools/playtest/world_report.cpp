/*
 * Gathers the balances, the tutorial step and the state of the buildings into a single JSON object
 * and returns it as text. Buildings are filled in first, in two passes that must keep their order:
 * the second copies entries that the first has written.
 */
#include "playtest/world_report.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "network/consumers/consumer_station.h"
#include "network/health/health_building.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "state/buildings/building_data.h"
#include "state/economy/banks.h"

namespace gridwright {

std::string WorldAsJson(double secondsPlayed) {
  using Json = nlohmann::ordered_json;
  // Starts as an object so that a town without buildings gives {} and not null. Entries are keyed
  // by object name, so names have to differ: a second building of the same name would replace the
  // first.
  Json buildings = Json::object();
  for (const BuildingData* building : FindAll<BuildingData>()) {
    const auto& health = building->Object().Get<HealthBuilding>();
    buildings[building->Object().Name()] = {{"type", static_cast<int>(building->typeOfBuilding)},
                                            {"chain", building->sequenceOfBuilding},
                                            {"health", health.GetHealth()},
                                            {"current", health.IsCurrentFlowing()}};
  }
  for (const ConsumerBuildingData* consumer : FindAll<ConsumerBuildingData>()) {
    // A consumer building has no chain or health of its own: it reports those of its station.
    const ConsumerStation* const station = consumer->consumerStation.Get();
    // Copies the station's whole entry, after which only the type is replaced. A station with
    // chain 3 and health 80 gives its consumer the same two values; a consumer without a station
    // gets chain -1 and health 0.
    Json entry = station != nullptr
                     ? buildings[station->Object().Name()]
                     : Json{{"type", 0}, {"chain", -1}, {"health", 0}, {"current", false}};
    entry["type"] = static_cast<int>(consumer->typeOfThisConsumer);
    buildings[consumer->Object().Name()] = entry;
  }
  return Json{{"money", GameMoneyBank::Get().balance},
              {"keys", SpecialTokenBank::Get().balance},
              {"coal", CoalStockBank::Get().balance},
              {"material", BuildingMaterialStockBank::Get().balance},
              {"rankPoints", RankPointsBank::Get().balance},
              {"rank", static_cast<int>(RankPointsBank::Get().currentRank)},
              {"tutorialStep", Preferences::Get().GetInt("tut_prog")},
              {"seconds", std::lround(secondsPlayed)},
              {"buildings", buildings}}
      .dump();
}

}  // namespace gridwright
