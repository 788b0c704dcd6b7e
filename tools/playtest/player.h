#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/maths.h"
#include "platform/host/offscreen_host.h"
#include "platform/routines/event.h"
#include "platform/runtime.h"
#include "state/blocks/grid_coordinate.h"
#include "state/buildings/building_type.h"
#include "state/economy/pay.h"

namespace gridwright {

class BuildingCanvasDataSetter;
class ConsumerProcessesHandler;
class HealthBuilding;
class IndividualBlock;
class IndividualWareHousePowerstationStatus;
class PowerStationWorking;
class Referee;
class WarehouseListCanvasScript;
namespace ui {
class Button;
}

// The player could not do something, or the game did not answer as it should.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws PlayError("expected <what>") unless it holds.
void Require(bool holds, std::string_view what);

// How far a launch takes the player by itself.
enum class Entry {
  // To the town, without the start scene.
  ShortCut,
  // To the town by finger, skipping the name if asked for one.
  StartScene,
  // Only to the first frame of the start scene; go on with EnterTown.
  Logo
};

// Skipped: both lessons count as finished, and the guide does not even say hello.
enum class Lessons { Skipped, Given };

struct PlayerSetup {
  // Without a data directory the player gets a new one, which goes when the player does.
  // Saves do not wait for the disk, which would only slow a long test down.
  LaunchOptions launch{.durability = Durability::SurvivesKill};
  // Where Picture saves; without one it does nothing.
  std::string shotsDirectory;
  // Sees every frame and every launch, if there is one. See rules/referee.h.
  std::shared_ptr<Referee> referee;
  Entry entry = Entry::ShortCut;
  Lessons lessons = Lessons::Skipped;
};

// The town of a first launch. The environment variable GRIDWRIGHT_SHOTS names a shots directory.
PlayerSetup StarterTown();
// The same with the tutorial ahead. See guided_player.h.
PlayerSetup FreshInstall();

// Plays the real scenes without a window, on a virtual clock of 60 frames a second, and by finger:
// what is hidden, covered or off the screen cannot be pressed. What cannot be done throws
// PlayError.
class Player {
 public:
  // Launches, and waits until the world stands.
  explicit Player(PlayerSetup setup);
  ~Player();

  // Launching and time (player.cpp).
  void Launch();
  // From anywhere in the start scene. The time that it takes does not count as played.
  void EnterTown();
  void Quit();
  void Relaunch();
  const PlayerSetup& Setup() const { return setup; }
  void NextFrame();
  // The same, drawn by `host` as a window draws it: the frame's changes are saved while its
  // picture is being filled.
  void NextFrame(OffscreenHost& drawnBy);
  void Wait(double seconds);
  void WaitUntil(const std::function<bool()>& condition, std::string_view what,
                 double patience = 120);
  // Game time since the world first stood, over all launches.
  double SecondsPlayed() const;
  // After every frame. Unlike an event's handler it may throw.
  std::function<void()> afterEachFrame;

  // Pictures.
  void Screenshot(const std::string& file);
  // Saves "NN_name.png" in the shots directory, if there is one.
  void Picture(std::string_view name);

  // The finger on the world (player_touch.cpp).
  void TapAt(Vec2 screenPoint);
  void Drag(Vec2 from, Vec2 to, int frames = 8);
  // Drags until the cell is in the middle of the screen, or as near as the rank allows.
  void LookAt(GridCoordinate cell);
  // Brings the block into view if need be, taps it, and lets the camera come to rest.
  void Tap(GridCoordinate cell);
  // Also waits until the block takes taps, and for what the tap opens to slide in.
  void TapFreeBlock(GridCoordinate cell);

  // Controls (player_controls.cpp), by object name or label; "Shop/Close" also names an ancestor.
  // Each action waits a moment for its control to slide in. See also screen_reader.h.
  void Press(std::string_view control);
  // Scrolls its list if need be.
  void Press(const ui::Button& button);
  // Null unless a finger could press it now.
  static ui::Button* PressableButton(std::string_view control);
  bool CanPress(std::string_view control) const { return PressableButton(control) != nullptr; }
  void Slide(std::string_view name, int value);
  // Reference pixels further down, or further right.
  void Scroll(std::string_view list, float distance);
  // In place of what the field holds.
  void Type(std::string_view field, std::string_view text);
  // As the keyboard does: into the field that takes it, if one does.
  void PressKeys(std::string_view text);
  // Whether a visible text contains it.
  bool Sees(std::string_view text) const;
  // Throws if a visible text is cut off or too small, or a button is too small.
  void RequireTidyScreen() const;
  // Taps each idle spot (screen_reader.h), and throws if the world hears of any of those taps.
  void RequireNoTapThroughTheControls();

  // In the build menu, which is opened for it and closed again (player_build_menu.cpp).
  void Choose(BuildingType type);

  // Jobs (player_jobs.cpp). Each returns once the job is under way. Without a `warehouse` the
  // picker's first usable one supplies it. Trees on a site are cleared first.
  void Order(BuildingType type, GridCoordinate cell, Pay pay,
             std::optional<GridCoordinate> warehouse = std::nullopt);
  void ClearTrees(GridCoordinate cell);
  // Or maintain, whichever the action menu offers.
  void Repair(GridCoordinate cell, Pay pay);
  void Upgrade(GridCoordinate powerStation, Pay pay,
               std::optional<GridCoordinate> warehouse = std::nullopt);
  void Remove(GridCoordinate cell);
  // Until every job has ended, with or without a van, and nothing is rising.
  void WaitUntilVansAreHome();
  // Orders, waits, and requires the building to stand.
  void Build(BuildingType type, GridCoordinate cell, Pay pay);
  // The steps of those, for stories that stop half way.
  void Offer(BuildingType type, GridCoordinate cell);
  void OpenActions(GridCoordinate cell);
  void PressPay(GridCoordinate cell, Pay pay);
  WarehouseListCanvasScript& WaitForPicker();
  void PickWarehouse(std::optional<GridCoordinate> warehouse = std::nullopt);
  static IndividualWareHousePowerstationStatus& StockAt(GridCoordinate cell);

  // The running network (player_network.cpp).
  // Taps a warehouse or power station, and waits for its information panel.
  BuildingCanvasDataSetter& OpenPanel(GridCoordinate cell);
  void SetPowerLevel(GridCoordinate powerStation, int level);
  // Waits for the reward, collects it, and returns the amount that was banked.
  int Collect(GridCoordinate consumer);
  // Waits for a cycle, and presses its skip button.
  void Skip(GridCoordinate consumer);
  // Rewards and penalties may change the rank at any time, and its prompt covers the town.
  void CloseRankPrompt();
  static HealthBuilding& HealthAt(GridCoordinate cell);
  static PowerStationWorking& PowerStationAt(GridCoordinate cell);
  static ConsumerProcessesHandler& ProductionAt(GridCoordinate cell);

  // The stock panel of a warehouse or power station (player_stock.cpp). Each of the three opens it
  // and leaves it closed. Amounts are whole steps: 50 of stock, 100 of capacity.
  void Refill(GridCoordinate cell, int amount, Pay pay = Pay::Keys);
  void Enlarge(GridCoordinate warehouse, int amount, Pay pay);
  void UpgradeWarehouse(GridCoordinate warehouse, Pay pay);
  void OpenStockPanel(GridCoordinate cell);
  void CloseStockPanel();

  // What the town looks like (player.cpp).
  static IndividualBlock& BlockAt(GridCoordinate cell);
  // The network building on the block, or else its consumer building, or Null.
  static BuildingType BuildingAt(GridCoordinate cell);

 private:
  static constexpr double slideSeconds = 0.3;
  static constexpr double longestJob = 1200;

  // Brings the block into view if need be.
  Vec2 AimAt(GridCoordinate cell);
  void RunFrame(OffscreenHost* drawnBy = nullptr);
  void PlayFrame(OffscreenHost* drawnBy);

  PlayerSetup setup;
  bool ownsDataDirectory = false;
  OffscreenHost host;
  std::unique_ptr<Runtime> runtime;
  long framesPlayed = 0;
  int picturesTaken = 0;
};

}  // namespace gridwright
