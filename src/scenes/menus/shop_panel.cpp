/*
 * Builds the shop window: one department for Game Money and one for Gems, each with a tab, a
 * balance and a list of packs, and below them a button that offers free Gems for an advertisement.
 * The packs come from ShopCatalogue, and one Shelf per department tells ShopMenuHandler which
 * views belong together. Tabs and buy buttons call that handler, while the advertisement button
 * calls AdsController. Both are created before the buttons, which capture them by reference.
 */
#include <fmt/core.h>

#include "interface/shop/ads_controller.h"
#include "interface/shop/shop_menu_handler.h"
#include "scenes/menus/local_services.h"
#include "scenes/menus/menu_parts.h"
#include "state/text/money_converter.h"

namespace gridwright {
namespace {

// Exists only while AddShopPanel runs. `packs` refers to the catalogue's own list, so a reference
// to one of its packs may outlive the Department, but a reference to the other fields may not.
struct Department {
  Resource currency;
  std::string name;
  std::string picture;
  kit::Tone tone;
  const std::vector<ConsumableItem>& packs;
};

// A pyramid of `layers` layers, drawn from the top so that the lower ones lie in front.
void AddHeap(ui::ObjectRef parent, const std::string& picture, int layers) {
  // The icons shrink as the heap grows, so that it stays near one size. One layer gives a single
  // icon of 128 in the centre. Two layers give a size of 128 / 1.27, about 101: one icon 23 above
  // the centre, and two icons 23 below it, 36 to either side.
  const auto height = static_cast<float>(layers - 1);
  const float size = 128 / (1 + 0.27F * height);
  for (int layer = 0; layer < layers; ++layer) {
    for (int piece = 0; piece <= layer; ++piece) {
      const float x = (static_cast<float>(piece) - static_cast<float>(layer) / 2) * size * 0.72F;
      const float y = (height / 2 - static_cast<float>(layer)) * size * 0.46F;
      kit::Icon(parent, "Piece", picture, ui::Centre(x, y, size, size));
    }
  }
}

SceneObject& AddPacks(ui::Frame& content, ShopMenuHandler& shop, const Department& department) {
  constexpr int tallestHeap = 4;
  auto& list =
      kit::List(content, department.name + " Packs", ui::TopStrip(112, 480), ui::Axis::Horizontal);
  int layers = 0;
  for (const ConsumableItem& pack : department.packs) {
    auto& tile = kit::Tile(list.Content(), pack.product.title, ui::Sized(316, 0));
    kit::Label(tile, "Name", pack.product.title, ui::TopStrip(14, 48, 12));
    auto& halo = kit::Pill(tile, "Heap", kit::ColourOf(department.tone).WithAlpha(0.2F),
                           ui::Top(0, 70, 196, 196));
    // The heap shows the pack's place in the list, not its reward: the first pack gets 1 layer,
    // the second 2, and from the fourth on each gets 4. The catalogue's order therefore decides
    // which pack looks biggest.
    AddHeap(halo, department.picture, std::min(++layers, tallestHeap));
    kit::Title(tile, "Amount", MoneyConverter::FormatCurrency(pack.reward),
               ui::BottomStrip(112, 60));
    // Captures the catalogue's pack itself, so that list must neither be reallocated nor destroyed
    // while the button exists.
    OnPress(kit::TextButton(tile, "Buy " + pack.product.title, pack.product.price,
                            ui::BottomStrip(16, 88, 16), kit::Tone::Go),
            [&shop, &pack] { shop.Buy(pack); });
  }
  return list.Object();
}

ShopMenuHandler::Shelf AddShelf(ui::Frame& content, ui::Stack& tabs, ui::Stack& balances,
                                ShopMenuHandler& shop, const Department& department) {
  auto& tab = kit::PriceButton(tabs, department.name + " Tab", department.picture, department.name,
                               ui::Sized(330, 92), kit::Tone::Plain);
  // The currency is copied, since the Department is gone by the time the tab is pressed.
  OnPress(tab, [&shop, currency = department.currency] { shop.SelectView(currency); });
  auto& highlighter =
      kit::Outline(tab, "Highlighter", kit::ColourOf(department.tone), ui::Fill(-3).Floating());

  auto& plate = kit::Well(balances, department.name + " Owned", ui::Sized(230, 68));
  plate.radius = ui::fullyRound;
  return {.currency = department.currency,
          .packs = department.packs,
          .view = AddPacks(content, shop, department),
          .tabHighlighter = highlighter.Object(),
          .balanceText =
              kit::Amount(plate, "Balance", department.picture, "", ui::Centre(0, 0, 200, 48))};
}

}  // namespace

void AddShopPanel(SceneObject& level) {
  const ShopCatalogue& catalogue = ShopCatalogue::Get();
  auto window =
      AddMenuPanel(MenuStatus::ShopMenu, "Shop Panel", "Shop", {1400, 824}, kit::Tone::Main);
  auto& shop = window.card.Object().Add<ShopMenuHandler>(AddLocalStore(level));
  auto& ads = window.card.Object().Add<AdsController>(AddLocalAds(level), catalogue.adUnitId);

  // Tabs and balances share the same strip: one row is packed from its start, the other from its
  // end.
  auto& tabs = kit::Row(window.content, "Tabs", ui::TopStrip(0, 92));
  tabs.along = ui::Align::Start;
  auto& balances = kit::Row(window.content, "Owned", ui::TopStrip(0, 92));
  balances.along = ui::Align::End;
  const Department departments[] = {
      {Resource::GameMoney, "Game Money", "coin", kit::Tone::Main, catalogue.consItemsGM},
      {Resource::SpecialKeys, "Gems", "gem", kit::Tone::Premium, catalogue.consItemsSK}};
  for (const Department& department : departments) {
    shop.shelves.push_back(AddShelf(window.content, tabs, balances, shop, department));
  }

  kit::Icon(window.content, "Info", "info", ui::BottomLeft(8, 24, 56, 56));
  kit::Caption(window.content, "Notice", "This is a practice store: no real money is ever charged.",
               ui::BottomLeft(80, 4, 700, 96), ui::Align::Start);
  OnPress(kit::PriceButton(window.content, "Watch Advertisement", "play",
                           fmt::format("Watch for {} free Gems", AdsController::keysPerAd),
                           ui::BottomRight(0, 0, 520, 100), kit::Tone::Premium),
          [&ads] { ads.ShowRewardedAd(); });
}

}  // namespace gridwright
