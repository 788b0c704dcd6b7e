#pragma once

#include <functional>

#include "interface/menus/menu_manager.h"
#include "scenes/kit/kit.h"

// What the builders of the menu's panels share.
namespace gridwright {

// Adds the sliding panel `name` to the menu screen. Its object stays active while it is hidden.
kit::WindowParts AddMenuPanel(MenuStatus menu, const std::string& name, std::string title,
                              Vec2 size, kit::Tone tone = kit::Tone::Info);

struct DialogParts {
  SceneObject& dialog;  // Switched off to begin with.
  kit::WindowParts window;
};
// A window over a backdrop of its own, in front of the menu screen.
DialogParts AddDialog(SceneObject& level, const std::string& name, std::string title, Vec2 size,
                      kit::Tone tone);

// The button acts, and clicks.
void OnPress(ui::Button& button, std::function<void()> action);
void OpenOnPress(ui::Button& button, MenuStatus menu, Via via);

// One builder a panel, and the way to them from the display.
void AddMainMenu();
void AddOptionsPanel();
void AddSettingsPanel(SceneObject& level);
void AddRankPage();
void AddShopPanel(SceneObject& level);
void AddSocialPanel();
void AddNamePanel();
void AddMenuButtons(SceneObject& level);

}  // namespace gridwright
