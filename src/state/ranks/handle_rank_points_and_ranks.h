#pragma once

#include "platform/routines/event.h"
#include "platform/scene/scene.h"
#include "state/economy/resource.h"
#include "state/ranks/ranks.h"

namespace gridwright {

// Turns income into rank points and rank points into a rank. Both are kept in RankPointsBank.
class HandleRankPointsAndRanks final : public Component {
 public:
  // Awards the points for an income. Workers and rank points earn none.
  void InitiateCalculationRankPointsToAdd(Resource income, int amountChanged);
  void AddToRankPointsBank(int pointsAdd);
  // Takes nothing while the first-run tutorial runs.
  void SubToRankPointsBank(int pointsSub);

  // Works the rank out from the points. The reload calls it once.
  void HandleRanksAccToRankPoints();

  // The highest rank ever held, which opens the play area. A preference keeps it.
  static Ranks HighestRankReached();

  // The scene's first evaluation only finds out what the rank is: it raises OnRankRestored, whether
  // or not the rank differs, and neither of the next two.
  Event<> OnRankRestored;
  Event<> OnRankUpgraded;
  Event<> OnRankDowngraded;
  Event<> OnHighestRankChanged;
  Event<> OnRankPointChanged;

 private:
  void HandleHighestRankAndStore(Ranks rank) const;

  bool firstStartHandled = false;
};

}  // namespace gridwright
