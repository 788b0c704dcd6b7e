/*
 * Opens the action menu on buildings of the job town and compares its title and buttons with what
 * health, type, chain and tutorial allow. Further tests follow single buttons to the repair
 * canvas, the stock panel and the delete confirmation. MenuTexts reads the menu from the scene
 * each time, so an empty list also proves that a menu has closed.
 */
#include "interface/canvases/block_canvases.h"
#include "interface/canvases/duo_canvas.h"
#include "interface/canvases/gmsk_canvas.h"
#include "platform/controls/widgets/button.h"
#include "state/status/live_process_data_checker.h"
#include "state/text/money_converter.h"
#include "support/job_town.h"

namespace gridwright {
namespace {

using ActionMenu = JobTown;
using Texts = std::vector<std::string>;

// The title, then the buttons' captions; nothing without a menu.
Texts MenuTexts() {
  Texts texts;
  if (const auto* menu = TryFind<DuoCanvas>()) {
    texts.push_back(menu->canvasTitle->Text());
    for (const auto* label : menu->buttonsParent->AllBelow<ui::Label>()) {
      texts.push_back(label->Text());
    }
  }
  return texts;
}

TEST_F(ActionMenu, OffersWhatTheBuildingsStateAllows) {
  const struct {
    GridCoordinate cell;
    int health;
    Texts shown;
  } cases[] = {
      {powerStation, 1000, {"PowerStation", "Delete", "Upgrade"}},
      {powerStation, 400, {"PowerStation", "Delete", "Upgrade", "Maintainence Repair"}},
      {{1, 0}, 1000, {"Consumer", "Delete"}},
      {warehouse, 400, {"WareHouse", "Delete", "Stock Check"}},
      {pole, 250, {"Power", "Delete"}},
      {lastSubStation, 0, {"SubStation", "Delete", "Repair"}},
      // With a broken building in its chain.
      {powerStation, 1000, {"PowerStation", "Delete"}},
  };
  // The order of the rows matters, because health set in one row stays for the next ones. The
  // sub-station broken in the sixth row is what takes Upgrade from the healthy power station in
  // the last.
  for (const auto& [cell, health, shown] : cases) {
    Player::HealthAt(cell).SetHealth(health);
    player.OpenActions(cell);
    player.Picture("menu");
    player.RequireTidyScreen();
    EXPECT_EQ(MenuTexts(), shown);
    player.Press("Close");
  }

  LiveProcessDataChecker::Get().tutorialRunning = true;
  player.TapFreeBlock(lastSubStation);
  // The sub-station is still at health 0 from the table, so Repair is on offer, while the tutorial
  // takes Delete away.
  EXPECT_EQ(MenuTexts(), (Texts{"SubStation", "Repair"}));
  // Outside the tutorial a pole at health 250 offers Delete alone. Here nothing would be left to
  // press, and no menu may be open at all.
  InstantiateDuoCanavs(Player::BlockAt(pole));
  player.NextFrame();
  EXPECT_EQ(MenuTexts(), Texts{});
}

TEST_F(ActionMenu, RepairIsPricedForTheBuildingAndNotForTheMenusChoice) {
  Player::HealthAt(lastSubStation).SetHealth(0);
  // A different building is picked in the build menu first, so that a price taken from that choice
  // would differ from the sub-station's.
  player.Choose(BuildingType::ConsumerHotelL1);
  player.OpenActions(lastSubStation);
  player.Press("Repair");
  const auto& canvas = *TryFind<GmskCanvas>();
  EXPECT_EQ(canvas.canvasTitle->Text(), "SubStation");
  EXPECT_EQ(canvas.moneyCost->Text(),
            MoneyConverter::FormatCurrency(PriceOf(BuildingType::SubStationL1) / 2));

  const int keys = SpecialTokenBank::Get().balance;
  player.PressPay(lastSubStation, Pay::Keys);
  EXPECT_TRUE(Player::HealthAt(lastSubStation).IsHealthy());
  // A repair costs half the building's price in keys as well as in money, with integer division
  // dropping any odd half.
  EXPECT_EQ(SpecialTokenBank::Get().balance,
            keys - PriceOf(BuildingType::SubStationL1, Pay::Keys) / 2);
}

TEST_F(ActionMenu, StockCheckOpensTheWarehousesStockPanel) {
  player.OpenActions(warehouse);
  player.Press("Stock Check");
  EXPECT_EQ(MenuTexts(), Texts{});
  player.CloseStockPanel();
}

TEST_F(ActionMenu, DeleteAsksFirstAndIsTestedAgainAtTheConfirmation) {
  player.OpenActions(warehouse);
  player.Press("Delete");
  player.Picture("confirmation");
  player.RequireTidyScreen();
  player.Press("No");
  // No must lead back to a menu that still works, or this second press would find no button.
  player.Press("Delete");
  // The warehouse turns busy while the question is open, so a test made only when Delete was
  // pressed would miss it.
  Player::StockAt(warehouse).SetIsWarehouseBusy(true);
  player.Press("Yes");
  ExpectMessage(RefusalText(Refusal::Busy));
  EXPECT_EQ(Player::BuildingAt(warehouse), BuildingType::WareHouseL1);
}

}  // namespace
}  // namespace gridwright
