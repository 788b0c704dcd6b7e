#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "network/health/health_building.h"
#include "network/looks/building_appearance.h"
#include "network/stock/stock_holder.h"
#include "playtest/player.h"
#include "scenes/network/network_settings.h"
#include "state/buildings/building_data.h"
#include "state/economy/banks.h"
#include "state/tuning/game_data_misc.h"
#include "support/town.h"

namespace gridwright {

// The starter town with its own chain repaired, and a second chain to the east of it that is put up
// without jobs or vans:
//
//   westConsumer   .         station   .         eastConsumer
//   westEnd        westPole  fork      eastPole  eastEnd
class NetworkTown : public testing::Test {
 protected:
  static constexpr GridCoordinate station{5, 0};
  static constexpr GridCoordinate fork{5, -1};
  static constexpr GridCoordinate eastPole{6, -1};
  static constexpr GridCoordinate eastEnd{7, -1};
  static constexpr GridCoordinate eastConsumer{7, 0};
  static constexpr GridCoordinate westPole{4, -1};
  static constexpr GridCoordinate westEnd{3, -1};
  static constexpr GridCoordinate westConsumer{3, 0};
  // Long enough for a new consumer station to try the current.
  static constexpr double settle = 1.5;

  NetworkTown() {
    RepairEverything();
    Place(BuildingType::PowerStationL1, station);
    Player::StockAt(station).AddToCurrentStockProperty(100);
    Place(BuildingType::SubStationL1, fork);
  }

  void Place(BuildingType type, GridCoordinate cell) {
    gridwright::Place({{type, cell}});
    player.NextFrame();
  }

  void AddBranch(GridCoordinate consumer, BuildingType type) {
    const bool isEast = consumer == eastConsumer;
    Place(BuildingType::PowerLineL1, isEast ? eastPole : westPole);
    Place(BuildingType::SubStationL1, isEast ? eastEnd : westEnd);
    Place(type, consumer);
    Place(BuildingType::ConsumerL1, consumer);
    player.Wait(settle);
  }

  // Two industries, at a power level that carries both.
  void AddBothBranches() {
    player.SetPowerLevel(station, 2);
    AddBranch(eastConsumer, BuildingType::ConsumerIndustryL1);
    AddBranch(westConsumer, BuildingType::ConsumerIndustryL1);
  }

  void WearOut(GridCoordinate cell) {
    Player::HealthAt(cell).SetHealth(1);
    player.WaitUntil([&] { return !Player::HealthAt(cell).IsHealthy(); }, "a breakdown",
                     WearSeconds() + 5);
  }

  // For one point of health.
  static double WearSeconds() {
    return NetworkSettings::Get().waitTimeToDecreaseHealthAutomatically;
  }

  static bool IsLive(GridCoordinate cell) { return Player::HealthAt(cell).IsCurrentFlowing(); }
  static int Coal() { return Player::StockAt(station).currentStock; }
  static LookState LookOf(GridCoordinate cell) {
    return Player::BlockAt(cell).Building()->Get<BuildingAppearance>().Shown();
  }

  Player player{StarterTown()};
  const GameDataMisc& tuning = GameDataMisc::Get();
  const int coalPerConsumer = tuning.Of(BuildingType::PowerStationL1).coalNeed;
};

}  // namespace gridwright
