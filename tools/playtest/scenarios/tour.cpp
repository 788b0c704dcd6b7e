// Every screen, panel and prompt, reached by finger. Each must be tidy, and gets its picture.

#include <fmt/core.h>

#include <utility>

#include "interface/display/live_update_canvas.h"
#include "interface/minimap/mini_map_controller.h"
#include "interface/shop/shop_catalogue.h"
#include "network/production/consumer_processes_handler.h"
#include "platform/controls/widgets/label.h"
#include "platform/core/application.h"
#include "platform/services/reachability.h"
#include "platform/storage/storage.h"
#include "playtest/scenarios/scenarios.h"
#include "state/blocks/individual_block.h"
#include "state/economy/banks.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

constexpr GridCoordinate warehouse{0, 2};
constexpr GridCoordinate powerStation{-1, 0};
constexpr GridCoordinate pole{0, -1};
constexpr GridCoordinate industry{1, 0};
constexpr GridCoordinate woodedPlot{3, 2};
constexpr GridCoordinate lockedPlot{1, -4};
// As long as a name may be.
constexpr const char* longName = "Wilhelmina Wattsworthing";

// Plays the steps in a fixed order on one player, which it borrows and which must outlive it. Each
// step counts on where the one before left the game, so moving one means checking which panels are
// open and what has been built or paid for by then.
class Tour {
 public:
  explicit Tour(Player& player) : player(player) {}

  // The save is looked for before the game is touched, so nothing that the tour itself causes to
  // be written can change the answer.
  void Play() {
    // Somebody's own town is neither rebuilt nor erased.
    const bool isNewTown = !Storage::Get().Files().Read("dictBlockData.dat");
    StartScene();
    // Runs before the other steps because it relaunches the game into an erased town; anything
    // done earlier in the town would be lost.
    if (isNewTown) Reset();
    BuildMenu();
    if (isNewTown) {
      Repairs();
      Stock();
      Building();
      Production();
      Prompts();
    }
    Map();
    Menus();
    Shop();
    DeveloperTools();
  }

 private:
  // The wait gives what was just opened 0.6 seconds to settle. The picture comes before the two
  // checks, so it exists even if one of them stops the run.
  void Show(std::string_view name) {
    player.Wait(0.6);
    player.Picture(name);
    player.RequireTidyScreen();
    player.RequireNoTapThroughTheControls();
  }

  void PressAndShow(std::string_view control, std::string_view name) {
    player.Press(control);
    Show(name);
  }

  // Waits for the text itself, because these screens change in their own time and not straight
  // after a press. The text, in quotes, also names what is being waited for.
  void ShowOnceSeen(std::string_view text, std::string_view name) {
    player.WaitUntil([&] { return player.Sees(text); }, fmt::format("\"{}\"", text), 30);
    Show(name);
  }

  // The steps are timed from the launch. The name screen is looked for after about 6.6 seconds: 1,
  // then 0.6 inside Show, then 5. A saved town may not ask for a name, so that part depends on
  // whether the button is there.
  void StartScene() {
    player.Wait(1);
    Show("logo");
    player.Wait(5);
    if (player.CanPress("Save Name")) {
      player.Type("Name Entry", "Robin");
      Show("name_screen");
      player.Press("Save Name");
    }
    Show("title");
    PressAndShow("Play", "loading");
    player.EnterTown();
    Show("town");
  }

  void BuildMenu() {
    PressAndShow("Power Supply Open", "build_network");
    player.Press("Power Supply Retract");
    // Gives the first list time to fold away before the second is opened.
    player.Wait(1);
    PressAndShow("Consumer Buildings Open", "build_consumers");
    player.Press("Consumer Buildings Retract");
  }

  // Answers No to the delete question so that the pole is still there to repair, then opens its
  // actions again. The pole is paid for with money, with pictures of the payment and the
  // countdown; the other three cells are repaired with keys, without pictures.
  void Repairs() {
    player.OpenActions(pole);
    Show("action_menu");
    PressAndShow("Delete", "delete_question");
    player.Press("No");
    player.OpenActions(pole);
    PressAndShow("Repair", "repair_payment");
    player.PressPay(pole, Pay::Money);
    Show("repair_countdown");
    for (const GridCoordinate cell : {powerStation, {-1, -1}, {1, -1}}) {
      player.Repair(cell, Pay::Keys);
    }
    // The power station is pictured only when no van is still out on a repair.
    player.WaitUntilVansAreHome();
    player.OpenPanel(powerStation);
    Show("power_station_panel");
    player.OpenActions(powerStation);
    Show("power_station_actions");
    player.Press("Close");
  }

  void Stock() {
    player.OpenPanel(warehouse);
    Show("warehouse_panel");
    player.OpenStockPanel(warehouse);
    PressAndShow("Stock/More", "warehouse_stock");
    player.Press("Stock/Pay Gems");
    PressAndShow("Upgrade Level", "warehouse_upgrade");
    player.CloseStockPanel();
    player.OpenStockPanel(powerStation);
    PressAndShow("Stock/More", "power_station_stock");
    player.Press("Stock/Pay Gems");
    player.CloseStockPanel();

    player.Press("Warehouses Button");
    player.Press("Warehouse List/Choose");
    PressAndShow("Buy/More", "warehouse_shop");
    player.Press("Warehouse Shop/Close");
    // The next step taps a plot in the town. While "Actions" can still be pressed the panel is in
    // the way, and the tap could land on it.
    player.WaitUntil([this] { return !player.CanPress("Actions"); }, "the panel to fold away");
  }

  // Follows one hotel from the trees on its plot to the building site. The warehouse is picked
  // only after payment, and the site is pictured once its timer runs.
  void Building() {
    player.TapFreeBlock(woodedPlot);
    Show("trees_payment");
    player.Offer(BuildingType::ConsumerHotelL1, woodedPlot);
    Show("build_payment");
    player.PressPay(woodedPlot, Pay::Money);
    player.WaitForPicker();
    player.Wait(3);
    Show("warehouse_picker");
    player.PickWarehouse();
    // Held by reference so that the condition below reads the live timer flag. A copy would keep
    // the value of this moment, and the wait would not see the van arrive.
    const Block& site = Player::BlockAt(woodedPlot).thisBlockData;
    player.WaitUntil([&] { return site.isTimerActive; }, "the van to arrive");
    Show("building_site");
    player.WaitUntilVansAreHome();
  }

  // Pictures the same building in two states. The reward has to be collected after its picture,
  // and the wait for a running cycle keeps the second picture from falling between two cycles.
  void Production() {
    const ConsumerProcessesHandler& production = Player::ProductionAt(industry);
    player.LookAt(industry);
    player.WaitUntil([&] { return production.IsRewardGenerated(); }, "a reward");
    Show("reward");
    player.Collect(industry);
    player.WaitUntil([&] { return production.IsCycleRunning(); }, "the next cycle");
    Show("production");
  }

  void Map() {
    player.Press("Open Map");
    player.Wait(0.5);
    const auto& map = Find<MiniMapController>();
    // The map's camera gives a point within the map's own view, so the corner of that view on the
    // screen is added before tapping. With the corner at (200, 100) and the icon at (50, 30), the
    // finger goes to (250, 130).
    const Vec2 icon = map.miniMapCamera->WorldToScreen(Player::BlockAt(pole).Object().Position());
    player.TapAt(map.miniMapExpandedScreen->GetFrame().ScreenRect().min + icon);
    Show("map");
    player.Press("Close Map");
  }

  void Menus() {
    PressAndShow("Menu Button", "main_menu");
    player.Press("Main Menu/Name");
    PressAndShow("Save Name", "name_panel");
    // The first entry gives the type of the whole list, so the others need no std::pair. Each turn
    // starts with Back because the page before it, at first the name panel, is still open.
    for (const auto& [entry, name] :
         {std::pair{"Rank", "rank_page"}, {"Postcard", "postcard"}, {"Settings", "settings"}}) {
      player.Press("Back");
      PressAndShow(std::string("Main Menu/") + entry, name);
    }
    player.Press("Back");
    player.Press("Close Menu");
  }

  void Shop() {
    PressAndShow("Shop Button", "shop_money");
    PressAndShow("Gems Tab", "shop_gems");
    // The title comes from the catalogue, so the tour still finds the button when the first
    // product is renamed or replaced.
    player.Press("Buy " + ShopCatalogue::Get().consItemsSK.front().product.title);
    Show("purchase_sheet");
    player.Press("Confirm Purchase");
    PressAndShow("Watch Advertisement", "advertisement");
    ShowOnceSeen("are yours", "advertisement_watched");
    player.Press("Close Advertisement");
    player.Press("Close Menu");
  }

  void DeveloperTools() {
    player.Press("Menu Button");
    player.Press("Main Menu/Options");
    PressAndShow("Frame Rate Switch", "options");
    player.Press("Report Bug");
    player.Type("Report Text", "Only passing through on the tour: nothing is wrong.");
    Show("bug_report");
    player.Press("Send Report");
    Show("bug_report_sending");
    // Expects the sending to fail, so the tour has to run where a report cannot be delivered.
    ShowOnceSeen("Not sent", "bug_report_failed");
    player.Press("Bug Report/Close");
  }

  void Prompts() {
    // Makes the game believe it is offline whatever the machine's connection, so that the message
    // below can be relied on.
    Reachability::Get().probe = [] { return false; };
    player.Tap(lockedPlot);
    ShowOnceSeen("No internet", "locked_land_and_offline");

    // Earning and spending this much by finger would take hours.
    Bank& money = GameMoneyBank::Get();
    // Empties the bank and keeps the amount, so that the upgrade cannot be afforded; money.Add
    // gives it back after the picture. The balance is written directly, so the amount on the
    // screen is set to match by hand.
    const int savings = std::exchange(money.balance, 0);
    Find<LiveUpdateCanvas>().ViewOf(Resource::GameMoney).amount->SetText("0");
    player.OpenActions(powerStation);
    player.Press("Upgrade");
    Show("upgrade_payment");
    player.Press("Game Money");
    player.Wait(4);
    Show("low_balance");
    money.Add(savings);
    player.Press("Close");
    auto& ranks = Find<HandleRankPointsAndRanks>();
    // One point more than the first requirement, to be past it even from an empty bank: a
    // requirement of 100 gives 101.
    const int points = GameDataMisc::Get().rankPointsReq.front() + 1;
    ranks.AddToRankPointsBank(points);
    Show("promotion");
    player.Press("Close Rank Prompt");
    // Takes away all points but one, which is 100 from a balance of 101, to fall back below the
    // requirement.
    ranks.SubToRankPointsBank(RankPointsBank::Get().balance - 1);
    Show("demotion");
    player.Press("Close Rank Prompt");
  }

  void Reset() {
    player.Press("Settings Button");
    PressAndShow("Reset Progress", "reset_question");
    PressAndShow("Erase Town", "reset_countdown");
    // The game only raises a flag when the countdown is over; the relaunch itself is left to the
    // player object.
    player.WaitUntil([] { return Application::Get().wantsRelaunch; }, "the relaunch", 6);
    player.Relaunch();
    player.Wait(5);
    // The longest name goes in here so that the later screens are checked with the text that is
    // hardest to fit.
    player.Type("Name Entry", longName);
    player.Press("Save Name");
    player.EnterTown();
  }

  Player& player;
};

}  // namespace

void PlayTour(Player& player, double /*seconds*/) { Tour(player).Play(); }

}  // namespace gridwright
