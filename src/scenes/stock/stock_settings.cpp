/*
 * Loads the stock amounts and shop terms from stock.json on the first call of Get and keeps that
 * one result for every later call. Read puts each number through Checked, so a zero, a negative or
 * one above a million goes to RejectContent together with its key.
 */
#include "scenes/stock/stock_settings.h"

#include <string>

#include "platform/core/content_json.h"

namespace gridwright {
namespace {

constexpr std::string_view file = "stock.json";
constexpr int largestValue = 1'000'000;

int Checked(int value, const std::string& key) {
  if (value < 1 || value > largestValue) {
    RejectContent(file, key + " must be from 1 to " + std::to_string(largestValue));
  }
  return value;
}

StockSettings Read(const nlohmann::json& json) {
  const auto number = [&json](const std::string& key) { return Checked(json.at(key), key); };
  const StockSettings settings{
      .material = {number("stockIncrementPerClick"), number("maxStockAdditionLimit")},
      .coal = {number("stockIncrementPerClickPowerHouse"),
               number("maxStockAdditionLimitPowerHouse")},
      .capacity = {number("capacityIncrementPerClick"), number("maxCapacityAdditionLimit")},
      .shop = {.order = {number("amountToAddOrSubStockBuy"), number("largestOrder")},
               .moneyPerUnit = json.at("moneyPerUnit"),
               .keysPerTenUnits = number("keysPerTenUnits"),
               .waitSeconds = number("waitTimeForUpgradingAndBuying")}};
  // This key holds several prices, which the number helper cannot read as a single value, so they
  // are checked after the array is converted. A bad price is reported under the shared key,
  // without its position.
  for (const int price : settings.shop.moneyPerUnit) Checked(price, "moneyPerUnit");
  return settings;
}

}  // namespace

const StockSettings& StockSettings::Get() {
  static const StockSettings settings = ReadContentJson(file, Read);
  return settings;
}

}  // namespace gridwright
