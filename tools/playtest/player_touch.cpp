/*
 * Turns wishes about grid cells into finger events on the touchscreen. AimAt finds a screen point
 * that hits the block, moving the camera with LookAt if it must, and TapAt presses there. LookAt
 * itself drags the world in measured strokes until the camera rig is near its target. The camera
 * has to rest before a point is computed, because a glide would carry the block away from under
 * it.
 */
#include <optional>

#include "interface/camera/camera_movement.h"
#include "platform/controls/input/finger.h"
#include "platform/core/screen.h"
#include "platform/drawing/camera.h"
#include "platform/physics/physics.h"
#include "playtest/player.h"
#include "state/blocks/individual_block.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

using Phase = FingerEvent::Phase;

bool IsCameraResting() { return !Find<CameraMovement>().IsGliding(); }

bool IsOpenGround(Vec2 point) {
  // Keeps two pixels clear of the screen's edge: on a width of 1000, x must lie between 2 and 998.
  const Vec2 size = Screen::Get().Size();
  return ui::Rect{{0, 0}, size}.Grown(-2).Contains(point) && ui::ElementAt(point) == nullptr;
}

// A screen point where a finger would land on the block or on its building.
std::optional<Vec2> FindSpotOn(const IndividualBlock& block) {
  // Tries the block's foot and centre first, then points further out and higher up, and takes the
  // first whose ray meets this very block. A block hidden behind a taller neighbour can thus still
  // be hit at a visible corner or on its building's upper part.
  const Camera& camera = MainCamera();
  for (const float height : {0.0F, 2.5F, 5.0F, 7.5F}) {
    for (const float x : {0.0F, -2.0F, 2.0F, -4.0F, 4.0F}) {
      for (const float z : {0.0F, -2.0F, 2.0F, -4.0F, 4.0F}) {
        const Vec2 point = camera.WorldToScreen(block.Object().Position() + Vec3(x, height, z));
        const auto hit = Physics::Get().CastRay(camera.ScreenRay(point), 500);
        if (hit && BlockOf(*hit->object) == &block && IsOpenGround(point)) return point;
      }
    }
  }
  return std::nullopt;
}

// Where a drag can begin so that it stays on the world from end to end.
std::optional<Vec2> FindRoomToDrag(Vec2 travel) {
  for (const float x : {0.5F, 0.38F, 0.62F, 0.26F, 0.74F}) {
    for (const float y : {0.5F, 0.38F, 0.62F, 0.26F, 0.74F}) {
      // Shares of the screen's size, from the middle outwards. Only the two ends are tested for
      // open ground.
      const Vec2 start = Screen::Get().Size() * Vec2(x, y);
      if (IsOpenGround(start) && IsOpenGround(start + travel)) return start;
    }
  }
  return std::nullopt;
}

// The finger's travel that moves the rig by `distance` in one pan step.
Vec2 TravelForPanStep(Vec2 distance) {
  // Probes how far the world shifts over 100 pixels and takes a fifth of the shift per pixel as
  // the rig's movement. Vertical travel also moves the rig sideways, so y is solved first and its
  // share taken off x. With across.x -0.01, up (0.002, -0.01) and distance (1, 2), y is -200 and x
  // is (1 + 0.4) / -0.01 = -140.
  const Camera& camera = MainCamera();
  const Vec3 origin = camera.ScreenToWorld({0, 0});
  const Vec2 across = (origin - camera.ScreenToWorld({100, 0})) / 500.0F;
  const Vec2 up = (origin - camera.ScreenToWorld({0, 100})) / 500.0F;
  const float y = distance.y / up.y;
  return {(distance.x - up.x * y) / across.x, y};
}

}  // namespace

void Player::TapAt(Vec2 screenPoint) {
  Touchscreen::Get().Queue({Phase::Down, screenPoint});
  // A frame runs between down and up, so the game sees the finger resting before it lifts.
  NextFrame();
  Touchscreen::Get().Queue({Phase::Up, screenPoint});
  NextFrame();
}

void Player::Drag(Vec2 from, Vec2 to, int frames) {
  Touchscreen::Get().Queue({Phase::Down, from});
  NextFrame();
  for (int frame = 1; frame <= frames; ++frame) {
    // Runs from 1 / frames up to 1, so the last move lands exactly on the end: four frames give
    // 0.25, 0.5, 0.75 and 1.
    const float share = static_cast<float>(frame) / static_cast<float>(frames);
    Touchscreen::Get().Queue({Phase::Move, glm::mix(from, to, share)});
    NextFrame();
  }
  Touchscreen::Get().Queue({Phase::Up, to});
  NextFrame();
  NextFrame();
}

void Player::LookAt(GridCoordinate cell) {
  constexpr int mostDrags = 300;
  constexpr float nearEnough = 1.5F;
  const CameraMovement& movement = Find<CameraMovement>();
  // Clamped like the camera itself, since a cell near the map's edge may ask for a position that
  // the rig cannot take, and the loop would then never come near enough.
  const Vec3 target = movement.Clamped(Vec3(cell.x, 0, cell.y) * static_cast<float>(blockSize) +
                                       CameraMovement::rigOffset);
  WaitUntil(IsCameraResting, "the camera to rest");
  for (int drags = 0; glm::distance(movement.Rig().Position(), target) > nearEnough; ++drags) {
    Require(drags < mostDrags, "the camera to follow the finger to " + BlockName(cell));
    const Vec3 way = target - movement.Rig().Position();
    Vec2 travel = TravelForPanStep({way.x, way.z});
    const float longest = Screen::Get().Size().y / 3;
    // A long way is cut into strokes of at most a third of the screen's height, 300 pixels on a
    // height of 900, so that room for them can be found. The loop measures again after each
    // stroke.
    if (glm::length(travel) > longest) travel = glm::normalize(travel) * longest;
    const std::optional<Vec2> start = FindRoomToDrag(travel);
    Require(start.has_value(), "room on the screen to drag the camera");
    // One frame only, because the travel was computed for a single pan step.
    Drag(*start, *start + travel, 1);
  }
}

Vec2 Player::AimAt(GridCoordinate cell) {
  WaitUntil(IsCameraResting, "the camera to rest");
  std::optional<Vec2> spot = FindSpotOn(BlockAt(cell));
  // Seen from a little aside, a block comes out from under the display.
  for (const GridCoordinate aside : {GridCoordinate{0, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}) {
    // Tested before moving, so a block that is already within reach leaves the camera where it is.
    if (spot) break;
    LookAt(cell + aside);
    spot = FindSpotOn(BlockAt(cell));
  }
  Require(spot.has_value(), "block " + BlockName(cell) + " to be within the finger's reach");
  return *spot;
}

void Player::Tap(GridCoordinate cell) {
  TapAt(AimAt(cell));
  WaitUntil(IsCameraResting, "the camera to rest");
}

void Player::TapFreeBlock(GridCoordinate cell) {
  // Both are references, not copies, so the conditions below see the values change while frames
  // pass.
  const Block& block = BlockAt(cell).thisBlockData;
  const bool& isRising = LiveProcessDataChecker::Get().isInstantiating;
  // A building that begins to rise on the finger's way there swallows the tap.
  do {
    WaitUntil([&] { return !block.isBusy && !isRising; },
              "block " + BlockName(cell) + " to take taps", longestJob);
    // AimAt may drag the camera for many frames, so the state checked above can be out of date by
    // the time the finger lands; the loop then waits and taps again.
    TapAt(AimAt(cell));
  } while (isRising);
  WaitUntil(IsCameraResting, "the camera to rest");
  Wait(slideSeconds);
}

}  // namespace gridwright
