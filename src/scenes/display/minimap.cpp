/*
 * Builds the small map in the corner and the large one that fills the screen, both run by one
 * MiniMapController and fed by one camera that looks straight down. Touching the corner map opens
 * the large one. MinimapFunctioning handles what moves the main camera: going home and going to a
 * building. The main camera with its CameraMovement and the BaseReferenceUI must exist first,
 * since both are looked up here.
 */
#include "scenes/display/minimap.h"

#include <fmt/core.h>

#include "interface/camera/camera_movement.h"
#include "interface/display/base_reference_ui.h"
#include "interface/minimap/mini_map_controller.h"
#include "interface/minimap/minimap_functioning.h"
#include "platform/core/screen.h"
#include "scenes/display/canvas_order.h"
#include "scenes/kit/kit.h"

namespace gridwright {
namespace {

// Used twice, for the corner card and for the folded scale of the large map, so that the two sizes
// stay matched.
constexpr float cornerSize = 275;

// A pitch of 90 degrees from a height of 70 gives a view from directly above. The background is
// copied from the main camera, so empty ground looks the same in both.
Camera& AddMapCamera(SceneObject& level) {
  SceneObject& eye = level.AddChild("Minimap Camera");
  eye.SetLocalPosition({0, 70, 0});
  eye.SetLocalEuler({90, 0, 0});
  auto& camera = eye.Add<Camera>();
  camera.background = Find<CameraMovement>().Object().Get<Camera>().background;
  // Until it gets its real target, so that it is never taken for the main camera.
  camera.target = MakeRenderTexture(1, 1);
  return camera;
}

void AddCornerMap(SceneObject& level, MiniMapController& map) {
  auto& canvas = kit::ScreenCanvas(level, "Corner Map Canvas", canvas_order::display);
  auto& card = kit::Card(canvas, "Corner Map", ui::TopRight(16, 112, cornerSize, cornerSize));
  // The card and its margin take 275 + 16 = 291 units and the icon sticks out 10 more, so a shift
  // of 420 to the right hides all of it.
  Find<BaseReferenceUI>().Register(DisplayElement::MinimapPanel, card.GetFrame(), {420, 0});
  // Has no texture yet, and neither does the large picture; the controller is given both pictures
  // to fill.
  map.miniMapMinimizedScreen = kit::Picture(card, "Picture", nullptr, ui::Fill({8, 8, 8, 12}));
  map.miniMapMinimizedScreen->radius = kit::GetTheme().radius - 6;
  map.cornerRedrawInterval = 0.2F;
  kit::Icon(card, "Map Icon", "map", ui::BottomLeft(-10, -8, 60, 60));
  // Lies over the whole card, so a touch anywhere on the small map opens the large one.
  kit::TouchArea(card, "Open Map").OnClick.Subscribe(map, [&map] { map.ButtonClicked(); });
}

// Closing and zooming go to `map`, moving the camera goes to `taps`. Everything is in one box, so
// the controller can show or hide the controls as a group, apart from the map picture.
void AddMapControls(ui::Frame& panel, MiniMapController& map, MinimapFunctioning& taps) {
  auto& controls = kit::Box(panel, "Controls", ui::Fill(40));
  map.expandedControls = controls.Object();
  kit::IconButton(controls, "Close Map", "close", ui::TopRight(20, 20, 88, 88), kit::Tone::Danger)
      .OnClick.Subscribe(map, [&map] { map.CloseExpandedMiniMap(); });

  auto& bar = kit::Card(controls, "Bar", ui::Bottom(0, 20, 1200, 128));
  auto& row = kit::Row(bar, "Row", ui::Fill(16));
  kit::PriceButton(row, "Reset Position", "home", "Home", ui::Sized(230, 92), kit::Tone::Plain)
      .OnClick.Subscribe(taps, [&taps] { taps.ResetPosition(); });
  // As zooms go: out at the left, in at the right, though the slider's value is the map's size.
  kit::Icon(row, "Farther", "minus", ui::Sized(40, 40)).colour = kit::GetTheme().text;
  map.minimapSizeSlider =
      kit::Slider(row, "Zoom", 20, MiniMapController::farthestZoom, ui::Sized(0, 66));
  // The value is the size of the area on the map, so a smaller value is a closer view. Growing
  // leftwards puts 20, the closest, at the right beside the plus and the farthest at the left
  // beside the minus.
  map.minimapSizeSlider->growth = ui::Growth::Leftwards;
  // Starts at the zoom of the corner map, so the slider agrees with what the small map shows.
  map.minimapSizeSlider->SetValue(MiniMapController::cornerZoom);
  kit::Icon(row, "Nearer", "plus", ui::Sized(40, 40)).colour = kit::GetTheme().text;
  taps.switchToBuildingButton =
      kit::PriceButton(row, "Go To Building", "target", "Go there", ui::Sized(280, 92));
  taps.switchToBuildingButton->OnClick.Subscribe(
      taps, [&taps] { taps.SwitchCameraToBuilding(MinimapFunctioning::Afterwards::CloseMap); });

  const Screen& screen = Screen::Get();
  kit::Caption(controls, "Resolution", fmt::format("{}*{}", screen.width, screen.height),
               ui::BottomRight(8, -34, 240, 30), ui::Align::End);
}

}  // namespace

void AddMinimap(SceneObject& level) {
  auto& canvas = kit::ScreenCanvas(level, "Minimap Canvas", canvas_order::minimap);
  auto& map = canvas.Object().Add<MiniMapController>();
  auto& taps = canvas.Object().Add<MinimapFunctioning>();
  map.miniMapCamera = AddMapCamera(level);
  AddCornerMap(level, map);

  auto& card = kit::Card(canvas, "Expanded Map", ui::Fill());
  // The card fills the screen, where round corners and a lip would leave gaps at the edges.
  card.radius = 0;
  card.lip = 0;
  ui::Frame& panel = card.GetFrame();
  // Scaling happens around this point, on the right edge and 85% of the way up. The large map
  // therefore shrinks towards the corner map instead of the middle of the screen.
  panel.pivot = {1, 0.85F};
  map.miniMapExpanded = panel;
  // The width of the corner map as a share of the full width, so the large map folds to the small
  // one's width.
  map.foldedScale = cornerSize / ui::referenceScreen.x;

  auto& picture = kit::Picture(panel, "Map", nullptr, ui::Fill(40));
  picture.radius = kit::GetTheme().radius;
  // The picture takes the finger itself and carries the map's tag, so a touch on the map can be
  // told from one on anything else.
  picture.stopsFinger = true;
  picture.Object().SetTag(MiniMapController::mapTag);
  map.miniMapExpandedScreen = picture;
  // Comes after the picture, so the controls lie over it.
  AddMapControls(panel, map, taps);
}

}  // namespace gridwright
