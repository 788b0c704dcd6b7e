/*
 * Builds the main menu panel: a cover with the logo and the Play button at the left, and a grid of
 * six buttons at the right, each opening another panel. The grid comes from a table, so a panel's
 * button is one entry there. Panels opened from here are marked Via::MainMenu, which sets them
 * apart from those opened from the display.
 */
#include "platform/scene/scene.h"
#include "scenes/menus/menu_parts.h"

namespace gridwright {

void AddMainMenu() {
  struct Entry {
    MenuStatus menu;
    const char* caption;
    const char* picture;
  };
  // Each inner array is one row of the grid, read from left to right. The caption also names the
  // button's object.
  constexpr Entry entries[2][3] = {{{MenuStatus::RankDataMenu, "Rank", "star"},
                                    {MenuStatus::ShopMenu, "Shop", "shop"},
                                    {MenuStatus::UsernameMenu, "Name", "pencil"}},
                                   {{MenuStatus::SettingsMenu, "Settings", "gear"},
                                    {MenuStatus::OptionsMenu, "Options", "wrench"},
                                    {MenuStatus::SocialMediaMenu, "Postcard", "heart"}}};
  const kit::Theme& theme = kit::GetTheme();
  auto window = AddMenuPanel(MenuStatus::MainMenu, "Main Menu", "Menu", {1280, 600});

  auto& cover = kit::Well(window.content, "Cover", ui::Left(0, 0, 440, 488));
  kit::Icon(cover, "Logo", "logo", ui::Top(0, 20, 256, 256));
  kit::Title(cover, "Game Name", "Gridwright", ui::TopStrip(276, 72)).size = 56;
  OnPress(
      kit::PriceButton(cover, "Play", "play", "Play", ui::Bottom(0, 24, 392, 104), kit::Tone::Go),
      [] { Find<MenuManager>().PlayGameButton(); });

  // Starts one large gap to the right of the cover, which is 440 wide.
  auto& grid = kit::Column(window.content, "Panels", ui::Fill({440 + theme.largeGap, 0, 0, 0}));
  for (const auto& line : entries) {
    auto& row = kit::Row(grid, "Row", ui::Sized(0, 0));
    for (const Entry& entry : line) {
      auto& button = kit::BlankButton(row, entry.caption, ui::Sized(0, 0));
      kit::Icon(button, "Icon", entry.picture, ui::Top(0, 26, 128, 128));
      kit::Label(button, "Label", entry.caption, ui::BottomStrip(22, 48, theme.smallGap));
      OpenOnPress(button, entry.menu, Via::MainMenu);
    }
  }
}

}  // namespace gridwright
