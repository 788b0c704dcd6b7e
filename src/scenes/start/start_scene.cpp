/*
 * Builds the start scene around one SceneManagerCustom: title with name screen, loading screen,
 * logo with fade, and offline notice. AddScreens creates the manager first, because the title,
 * logo and offline builders store their views in it. Title and loading screen hang from the scene
 * root and start inactive, while the logo, fade and offline notice are children of the manager's
 * own object. The play button leads back to the manager through LoadGame.
 */
#include "scenes/start/start_scene.h"

#include <fmt/core.h>

#include "flow/start/ref_loading_screen.h"
#include "flow/start/scene_manager_custom.h"
#include "platform/core/application.h"
#include "scenes/display/canvas_order.h"
#include "scenes/launch/loading_page.h"
#include "scenes/level_scene.h"
#include "scenes/menus/player_name_views.h"
#include "scenes/start/title_island.h"

namespace gridwright {
namespace {

constexpr const char* motto = "Build the grid. Light up the town.";

// Draws the name twice: a dark copy 10 lower for depth, then the coloured face over it. Both need
// the same size and outline, or the lower copy would no longer follow the letters; hence the
// shared loop.
void AddWordmark(ui::ObjectRef parent, const ui::Place& place) {
  const kit::Theme& theme = kit::GetTheme();
  auto& wordmark = kit::Box(parent, "Wordmark", place);
  auto& depth = kit::OutlinedLabel(wordmark, "Depth", "Gridwright", ui::Fill().Moved(0, -10));
  depth.colour = theme.text;
  auto& face =
      kit::OutlinedLabel(wordmark, "Face", "<color=#ffc933>Grid</color>wright", ui::Fill());
  for (ui::Label* label : {&depth, &face}) {
    label->size = 170;
    label->outline = 9;
  }
}

void AddTitle(SceneObject& start, SceneManagerCustom& manager) {
  SceneObject& screen = start.AddChild("Title Screen");
  screen.SetActive(false);
  manager.titleScreen = screen;
  // A child of the title screen, so the town and its camera are switched on and off together with
  // the title.
  AddTitleIsland(screen);

  auto& canvas = kit::ScreenCanvas(screen, "Title Canvas");
  auto& title = kit::Box(canvas, "Title", ui::Top(0, 30, 1180, 270));
  kit::Icon(title, "Logo", "logo", ui::TopLeft(0, 16, 220, 220));
  AddWordmark(title, ui::TopRight(0, 0, 950, 216));
  kit::Label(title, "Motto", motto, ui::TopRight(0, 214, 950, 56)).size = 40;

  auto& play = kit::PriceButton(canvas, "Play", "play", "Play", ui::Bottom(0, 44, 420, 128),
                                kit::Tone::Main);
  play.Caption().size = 60;
  play.OnClick.Subscribe(manager, [&manager] { manager.LoadGame(); });
  kit::Label(canvas, "Version", fmt::format("Version {}", GameVersion()),
             ui::BottomRight(24, 16, 300, 40), ui::Align::End)
      .size = kit::GetTheme().smallTextSize;

  // Sits on the title's canvas, so it can be seen only while the title screen is active.
  manager.usernameScreen = AddNameScreen(canvas);
}

void AddLoadingScreen(SceneObject& start) {
  auto& canvas = kit::ScreenCanvas(start, "Loading Screen", canvas_order::loading);
  canvas.Object().SetActive(false);
  canvas.Object().Add<RefLoadingScreen>().loadingDialogueText = AddLoadingPage(canvas).tip;
}

void AddLogoAndFade(SceneManagerCustom& manager) {
  const Colour night = OpeningColour();
  // One above the loading screen's order, so that logo and fade can cover it.
  auto& canvas = kit::ScreenCanvas(manager, "Logo Canvas", canvas_order::loading + 1);
  auto& screen = kit::Box(canvas, "Logo Screen");
  kit::Backdrop(screen).Object().Get<ui::Image>().colour = night;
  // Three discs share one centre, so their faint layers add up towards the logo: about 8% of the
  // glow colour in the outer ring, 15% in the middle one and 22% inside the smallest.
  for (const float size : {760.0F, 620.0F, 490.0F}) {
    kit::Pill(screen, "Glow", kit::GetTheme().info.WithAlpha(0.08F),
              ui::Centre(0, 110, size, size));
  }
  kit::Icon(screen, "Logo", "logo", ui::Centre(0, 110, 400, 400));
  AddWordmark(screen, ui::Centre(0, -240, 950, 216));
  // The manager gets the logo's box and not the canvas, because the fade lies on the same canvas
  // and has to work after the logo is hidden.
  manager.gameLogoScreen = screen.Object();

  auto& fade = kit::Box(canvas, "Fade", ui::Fill(-400));
  // It only dims what it uncovers, which takes the finger as soon as the logo has gone.
  fade.Object().Add<ui::Group>().takesFinger = false;
  // Starts in the same colour as the logo's backdrop, so the two blend into one plain surface at
  // full strength.
  manager.fadeInOutImage = fade.Object().Add<ui::Image>();
  manager.fadeInOutImage->colour = night;
}

// Behind every window and menu, and behind the display, which comes later.
void AddOfflineNotice(SceneManagerCustom& manager) {
  auto& canvas = kit::ScreenCanvas(manager, "Offline Canvas", canvas_order::display);
  auto& notice = kit::Pill(canvas, "Offline Notice", kit::GetTheme().text.WithAlpha(0.72F),
                           ui::BottomRight(47, 152, 212, 44));
  auto& text = kit::Amount(notice, "Text", "warning", "No internet", ui::Centre(0, 0, 196, 32));
  text.size = kit::GetTheme().smallTextSize;
  text.colour = kit::GetTheme().lightText;
  manager.noInternetPrompt = notice.Object();
}

void AddScreens(SceneObject& start) {
  auto& manager = start.AddChild("Scene Manager").Add<SceneManagerCustom>();
  manager.gameScene = LevelScene;
  AddTitle(start, manager);
  AddLoadingScreen(start);
  AddLogoAndFade(manager);
  AddOfflineNotice(manager);
}

}  // namespace

SceneRecipe StartScene() { return {"Start", {AddScreens}}; }

// Shared by the logo's backdrop, the fade and the failed relaunch notice, so a change here keeps
// them alike.
Colour OpeningColour() { return kit::GetTheme().text; }

}  // namespace gridwright
