#pragma once

#include <set>

#include "construction/refusal.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "state/economy/pay.h"

namespace gridwright {

class IndividualWareHousePowerstationStatus;

struct UpgradeOrder {
  int chain = 0;
  Pay pay = Pay::Money;
  // The price that was shown, in the currency of `pay`. The upgrader charges it.
  int price = 0;
  // The warehouse that gives the material; none when a warehouse upgrades itself.
  IndividualWareHousePowerstationStatus* supplier = nullptr;
  int material = 0;
};

// Raises every building of a chain by one level. A warehouse is a chain of its own. One upgrader
// serves the whole scene: `Find<BuildingUpgrade>()`.
//
// A job with a van calls CheckUpgrade and ToggleIsBUsysStatus(chain, true) when the van leaves, and
// hands in its order when it is time to build. The upgrade has ended when
// `LiveProcessDataChecker::Get().IsUpgrading(chain)` no longer holds.
class BuildingUpgrade final : public Component {
 public:
  // Why no upgrade of the chain can be begun now. Changes nothing.
  static Refusal CheckUpgrade(int chain);

  // Reserves the chain for an upgrade, or gives it up again. Its blocks are busy meanwhile, and it
  // takes no new links.
  static void ToggleIsBUsysStatus(int chain, bool isBusy);

  // All or nothing: the price, the material and the new levels are saved within the call, and the
  // buildings then change one by one. A refusal changes nothing but ends the reservation.
  Refusal CallEnumeratorForUpgradingAllGameObjectsOfSequence(const UpgradeOrder& order);

  // Seconds between two buildings of one upgrade.
  float waitingTimeForUpgradation = 1;

 private:
  Routine RebuildOneByOne(int chain, Pay pay);

  std::set<int> chainsBeingRebuilt;
};

}  // namespace gridwright
