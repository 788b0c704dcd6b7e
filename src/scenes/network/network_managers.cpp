/*
 * Puts the managers that the network's buildings rely on onto the level's managers object, and
 * fills the table that says how a building, wire or lamp looks in each state. The settings are
 * loaded before any component is added.
 */
#include "scenes/network/network_managers.h"

#include "network/hazard/game_hazard_status_calculator.h"
#include "network/looks/central_material_reference.h"
#include "network/stock/warehouse_manager.h"
#include "scenes/kit/theme.h"
#include "scenes/level_scene.h"
#include "scenes/network/network_settings.h"

namespace gridwright {
namespace {

constexpr Colour pureRed{1, 0, 0};
constexpr Colour pureGreen{0, 1, 0};
constexpr Colour yellow = Colour::FromBytes(255, 235, 4);

// Fields left out of an entry keep their defaults. NoStock thus changes only the badge, while
// WornOut and NoPower change the colours and name no badge.
void FillLooks(CentralMaterialReference& looks) {
  const kit::Theme& theme = kit::GetTheme();
  looks.Of(LookState::Unhealthy) = {.tint = {0.75F, 0.75F, 0.75F},
                                    .desaturation = 0.9F,
                                    .badge = "hammer",
                                    .badgeColour = theme.danger};
  looks.Of(LookState::Overloaded) = {
      .tint = {0.42F, 0.3F, 0.3F}, .badge = "bolt", .badgeColour = theme.danger};
  looks.Of(LookState::NoStock) = {.badge = "empty", .badgeColour = theme.main};
  looks.Of(LookState::ToMaintain) = {.tint = {1, 0.94F, 0.84F},
                                     .desaturation = 0.2F,
                                     .badge = "wrench",
                                     .badgeColour = theme.main};
  looks.Of(LookState::WornOut) = {.tint = {0.92F, 0.82F, 0.7F}, .desaturation = 0.5F};
  looks.Of(LookState::NoPower) = {.tint = {0.78F, 0.8F, 0.88F}, .desaturation = 0.35F};

  // A live wire is given two colours, a stopped one just red. The lamps use the same pure green
  // and red, independent of the theme.
  looks.liveWire = {yellow, pureGreen};
  looks.stoppedWire = pureRed;
  looks.freeLamp = pureGreen;
  looks.busyLamp = pureRed;
}

}  // namespace

// The result of Get is dropped on purpose: its first call reads and checks the file, and later
// calls return that same object.
void AddNetworkManagers(SceneObject& level) {
  // A broken file should stop the launch, not the first building.
  NetworkSettings::Get();

  SceneObject& managers = Managers(level);
  managers.Add<WareHouseManager>();
  managers.Add<GameHazardStatusCalculator>();
  FillLooks(managers.Add<CentralMaterialReference>());
}

}  // namespace gridwright
