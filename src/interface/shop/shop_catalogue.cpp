/*
 * Reads the packs and the ad unit from JSON on the first call of Get and serves the same object
 * from then on. Both lists go through ReadPacks, which checks the numbers and builds the texts
 * that the store product carries.
 */
#include "interface/shop/shop_catalogue.h"

#include <fmt/core.h>

#include <limits>

#include "platform/core/content_json.h"
#include "state/text/money_converter.h"

namespace gridwright {
namespace {

constexpr std::string_view file = "shop.json";

std::vector<ConsumableItem> ReadPacks(const nlohmann::json& list, std::string_view currency) {
  std::vector<ConsumableItem> packs;
  for (const auto& entry : list) {
    const auto id = entry.at("id").get<std::string>();
    // Read as 64 bits, so that a reward of 3000000000 reaches the range check intact instead of
    // being narrowed to an int first.
    const auto reward = entry.at("reward").get<std::int64_t>();
    const auto price = entry.at("price").get<float>();
    if (id.empty()) RejectContent(file, "a pack has no identifier");
    // A price of 0 passes, a reward of 0 does not. The cast to int below relies on the upper
    // bound.
    if (reward <= 0 || reward > std::numeric_limits<int>::max() || price < 0) {
      RejectContent(file, id + ": the reward or the price is out of range");
    }
    const Product product{
        .id = id,
        .title = entry.at("name").get<std::string>(),
        .description = fmt::format("{} {}", MoneyConverter::FormatCurrency(reward), currency),
        .price = fmt::format("${:.2f}", price)};
    packs.push_back({product, static_cast<int>(reward)});
  }
  return packs;
}

}  // namespace

const ShopCatalogue& ShopCatalogue::Get() {
  static const ShopCatalogue catalogue = ReadContentJson(file, [](const nlohmann::json& shop) {
    return ShopCatalogue{ReadPacks(shop.at("gameMoney"), "Game Money"),
                         ReadPacks(shop.at("gems"), "Gems"), shop.at("adUnit").get<std::string>()};
  });
  return catalogue;
}

}  // namespace gridwright
