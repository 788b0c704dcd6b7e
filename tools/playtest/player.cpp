/*
 * Starts, steps and ends the game for a Player, and keeps its clock. A launch creates the runtime,
 * connects the host and loads a scene, then steps frames until the world stands, unless it is to
 * stop at the logo. Played frames go through PlayFrame, which counts them and calls
 * afterEachFrame; loading leaves the count as it was. The referee, if there is one, hears of every
 * frame and of both sides of a quit. Relaunch keeps the data directory and the played time, since
 * both belong to the Player and not to the runtime.
 */
#include "playtest/player.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "flow/first_layout/default_building_initiator.h"
#include "flow/reload/loading_screen_manager.h"
#include "flow/start/ref_loading_screen.h"
#include "flow/start/scene_manager_custom.h"
#include "flow/tutorial/tutorial.h"
#include "network/consumers/consumer_building_data.h"
#include "platform/scene/scene_loader.h"
#include "playtest/rules/referee.h"
#include "scenes/level_scene.h"
#include "scenes/start/start_scene.h"
#include "state/blocks/grid.h"
#include "state/buildings/building_data.h"

namespace gridwright {
namespace {

std::string NewDataDirectory() {
  std::string path = (std::filesystem::temp_directory_path() / "gridwright-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the path returned below already names the new directory.
  Require(mkdtemp(path.data()) != nullptr, "a temporary directory");
  return path;
}

// The loading overlay takes every touch until it has gone.
bool WorldStands() {
  return Find<DefaultBuildingInitiator>().buildingsAdded &&
         TryFind<LoadingScreenManager>() == nullptr;
}

void SkipLessons() {
  Find<Tutorial>().Object().SetActive(false);
  SaveStep(TutorialProgress::End);
  SaveStep(MidGameTutorialProgress::End);
}

}  // namespace

void Require(bool holds, std::string_view what) {
  if (!holds) throw PlayError(fmt::format("expected {}", what));
}

PlayerSetup StarterTown() {
  const char* const shots = std::getenv("GRIDWRIGHT_SHOTS");
  return {.shotsDirectory = shots != nullptr ? shots : ""};
}

PlayerSetup FreshInstall() {
  PlayerSetup setup = StarterTown();
  setup.lessons = Lessons::Given;
  return setup;
}

// Ownership is read from setup, since chosen has been moved from by then. This works because setup
// is declared first in the class, and it has to happen before the body fills in a path.
Player::Player(PlayerSetup chosen)
    : setup(std::move(chosen)), ownsDataDirectory(setup.launch.dataDirectory.empty()) {
  if (ownsDataDirectory) setup.launch.dataDirectory = NewDataDirectory();
  Launch();
}

Player::~Player() {
  // The runtime has to be gone before its data directory is removed. The error code keeps a failed
  // removal from throwing out of the destructor.
  Quit();
  std::error_code ignored;
  if (ownsDataDirectory) std::filesystem::remove_all(setup.launch.dataDirectory, ignored);
}

void Player::Launch() {
  runtime = std::make_unique<Runtime>(setup.launch);
  host.Connect();
  SceneLoader::Get().LoadNow(setup.entry == Entry::ShortCut ? LevelScene() : StartScene());
  if (setup.entry == Entry::Logo) {
    RunFrame();
  } else {
    EnterTown();
  }
}

void Player::EnterTown() {
  if (const auto* start = TryFind<SceneManagerCustom>(); start && start->usernameScreen) {
    const long framesBefore = framesPlayed;
    // The watcher is set aside so that it sees none of the start scene. The frame count has to run
    // on meanwhile, because WaitUntil measures its patience by it, and is put back afterwards.
    auto watcher = std::exchange(afterEachFrame, nullptr);
    WaitUntil([start] { return !start->gameLogoScreen->IsActive(); }, "the logo to go");
    if (CanPress("Skip Name")) Press("Skip Name");
    if (TryFind<RefLoadingScreen>() == nullptr) Press("Play");
    WaitUntil([start] { return !start->usernameScreen; }, "the game scene");
    framesPlayed = framesBefore;
    afterEachFrame = std::move(watcher);
  }
  constexpr int longestLoad = 600 * 60;
  // At least one frame runs before the world is first asked about. The limit is 36000 frames, ten
  // minutes at 60 a second. RunFrame is called directly, so these frames are neither counted nor
  // watched.
  for (int frame = 0; frame == 0 || !WorldStands(); ++frame) {
    Require(frame < longestLoad, "the world to stand");
    RunFrame();
  }
  if (setup.lessons == Lessons::Skipped) SkipLessons();
}

// May be called again when nothing runs, as the destructor does after an explicit quit: BeforeQuit
// is then left out, but AfterQuit still comes.
void Player::Quit() {
  if (runtime && setup.referee) setup.referee->BeforeQuit();
  runtime.reset();
  if (setup.referee) setup.referee->AfterQuit();
}

void Player::Relaunch() {
  Quit();
  Launch();
}

void Player::RunFrame(OffscreenHost* drawnBy) {
  if (drawnBy == nullptr) {
    runtime->RunFrame();
  } else {
    runtime->RunFrameUnsaved();
    drawnBy->Draw([this] { runtime->SaveFrame(); });
  }
  if (setup.referee) setup.referee->AfterFrame();
}

void Player::NextFrame() { PlayFrame(nullptr); }

void Player::NextFrame(OffscreenHost& drawnBy) { PlayFrame(&drawnBy); }

void Player::PlayFrame(OffscreenHost* drawnBy) {
  RunFrame(drawnBy);
  // Counted before the callback, so SecondsPlayed already includes this frame when the callback
  // asks.
  ++framesPlayed;
  if (afterEachFrame) afterEachFrame();
}

void Player::Wait(double seconds) {
  // Rounds to the nearest frame: 0.3 s is 18 frames, and 0.005 s is none at all.
  for (long left = std::lround(seconds / Runtime::frameSeconds); left > 0; --left) NextFrame();
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what,
                       double patience) {
  const double deadline = SecondsPlayed() + patience;
  // The condition is asked before the deadline, so one that already holds costs no frame, and one
  // that comes true on the last frame still counts.
  while (!condition()) {
    if (SecondsPlayed() >= deadline) {
      throw PlayError(fmt::format("waited {} s in vain for {}", patience, what));
    }
    NextFrame();
  }
}

double Player::SecondsPlayed() const {
  return static_cast<double>(framesPlayed) * Runtime::frameSeconds;
}

void Player::Picture(std::string_view name) {
  if (setup.shotsDirectory.empty()) return;
  std::filesystem::create_directories(setup.shotsDirectory);
  Screenshot(fmt::format("{}/{:02}_{}.png", setup.shotsDirectory, ++picturesTaken, name));
}

void Player::Screenshot(const std::string& file) {
  Require(host.Save(file), file + " to be written");
}

IndividualBlock& Player::BlockAt(GridCoordinate cell) {
  IndividualBlock* const block = Find<Grid>().BlockAt(cell);
  if (block == nullptr) throw PlayError("there is no block at " + BlockName(cell));
  return *block;
}

BuildingType Player::BuildingAt(GridCoordinate cell) {
  const BuildingData* const building = BlockAt(cell).NetworkBuilding();
  if (building != nullptr) return building->typeOfBuilding;
  const auto* const consumer = BlockAt(cell).Slot().TryBelow<ConsumerBuildingData>();
  return consumer != nullptr ? consumer->typeOfThisConsumer : BuildingType::Null;
}

}  // namespace gridwright
