/*
 * Turns a tap on the expanded map into a selected building by casting a ray down from the tapped
 * point, and flies the camera rig to the selection on request. SelectBelow is where the selection
 * and its highlight change, and a ray that finds no building leaves both as they were. The
 * component sits on the same object as MiniMapController, whose camera and image it uses.
 */
#include "interface/minimap/minimap_functioning.h"

#include <algorithm>

#include "construction/taps/grid_click_detector.h"
#include "interface/camera/camera_movement.h"
#include "interface/minimap/mini_map_controller.h"
#include "network/health/health_building.h"
#include "platform/core/clock.h"
#include "platform/physics/physics.h"
#include "state/blocks/individual_block.h"

namespace gridwright {

void MinimapFunctioning::Start() {
  Find<GridClickDetector>().OnMinimapTapped.Subscribe(*this, [this](Vec2 screenPosition) {
    if (MiniMapController::IsFingerOnMap()) MiniMapExpandedClickHandler(screenPosition);
  });
}

void MinimapFunctioning::MiniMapExpandedClickHandler(Vec2 screenPosition) {
  const auto& map = Object().Get<MiniMapController>();
  // The map camera's texture is as large as the image on the screen, so taking off the image's
  // corner turns a screen position into one within the camera's picture.
  const Vec2 corner = map.miniMapExpandedScreen->GetFrame().ScreenRect().min;
  SelectBelow(map.miniMapCamera->ScreenToWorld(screenPosition - corner, 5));
}

void MinimapFunctioning::ResetPosition() {
  if (SelectBelow({-10, 70, 1})) SwitchCameraToBuilding(Afterwards::CloseMap);
}

void MinimapFunctioning::SwitchCameraToBuilding(Afterwards afterwards) {
  if (!selectedBuilding) return;
  if (afterwards == Afterwards::CloseMap) Object().Get<MiniMapController>().CloseExpandedMiniMap();
  // Two flights at once would both be setting the rig's position.
  flight.Stop();
  flight = Run(FlyTo(selectedBuilding->Position()));
}

bool MinimapFunctioning::SelectBelow(Vec3 worldPoint) {
  const auto hit = Physics::Get().CastRay({worldPoint, worldDown}, 500);
  const IndividualBlock* const block = hit ? BlockOf(*hit->object) : nullptr;
  if (block == nullptr || block->Building() == nullptr) return false;

  selectedBuilding = block->Building();
  // The old highlight goes off before the new one goes on, so selecting the same building twice
  // leaves it lit.
  if (selectedBuildingHighlightImage) selectedBuildingHighlightImage->SetActive(false);
  const auto* const health = block->Slot().TryBelow<HealthBuilding>();
  selectedBuildingHighlightImage =
      health != nullptr ? health->miniMapBuildingSelectedHighlightImage : nullptr;
  if (selectedBuildingHighlightImage) selectedBuildingHighlightImage->SetActive(true);
  return true;
}

Routine MinimapFunctioning::FlyTo(Vec3 building) {
  CameraMovement& movement = Find<CameraMovement>();
  movement.StopGliding();
  Vec3 position = movement.Rig().Position();
  const Vec3 target = Vec3(building.x, position.y, building.z) + CameraMovement::rigOffset;
  // About a quarter of a second from afar. The floor keeps a short flight from standing still.
  const Vec3 speedBasis(building.x, position.y, building.z - 45);
  // Fixed for the whole flight: a distance of 100 gives 400 units a second, and anything under 10
  // gives 40.
  const float speed = 4 * std::max(glm::distance(position, speedBasis), 10.0F);
  while (position != target) {
    position = StepTowards(position, target, speed * Clock::Get().FrameTime());
    movement.Rig().SetPosition(position);
    co_await NextFrame();
    movement.FireOnCameraMovedEvent();
  }
}

}  // namespace gridwright
