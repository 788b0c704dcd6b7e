/*
 * Runs the action menu over a building. Start reads the building's state, shows the buttons that
 * it allows and fits the menu's width to them. Removal is confirmed within the same menu, whereas
 * upgrade and upkeep discard it and open a payment canvas or, for a warehouse's stock, its own
 * panel.
 */
#include "interface/canvases/duo_canvas.h"

#include <algorithm>

#include "construction/removal/delete_building_handler.h"
#include "interface/canvases/block_canvases.h"
#include "interface/jobs/job_runner.h"
#include "interface/panels/building_panel.h"
#include "interface/sound/audio_manager.h"
#include "network/health/health_building.h"
#include "platform/controls/widgets/button.h"
#include "state/buildings/building_data.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

constexpr int confirmationSlots = 3;

// An upgraded type equal to the present one means that there is no higher level, so nothing is
// offered.
bool CanUpgradeChain(const BuildingData& building, const HealthBuilding& health) {
  return building.Family() == BuildingFamily::PowerStation &&
         building.GetBlock().thisBlockData.isChainComplete && health.GetAllGameobjectHealthData() &&
         UpgradedType(building.typeOfBuilding) != building.typeOfBuilding;
}

}  // namespace

void DuoCanvas::Start() {
  thisBuilding = BlockOf(Object())->NetworkBuilding();
  if (thisBuilding) ChooseButtons();
  // ChooseButtons has to run first, because the count depends on what it switched on.
  if (!thisBuilding || ShownButtons() == 0) {
    DestroyButton();
    return;
  }
  const std::string typeName = NameOf(thisBuilding->typeOfBuilding);
  // Cuts the name at its first capital L, so a name like "PlantL2" would read "Plant". Without an
  // L the search gives npos and the whole name stays.
  canvasTitle->SetText(typeName.substr(0, typeName.find('L')));
  ShowConfirmation(false);
}

void DuoCanvas::ChooseButtons() {
  const auto& health = thisBuilding->Object().Get<HealthBuilding>();
  const bool isWarehouse = thisBuilding->Family() == BuildingFamily::WareHouse;
  const Upkeep upkeep = isWarehouse ? Upkeep::None : health.OfferedUpkeep();

  deleteButton->Show(!LiveProcessDataChecker::Get().tutorialRunning);
  upgradeButton->Show(isWarehouse || CanUpgradeChain(*thisBuilding, health));
  if (isWarehouse) upgradeButton->Caption().SetText("Stock Check");
  repair_maintainButton->Show(upkeep != Upkeep::None);
  repair_maintainButton->Caption().SetText(upkeep == Upkeep::Repair ? "Repair"
                                                                    : "Maintainence Repair");
}

int DuoCanvas::ShownButtons() const {
  // Counts the direct children of the parent, so anything else placed there and switched on widens
  // the menu by a slot.
  return static_cast<int>(
      std::ranges::count_if(buttonsParent->Children(), &SceneObject::IsSwitchedOn));
}

void DuoCanvas::ShowConfirmation(bool isShown) {
  confirmationBox->SetActive(isShown);
  buttonsParent->SetActive(!isShown);
  // With edges of 20 and slots of 50, two buttons make the menu 120 wide and the confirmation
  // makes it 170.
  const int slots = isShown ? confirmationSlots : ShownButtons();
  Object().Get<ui::Frame>().size.x = edgesWidth + slotWidth * static_cast<float>(slots);
}

void DuoCanvas::DeleteThisBuilding() {
  PlaySound("ShortClick");
  const Refusal refusal = DeleteBuildingHandler::CheckRemoval(*BlockOf(Object()));
  ReportRefusal(refusal);
  // The question appears only if removal is allowed at this moment; otherwise the buttons stay.
  ShowConfirmation(refusal == Refusal::None);
}

void DuoCanvas::SelectYes() {
  IndividualBlock& block = *BlockOf(Object());
  Object().Discard();
  // The handler gives its own answer here, as things may have changed while the question was open.
  ReportRefusal(Find<DeleteBuildingHandler>().ProcessDeletionInitiation(block));
}

void DuoCanvas::SelectNo() { ShowConfirmation(false); }

void DuoCanvas::UpgradeBuilding() {
  PlaySound("ShortClick");
  Object().Discard();
  // The building may have gone since the menu opened, and then the press only closes the menu.
  if (!thisBuilding) return;
  if (thisBuilding->Family() == BuildingFamily::WareHouse) {
    thisBuilding->Object()
        .GetBelow<BuildingCanvasDataSetter>(Among::All)
        .InstantiateIndivWarehousShopCanvas();
  } else {
    InstantiateGmskCanvas(Job::Upgrade(thisBuilding->GetBlock()));
  }
}

void DuoCanvas::RepairOrMaintainence() {
  PlaySound("ShortClick");
  Object().Discard();
  if (thisBuilding) InstantiateGmskCanvas(Job::Upkeep(thisBuilding->GetBlock()));
}

void DuoCanvas::DestroyButton() {
  Object().Discard();
  PlaySound("LowClick");
}

}  // namespace gridwright
