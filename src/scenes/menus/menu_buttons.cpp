/*
 * Places the buttons that stay on the display during play and ties each to a menu panel or an
 * action. Every button in the corners is registered with BaseReferenceUI under its DisplayElement,
 * along with the offset that takes it off the screen. The builders find their partners at once, so
 * the display, the shop handler and the name panel must already exist. The rank view gets a touch
 * area laid over it instead of a button of its own.
 */
#include <fmt/core.h>

#include "interface/display/base_reference_ui.h"
#include "interface/display/non_freq_update_canvas.h"
#include "interface/settings/username_handler.h"
#include "interface/shop/ads_controller.h"
#include "interface/shop/shop_menu_handler.h"
#include "platform/scene/scene.h"
#include "scenes/display/canvas_order.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/player_name_views.h"

namespace gridwright {
namespace {

constexpr float edge = 16;
// Two buttons side by side are as wide as the corner map.
constexpr float buttonWidth = 132;
// Comes to 16 + 132 + 11 = 159 from the right edge, which leaves 11 between the two columns.
constexpr float secondColumn = edge + buttonWidth + 11;
// Far enough for the second column too, whose buttons reach 159 + 132 = 291 from the edge.
constexpr Vec2 offTheRight{420, 0};
// The tallest of the bottom buttons reaches 16 + 124 = 140 up from the edge, so 220 takes it out
// of view.
constexpr Vec2 offTheBottom{0, -220};

// Returns the button it was given, so that registering can be wrapped inside the call that sets
// the press action.
ui::Button& Registered(ui::Button& button, DisplayElement element, Vec2 away) {
  Find<BaseReferenceUI>().Register(element, button.GetFrame(), away);
  return button;
}

void AddTopCorner(ui::Canvas& canvas) {
  auto& menu =
      kit::IconButton(canvas, "Menu Button", "menu", ui::TopRight(edge, edge, buttonWidth, 84));
  OnPress(Registered(menu, DisplayElement::MenuButton, offTheRight),
          [] { Find<MenuManager>().MainMenuButton(); });
  auto& settings = kit::IconButton(canvas, "Settings Button", "gear",
                                   ui::TopRight(secondColumn, edge, buttonWidth, 84));
  OpenOnPress(Registered(settings, DisplayElement::SettingsButton, offTheRight),
              MenuStatus::SettingsMenu, Via::Display);
}

void AddBottomCorner(ui::Canvas& canvas) {
  constexpr float height = 124;
  const kit::Theme& theme = kit::GetTheme();
  auto& shop = kit::TileButton(canvas, "Shop Button", "shop", "Shop",
                               ui::BottomRight(edge, edge, buttonWidth, height));
  OpenOnPress(Registered(shop, DisplayElement::ShopButton, offTheRight), MenuStatus::ShopMenu,
              Via::Display);
  // The -6 makes the outline stand out 6 beyond the button on each side. It starts hidden, and the
  // shop's handler receives it below.
  auto& highlighter = kit::Outline(shop, "Highlighter", theme.danger, ui::Fill(-6));
  highlighter.border = 10;
  highlighter.Show(false);
  Find<ShopMenuHandler>().shopButtonHighlighter = highlighter;

  auto& gems = kit::TileButton(
      canvas, "Free Gems Button", "gem", fmt::format("{} free", AdsController::keysPerAd),
      ui::BottomRight(secondColumn, edge, buttonWidth, height), kit::Tone::Premium);
  OnPress(Registered(gems, DisplayElement::FreeGemsButton, offTheBottom),
          [] { Find<AdsController>().ShowRewardedAd(); });

  // Moves the icon that the tile button came with. This relies on a child named "Icon": FindChild
  // returns null for a name it does not find, and the result is used unchecked.
  for (const ui::Button* button : {&shop, &gems}) {
    button->Object().FindChild("Icon")->Get<ui::Frame>().SetPlace(ui::Top(0, 8, 70, 70));
  }
}

// As wide as the name needs, up to where the guide appears.
void AddNamePlate(ui::Canvas& canvas) {
  // A width of 0 with HugWidth lets the plate grow with its contents, which the stack lays out in
  // a row.
  auto& plate =
      kit::BlankButton(canvas, "Name Plate", ui::BottomLeft(edge, edge, 0, 76).HugWidth());
  plate.Object().Add<ui::Stack>(ui::Axis::Horizontal, 10.0F, ui::Insets{18, 0, 20, 8});
  kit::Icon(plate, "Icon", "pencil", ui::Sized(40, 40));
  auto& name = AddNameLabel(plate, ui::Sized(0, 0).HugWidth());
  name.size = 28;
  // Limits the label, and with it the plate that hugs it. Wrapping is switched back on here
  // because AddNameLabel turns it off.
  name.widest = 260;
  name.wraps = true;
  // The start scene, behind which the level is built, has a handler of its own.
  canvas.Object().Parent().GetBelow<UsernameHandler>(Among::All).usernameViewGameLevel = name;
  OpenOnPress(Registered(plate, DisplayElement::PlayerNamePanel, offTheBottom),
              MenuStatus::UsernameMenu, Via::Display);
}

}  // namespace

void AddMenuButtons(SceneObject& level) {
  auto& canvas = kit::ScreenCanvas(level, "Menu Buttons Canvas", canvas_order::display);
  AddTopCorner(canvas);
  AddBottomCorner(canvas);
  AddNamePlate(canvas);

  // The view is reached through its image, so currentRankImage must be set before this runs.
  SceneObject& rankView = Find<NonFreqUpdateCanvas>().currentRankImage->Object().Parent();
  OpenOnPress(kit::TouchArea(rankView, "Rank Button"), MenuStatus::RankDataMenu, Via::Display);
}

}  // namespace gridwright
