/*
 * Moves the panels between x = 0, where they are in view, and HiddenX, just beyond the right edge,
 * and keeps the blocker and the camera in step. SlideIn enables a panel's canvas before it moves,
 * while Slide disables it only at the end of the way out. Start puts all panels in the hidden
 * state that the first SlideIn expects.
 */
#include "interface/menus/anim_controller_menu.h"

#include "interface/camera/camera_movement.h"
#include "platform/controls/controls.h"
#include "platform/core/screen.h"
#include "platform/scene/scene.h"

namespace gridwright {
namespace {

constexpr float secondsIn = 0.25F;
constexpr float secondsOut = 0.1F;
constexpr float blockerAlpha = 0.45F;

void Slide(ui::Frame& panel, float toX, float seconds) {
  // Starting from the present x lets a panel that is turned back halfway go on without a jump.
  TweenValue(panel, "slide", panel.position.x, toX, seconds, [&panel, toX](float x) {
    panel.position.x = x;
    // A panel that is out of sight costs nothing, and gives up the keyboard.
    if (x == toX && toX != 0) panel.Object().Get<ui::Canvas>().SetEnabled(false);
  });
}

}  // namespace

void AnimControllerMenu::Start() {
  for (std::size_t index = 0; index < panels.size(); ++index) {
    panels[index]->position.x = HiddenX(static_cast<MenuStatus>(index));
    panels[index]->Object().Get<ui::Canvas>().SetEnabled(false);
  }
  globalBlocker->colour.a = 0;
  globalBlocker->Show(false);
}

void AnimControllerMenu::SlideIn(MenuStatus menu) {
  PanelOf(menu).Object().Get<ui::Canvas>().SetEnabled(true);
  Slide(PanelOf(menu), 0, secondsIn);
  SetBlocking(true, secondsIn);
  OnPanelOpened.Raise(menu);
  if (menu == MenuStatus::RankDataMenu) OnRankDataMenuActivationSwitched.Raise();
}

void AnimControllerMenu::SlideOut(MenuStatus menu) {
  Slide(PanelOf(menu), HiddenX(menu), secondsOut);
  SetBlocking(false, secondsOut);
  if (menu == MenuStatus::RankDataMenu) OnRankDataMenuActivationSwitched.Raise();
}

SceneObject& AnimControllerMenu::BodyOf(MenuStatus menu) const {
  return PanelOf(menu).Object().Child(0);
}

ui::Frame& AnimControllerMenu::PanelOf(MenuStatus menu) const {
  return *panels.at(static_cast<std::size_t>(menu));
}

float AnimControllerMenu::HiddenX(MenuStatus menu) const {
  const float screenWidth = Screen::Get().Size().x / ui::ScreenScale();
  // Half of both widths puts the panel's left edge on the screen's right edge: a body of 600 on a
  // screen of 1000 gives 800, and 800 - 300 = 500. It is computed on each call, so it follows a
  // change of screen size.
  return (BodyOf(menu).Get<ui::Frame>().size.x + screenWidth) / 2;
}

void AnimControllerMenu::SetBlocking(bool isBlocking, float seconds) const {
  globalBlocker->Show(isBlocking);
  ui::TintTo(*globalBlocker, globalBlocker->colour.WithAlpha(isBlocking ? blockerAlpha : 0),
             seconds);
  // Switched at once, so on the way out the camera is free before the fade has ended.
  Find<CameraMovement>().isHeldByMenu = isBlocking;
}

}  // namespace gridwright
