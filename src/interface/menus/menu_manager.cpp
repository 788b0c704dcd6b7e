/*
 * Holds which panel is open and whether it was reached from the main menu, and turns button
 * presses into slides of AnimControllerMenu. Open first closes everything and then shows one
 * panel. BackOrCloseButtonActivator slides the panel out and brings the main menu back if the
 * player came from there.
 */
#include "interface/menus/menu_manager.h"

#include "interface/menus/anim_controller_menu.h"
#include "platform/controls/layout/canvas.h"
#include "platform/scene/scene_object.h"

namespace gridwright {

void MenuManager::Start() { wholeCanvas->SetEnabled(false); }

void MenuManager::PlayGameButton() {
  userViaMainMenu = false;
  for (std::size_t panel = 0; panel < menuPanelCount; ++panel) {
    // Panels that are already hidden are slid out too, so the rank page's event is raised each
    // time.
    Slides().SlideOut(static_cast<MenuStatus>(panel));
  }
  wholeCanvas->SetEnabled(false);
  menuStatus = MenuStatus::MenuClosed;
}

void MenuManager::Open(MenuStatus menu, Via via) {
  // Must come first, because it disables the canvas and resets userViaMainMenu and menuStatus,
  // which are set anew below.
  PlayGameButton();
  wholeCanvas->SetEnabled(true);
  userViaMainMenu = via == Via::MainMenu;
  Show(menu, userViaMainMenu ? *backButton : *closeButton);
}

void MenuManager::BackOrCloseButtonActivator() {
  if (menuStatus == MenuStatus::MenuClosed) return;
  // Needs menuStatus to name the open panel still, so the status changes only afterwards.
  BackOrCloseButtonActivatorBackgroundButton();
  if (menuStatus == MenuStatus::MainMenu) {
    menuStatus = MenuStatus::MenuClosed;
  } else if (userViaMainMenu) {
    Show(MenuStatus::MainMenu, *closeButton);
  }
}

void MenuManager::BackOrCloseButtonActivatorBackgroundButton() const {
  if (menuStatus == MenuStatus::MenuClosed) return;
  Slides().SlideOut(menuStatus);
  closeButton->SetActive(false);
  backButton->SetActive(false);
}

AnimControllerMenu& MenuManager::Slides() const { return Object().Get<AnimControllerMenu>(); }

void MenuManager::Show(MenuStatus menu, SceneObject& navigationButton) {
  Slides().SlideIn(menu);
  // As a child of the body, the button slides together with the panel.
  navigationButton.SetParent(Slides().BodyOf(menu));
  for (const auto& button : {closeButton, backButton}) {
    button->SetActive(button.Get() == &navigationButton);
  }
  menuStatus = menu;
}

}  // namespace gridwright
