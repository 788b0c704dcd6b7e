/*
 * Maps each refusal to a fixed sentence for the player. The views point at string literals, so
 * they stay valid for the whole run and nobody has to free them.
 */
#include "construction/refusal.h"

namespace gridwright {

std::string_view RefusalText(Refusal refusal) {
  // Without a default, a compiler that checks switches over enums can warn when a new refusal
  // lacks a sentence; at run time it would give an empty view.
  switch (refusal) {
    case Refusal::None:
      break;
    case Refusal::NotBuildable:
      return "That cannot be built.";
    case Refusal::WrongGround:
      return "That building needs a different kind of ground.";
    case Refusal::Trees:
      return "Clear the trees first.";
    case Refusal::SiteTaken:
      return "Something already stands there.";
    case Refusal::NoConsumerBuilding:
      return "A consumer station goes on the plot of a consumer building.";
    // Also given for neighbours of the right family but another level, as FindPredecessor passes
    // over both alike.
    case Refusal::NothingToHangFrom:
      return "There is nothing of the same level to connect it to.";
    case Refusal::NoSubStation:
      return "A consumer station needs a substation next to it.";
    case Refusal::BesideWarehouse:
      return "A warehouse cannot stand next to another warehouse.";
    case Refusal::BesideStationOrConsumer:
      return "A consumer cannot stand next to a power station or another consumer.";
    case Refusal::AmongPowerStations:
      return "A power station needs one side free of other power stations.";
    case Refusal::NotEnoughMoney:
      return "There is not enough money for that.";
    case Refusal::NotEnoughKeys:
      return "There are not enough gems for that.";
    case Refusal::NotEnoughMaterial:
      return "The warehouse does not hold enough building material.";
    case Refusal::NoBuilding:
      return "That building is gone.";
    case Refusal::Busy:
      return "Work is still going on there. Try again when it is done.";
    // On placement, this comes up only when no neighbour outside an upgrading chain qualifies.
    case Refusal::ChainUpgrading:
      return "That line is being upgraded. Try again when it is done.";
    case Refusal::ChainChanged:
      return "The line has grown since its upgrade was priced.";
    case Refusal::NoRoom:
      return "The warehouse has no room for that much.";
    case Refusal::LargestCapacity:
      return "The warehouse is as large as its level allows.";
  }
  // Reached for None, which has nothing to report.
  return {};
}

}  // namespace gridwright
