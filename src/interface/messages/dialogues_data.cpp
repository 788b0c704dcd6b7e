/*
 * Reads the alert texts from alerts.json on the first call and keeps them in a static object,
 * which later calls return without reading again. The lookup uses at(), which throws on an absent
 * key, so a new field needs its entry in the file as well.
 */
#include "interface/messages/dialogues_data.h"

#include "platform/core/content_json.h"

namespace gridwright {

const DialoguesData& DialoguesData::Get() {
  static const DialoguesData texts = ReadContentJson("alerts.json", [](const nlohmann::json& file) {
    // Keys are the field names without "Text", except that the two power station keys say "No"
    // where the fields say "Not".
    const auto text = [&](const char* key) { return file.at(key).get<std::string>(); };
    return DialoguesData{
        .noWarehouseFoundNearByText = text("noWarehouseFoundNearBy"),
        .someConsumerOutOfPowerText = text("someConsumerOutOfPower"),
        .someConsumerToBeOutOfPowerText = text("someConsumerToBeOutOfPower"),
        .orangeAlertText = text("orangeAlert"),
        .redAlertText = text("redAlert"),
        .lowGameMoneyBalanceText = text("lowGameMoneyBalance"),
        .lowSpecialKeysBalanceText = text("lowSpecialKeysBalance"),
        .rankUpgradeText = text("rankUpgrade"),
        .rankDownGradeText = text("rankDownGrade"),
        .hospitalUnhealthyText = text("hospitalUnhealthy"),
        .anyBuildingUnhealthyText = text("anyBuildingUnhealthy"),
        .powerStationNotSufficientStockText = text("powerStationNoSufficientStock"),
        .powerStationNotSufficientPowerText = text("powerStationNoSufficientPower"),
        .townNotRebuiltText = text("townNotRebuilt"),
    };
  });
  return texts;
}

}  // namespace gridwright
