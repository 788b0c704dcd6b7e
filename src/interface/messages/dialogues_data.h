/*
 * Groups the wording of the game's alerts as plain strings behind one static accessor, so that
 * callers share a single read-only copy.
 */
#pragma once

#include <string>

namespace gridwright {

// The alert texts of content/alerts.json.
struct DialoguesData {
  // The reference is to a static object, so callers may hold on to it.
  static const DialoguesData& Get();

  std::string noWarehouseFoundNearByText;
  std::string someConsumerOutOfPowerText;
  std::string someConsumerToBeOutOfPowerText;
  std::string orangeAlertText;
  std::string redAlertText;
  std::string lowGameMoneyBalanceText;
  std::string lowSpecialKeysBalanceText;
  std::string rankUpgradeText;
  std::string rankDownGradeText;
  std::string hospitalUnhealthyText;
  std::string anyBuildingUnhealthyText;
  std::string powerStationNotSufficientStockText;
  std::string powerStationNotSufficientPowerText;
  std::string townNotRebuiltText;
};

}  // namespace gridwright
