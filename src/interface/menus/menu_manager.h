#pragma once

#include "interface/menus/menu_status.h"
#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Canvas;
}
class AnimControllerMenu;

// Where the player came from: a panel reached from the main menu leads back to it.
enum class Via { Display, MainMenu };

// Decides which panel of the menu screen is open, and whether it has the back or the close button.
class MenuManager final : public Component {
 public:
  static constexpr int startOrder = -50;

  void Start() override;

  // Closes everything at once.
  void PlayGameButton();
  void MainMenuButton() { Open(MenuStatus::MainMenu, Via::Display); }
  void Open(MenuStatus menu, Via via);
  void BackOrCloseButtonActivator();
  // The dimmed background, which always leads to the town.
  void BackOrCloseButtonActivatorBackgroundButton() const;

  // The panel that was opened last, which need not show any more.
  MenuStatus menuStatus = MenuStatus::MainMenu;

  Handle<ui::Canvas> wholeCanvas;
  // The two move to the body of whichever panel is open.
  Handle<SceneObject> closeButton;
  Handle<SceneObject> backButton;

 private:
  AnimControllerMenu& Slides() const;
  void Show(MenuStatus menu, SceneObject& navigationButton);

  bool userViaMainMenu = false;
};

}  // namespace gridwright
