#include "playtest/world_report.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "state/buildings/building_data.h"
#include "state/economy/banks.h"

namespace gridwright {

std::string WorldAsJson(double secondsPlayed) {
  using Json = nlohmann::ordered_json;
  Json buildings = Json::object();
  for (const BuildingData* building : FindAll<BuildingData>()) {
    buildings[building->Object().Name()] = {{"type", static_cast<int>(building->typeOfBuilding)},
                                            {"chain", building->sequenceOfBuilding}};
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
