/*
 * Each tap ends up in Enter and then Route, whether a finger or a script made it. A finger's tap
 * must first pass the gates of DetectClick and hit a block with a ray from the camera. Enter
 * records the block and turns back one outside the area of the highest rank reached; Route then
 * picks the reaction from the block's saved flags. DetectClick and Tap both take the old frame off
 * before a new one can be put on, so no more than one block is highlighted.
 */
#include "construction/taps/grid_click_detector.h"

#include "construction/menu/object_selectors.h"
#include "construction/placement/placement_rules.h"
#include "interface/camera/camera_movement.h"
#include "interface/canvases/block_canvases.h"
#include "interface/jobs/job_runner.h"
#include "interface/panels/building_panel.h"
#include "interface/prompts/play_area_prompt.h"
#include "interface/sound/audio_manager.h"
#include "interface/touch/touch_input.h"
#include "platform/controls/input/finger.h"
#include "platform/drawing/camera.h"
#include "platform/physics/physics.h"
#include "state/buildings/building_data.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/status/live_process_data_checker.h"
#include "state/world/world_map.h"

namespace gridwright {
namespace {

// A building's body counts as its block.
IndividualBlock* BlockAlong(const Ray& ray) {
  constexpr float reach = 500;
  const auto hit = Physics::Get().CastRay(ray, reach);
  return hit ? BlockOf(*hit->object) : nullptr;
}

bool IfWithinHighestRankArea(const IndividualBlock& block) {
  const Ranks rank = HandleRankPointsAndRanks::HighestRankReached();
  return WorldMap::Get().PlayArea(rank).Contains(block.Coordinates());
}

bool IsAnythingRising() { return LiveProcessDataChecker::Get().isInstantiating; }

// Expects a network building on the block. One whose first child carries a panel uses that panel;
// any other gets the duo canvas, but not while its chain is being upgraded.
void HandleOccupiedBlockClick(IndividualBlock& block) {
  const BuildingData& building = *block.NetworkBuilding();
  if (auto* const panel = building.Object().Child(0).Try<BuildingCanvasDataSetter>()) {
    DeleteExistingCanvasIfAny();
    panel->HideCanvasCloseButton(true);
  } else if (!LiveProcessDataChecker::Get().IsUpgrading(building.sequenceOfBuilding)) {
    InstantiateDuoCanavs(block);
  }
}

}  // namespace

void GridClickDetector::Start() {
  Find<TouchInput>().OnEndTouch.Subscribe(*this, [this](Vec2 point) { DetectClick(point); });
}

void GridClickDetector::DetectClick(Vec2 screenPosition) {
  if (!LiveProcessDataChecker::Get().isReloadProcessComplete) return;
  if (Find<TouchInput>().isSwiping) return;
  // After the swipe check, so that a swipe leaves the frame where it is, but before the next two
  // checks, so that a tap on the minimap or a control still takes it off.
  HideHighlight();
  if (minimapIsOpen) {
    OnMinimapTapped.Raise(screenPosition);
    return;
  }
  if (ui::Finger::Get().Selected() != nullptr || IsPickerOpen()) return;

  IndividualBlock* const block = BlockAlong(MainCamera().ScreenRay(screenPosition));
  if (block == nullptr || !Enter(*block)) return;
  Find<CameraMovement>().ClickAreaChecker();
  Route(*block);
}

void GridClickDetector::Tap(IndividualBlock& block) {
  HideHighlight();
  if (Enter(block)) Route(block);
}

// With no block below the point nothing happens, and the old highlight stays.
void GridClickDetector::TapBelow(Vec3 worldPoint) {
  if (IndividualBlock* const block = BlockAlong({worldPoint, worldDown})) Tap(*block);
}

bool GridClickDetector::Enter(IndividualBlock& block) {
  // Set before the area check, so that a refused block counts as the last tap too.
  blockCurrent = &block;
  auto& prompt = Find<PlayAreaPrompt>();
  if (!IfWithinHighestRankArea(block)) {
    prompt.ActivatePrompt(block.Object());
    return false;
  }
  prompt.HideImmediate();
  return true;
}

// A block with a timer or a job swallows the tap without a sound. A free block is handled even
// while something rises, since its frame can still show whether the choice fits; trees and
// buildings then only blip.
void GridClickDetector::Route(IndividualBlock& block) {
  const Block& record = block.thisBlockData;
  if (record.isTimerActive || record.isBusy) return;
  if (!record.isTrees && !record.isOccupied) {
    HandleUnoccupiedBlockClick(block);
    return;
  }
  PlaySound("Blip");
  if (IsAnythingRising()) return;
  if (record.isTrees) {
    InstantiateGmskCanvas(block, BuildingType::Null);
  } else {
    HandleOccupiedBlockClick(block);
  }
}

void GridClickDetector::HandleUnoccupiedBlockClick(IndividualBlock& block) {
  auto& menu = Find<ObjectSelectors>();
  const BuildingType chosen = menu.SelectedBuilding();
  const bool isChosen = chosen != BuildingType::Null;
  // With nothing chosen there is no site to check, so the refusal stays None and the block gets
  // its blue frame without a canvas.
  if (const Refusal refusal = isChosen ? CheckSite(block, chosen).refusal : Refusal::None;
      refusal != Refusal::None) {
    HighlightCurrentSelectedBlock(block, blockRedMaterial);
    ReportRefusal(refusal);
    return;
  }
  // Opening a canvas closes the last one, which takes the highlight with it.
  if (isChosen && !IsAnythingRising()) {
    InstantiateGmskCanvas(block, chosen);
    menu.NoteOffer(block);
  }
  HighlightCurrentSelectedBlock(block, isChosen ? blockGreenMaterial : blockBlueMaterial);
  PlaySound("Blip");
}

void GridClickDetector::HighlightCurrentSelectedBlock(IndividualBlock& block, Colour colour) {
  currentHighlightedBlock = &block;
  block.ShowHighlight(colour);
}

void GridClickDetector::HideHighlight() {
  if (currentHighlightedBlock != nullptr) currentHighlightedBlock->HideHighlight();
  currentHighlightedBlock = nullptr;
}

}  // namespace gridwright
