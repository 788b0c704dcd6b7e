/*
 * Lays out the starting town once per installation, going by a preference that Start reads. A
 * value of 0 wipes the saved state before the layout begins, and 1 means that the layout is done.
 * QuickStarter waits for the reload to finish, passes the table through Place in order, and then
 * writes the preference.
 */
#include "flow/first_layout/default_building_initiator.h"

#include <array>

#include "construction/placement/objects_instantiator.h"
#include "flow/tutorial/lesson_cells.h"
#include "network/health/health_building.h"
#include "network/stock/stock_holder.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "state/blocks/block_pre_processor.h"
#include "state/blocks/grid.h"
#include "state/chains/gameobject_sequence_data.h"
#include "state/saves/game_firsts_init_checker.h"
#include "state/saves/wipe.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

struct DefaultBuilding {
  GridCoordinate cell;
  BuildingType type;
  // Set for the warehouse and the power station, which head their chains; the other entries hand
  // an empty value to the placement.
  std::optional<int> chain = std::nullopt;
  bool isBroken = false;
  // Written to a building that has a stock holder: the warehouse begins with 0, the power station
  // with 50.
  int stock = 0;
};

// The tutorial's script is written for these cells.
constexpr auto defaultBuildings = std::to_array<DefaultBuilding>({
    {.cell = lesson_cells::warehouse,
     .type = BuildingType::WareHouseL1,
     .chain = GameobjectSequenceData::firstWarehouseChain},
    {.cell = lesson_cells::powerStation,
     .type = BuildingType::PowerStationL1,
     .chain = GameobjectSequenceData::firstSupplyChain,
     .isBroken = true,
     .stock = 50},
    {.cell = lesson_cells::subStation1, .type = BuildingType::SubStationL1, .isBroken = true},
    {.cell = lesson_cells::powerLine, .type = BuildingType::PowerLineL1, .isBroken = true},
    {.cell = lesson_cells::industry, .type = BuildingType::ConsumerIndustryL1},
    {.cell = lesson_cells::subStation2, .type = BuildingType::SubStationL1, .isBroken = true},
    {.cell = lesson_cells::industry, .type = BuildingType::ConsumerL1},
});

void Place(const DefaultBuilding& entry) {
  IndividualBlock& block = *Find<Grid>().BlockAt(entry.cell);
  if (block.thisBlockData.isTrees) block.Object().Get<BlockPreProcessor>().ClearTreesFast();

  const Placement placed =
      Find<ObjectsInstantiator>().InstantiateObject({&block, entry.type, Pay::Free, entry.chain});
  // A building without room is logged and skipped, and the loop in QuickStarter goes on with the
  // next.
  if (!placed) {
    LogError("The map has no room for {}", BuildingName(entry.type, entry.cell));
    return;
  }
  // Health 0 is what makes a building broken, so isBroken belongs on types that carry a
  // HealthBuilding.
  if (entry.isBroken) placed.building->Get<HealthBuilding>().SetHealth(0);
  if (auto* const holder = placed.building->Try<IndividualWareHousePowerstationStatus>()) {
    holder->currentStock = entry.stock;
    holder->UpdateWarehouseDataAndCalltoSaveInDict();
  }
}

}  // namespace

void DefaultBuildingInitiator::Start() {
  const int buildDone = Preferences::Get().GetInt(buildDoneKey);
  buildingsAdded = buildDone == 1;
  // The wipe comes before QuickStarter is started, so it cannot take away anything that the layout
  // saves.
  if (buildDone == 0) WipeForFirstLaunch();
  if (!buildingsAdded) Run(QuickStarter());
}

Routine DefaultBuildingInitiator::QuickStarter() {
  co_await Until([] { return LiveProcessDataChecker::Get().isReloadProcessComplete; });
  // No wait from here on: the whole layout and its preference are saved together, or not at all.
  for (const DefaultBuilding& entry : defaultBuildings) Place(entry);
  // Set after the loop: if the game closes during the wait above, the next launch still places the
  // buildings.
  Preferences::Get().SetInt(buildDoneKey, 1);
  buildingsAdded = true;
}

}  // namespace gridwright
