#pragma once

#include <cstdint>
#include <string_view>

namespace gridwright {

// Why a build, a removal, an upgrade or a purchase cannot be done. Whatever is refused changes
// nothing.
enum class Refusal : std::uint8_t {
  None,
  NotBuildable,
  WrongGround,
  Trees,
  SiteTaken,
  NoConsumerBuilding,
  NothingToHangFrom,
  NoSubStation,
  BesideWarehouse,
  BesideStationOrConsumer,
  AmongPowerStations,
  NotEnoughMoney,
  NotEnoughKeys,
  NotEnoughMaterial,
  NoBuilding,
  Busy,
  ChainUpgrading,
  ChainChanged,
  NoRoom,
  LargestCapacity,
};

// A sentence for the message line; empty for Refusal::None.
std::string_view RefusalText(Refusal refusal);

}  // namespace gridwright
