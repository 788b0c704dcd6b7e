/*
 * Builds the menu screen and holds the helpers that its panel builders share. One canvas carries
 * the MenuManager, which decides what opens and closes, and the AnimControllerMenu, which keeps a
 * table of panels by MenuStatus. Both must exist before the first panel, since AddMenuPanel finds
 * the controller and enters the panel in its table. Button presses reach the manager through
 * OnPress and OpenOnPress.
 */
#include "scenes/menus/menus.h"

#include "interface/menus/anim_controller_menu.h"
#include "interface/sound/audio_manager.h"
#include "platform/scene/scene.h"
#include "scenes/display/canvas_order.h"
#include "scenes/menus/menu_parts.h"

namespace gridwright {
namespace {

// Around a panel's window, for its shadow and for the buttons astride its corners.
constexpr float bodyMargin = 24;

// The backdrop and the two buttons end up at the same manager by different calls. Added before the
// panels, and therefore ahead of them among the canvas's children.
void AddNavigation(ui::Canvas& canvas, MenuManager& menus) {
  auto& background = kit::Backdrop(canvas, "Menu Background");
  Find<AnimControllerMenu>().globalBlocker = background.Object().Get<ui::Image>();
  OnPress(background, [&menus] { menus.BackOrCloseButtonActivatorBackgroundButton(); });

  auto& close = kit::CloseButton(canvas, "Close Menu");
  close.GetFrame().position = {0, 0};
  auto& back = kit::IconButton(canvas, "Back", "back", ui::TopLeft(0, 0, 88, 88), kit::Tone::Main);
  for (ui::Button* button : {&close, &back}) {
    OnPress(*button, [&menus] { menus.BackOrCloseButtonActivator(); });
    // Both start hidden. The manager gets their objects below.
    button->Show(false);
  }
  menus.closeButton = close.Object();
  menus.backButton = back.Object();
}

}  // namespace

kit::WindowParts AddMenuPanel(MenuStatus menu, const std::string& name, std::string title,
                              Vec2 size, kit::Tone tone) {
  auto& slides = Find<AnimControllerMenu>();
  auto& panel = kit::Box(slides, name);
  panel.Object().Add<ui::Canvas>();
  // The status value is the index into the table, and at() throws if the table has no place for
  // it.
  slides.panels.at(static_cast<std::size_t>(menu)) = panel;
  // A window of 1280 by 600 gets a body of 1328 by 648. Filling that with a margin of 24 brings
  // the window back to the size asked for.
  auto& body =
      kit::Box(panel, "Body", ui::Centre(0, -16, size.x + 2 * bodyMargin, size.y + 2 * bodyMargin));
  return kit::Window(body, "Window", std::move(title), ui::Fill(bodyMargin), tone);
}

DialogParts AddDialog(SceneObject& level, const std::string& name, std::string title, Vec2 size,
                      kit::Tone tone) {
  auto& canvas = kit::ScreenCanvas(level, name, canvas_order::dialog);
  canvas.Object().SetActive(false);
  kit::Backdrop(canvas);
  return {canvas.Object(), kit::Window(canvas, "Window", std::move(title),
                                       ui::Centre(0, -16, size.x, size.y), tone)};
}

// The handler owns the action, so callers may pass a temporary lambda. The click sounds after the
// action has returned.
void OnPress(ui::Button& button, std::function<void()> action) {
  button.OnClick.Subscribe([action = std::move(action)] {
    action();
    PlaySound("Click");
  });
}

void OpenOnPress(ui::Button& button, MenuStatus menu, Via via) {
  OnPress(button, [menu, via] { Find<MenuManager>().Open(menu, via); });
}

void AddMenus(SceneObject& level) {
  auto& canvas = kit::ScreenCanvas(level, "Menu Canvas", canvas_order::menus);
  auto& menus = canvas.Object().Add<MenuManager>();
  menus.wholeCanvas = canvas;
  canvas.Object().Add<AnimControllerMenu>();
  AddNavigation(canvas, menus);

  AddMainMenu();
  AddOptionsPanel();
  AddSettingsPanel(level);
  AddRankPage();
  AddShopPanel(level);
  AddSocialPanel();
  AddNamePanel();
  // Goes last: the name plate looks for the UsernameHandler that AddNamePanel has just added.
  AddMenuButtons(level);
}

}  // namespace gridwright
