/*
 * Makes the rows of the settings lists and the options panel that holds some of them.
 * AddSettingRow puts a row into any column it is given, while AddOptionRow first looks up the
 * column of the options panel. That panel must therefore have been built by AddOptionsPanel before
 * another builder adds a row to it.
 */
#include "scenes/menus/option_rows.h"

#include <fmt/core.h>

#include "interface/menus/anim_controller_menu.h"
#include "platform/core/application.h"
#include "platform/scene/scene.h"
#include "scenes/menus/menu_parts.h"

namespace gridwright {

ui::Image& AddSettingRow(ui::ObjectRef column, std::string name, std::string picture,
                         std::string title, std::string caption) {
  auto& row = kit::Tile(column, std::move(name), ui::Sized(0, 132));
  kit::Icon(row, "Icon", std::move(picture), ui::Left(24, 0, 84, 84));
  // The texts start at 132, clear of the icon, which ends at 24 + 84 = 108.
  kit::Label(row, "Title", std::move(title), ui::Fill({132, 16, 280, 62}), ui::Align::Start).size =
      38;
  kit::Caption(row, "Caption", std::move(caption), ui::Fill({132, 72, 280, 20}), ui::Align::Start);
  return row;
}

ui::Image& AddOptionRow(std::string name, std::string picture, std::string title,
                        std::string caption) {
  SceneObject& body = Find<AnimControllerMenu>().BodyOf(MenuStatus::OptionsMenu);
  // The column is found by its type, so a second stack placed ahead of it in this panel could
  // receive the rows instead.
  return AddSettingRow(body.GetBelow<ui::Stack>(Among::All), std::move(name), std::move(picture),
                       std::move(title), std::move(caption));
}

void AddOptionsPanel() {
  auto window = AddMenuPanel(MenuStatus::OptionsMenu, "Options Panel", "Options", {1080, 548});
  auto& column = kit::Column(window.content, "Options");
  AddSettingRow(column, "About", "logo", fmt::format("Gridwright {}", GameVersion()),
                "Your town is saved as you play.");
}

}  // namespace gridwright
