/*
 * Keeps the stock and capacity of one building and passes each change on. The methods that change
 * a number then call UpdateWarehouseDataAndCalltoSaveInDict, which writes the record, shows the
 * stock and raises OnChanged. SetUp reads the old record back before Start writes a new one. The
 * busy flag and its lamp stand apart from this and are not put in the record.
 */
#include "network/stock/stock_holder.h"

#include <algorithm>

#include "network/looks/building_appearance.h"
#include "network/power/power_station_working.h"
#include "network/stock/current_stock_status_object.h"
#include "network/stock/warehouse_manager.h"
#include "platform/drawing/model_view.h"
#include "platform/scene/scene.h"
#include "state/buildings/building_data.h"
#include "state/economy/saturate.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

constexpr float lampGlow = 0.4F;

}  // namespace

void IndividualWareHousePowerstationStatus::SetUp() {
  // The saved capacity is not read here, so a rebuilt building starts with that of its new level.
  totalCapacity =
      GameDataMisc::Get().Of(Object().Get<BuildingData>().typeOfBuilding).initialCapacity;
  // Read before anything can use the holder, because its first write replaces the record.
  if (const StockRecord* record = Find<WareHouseManager>().RecordAt(MyCoord())) {
    currentStock = record->currentStock;
    if (auto* powerhouse = Object().Try<PowerStationWorking>()) {
      powerhouse->RestorePowerLevel(record->powerLevel);
    }
  }
  SetIsWarehouseBusy(false);
}

void IndividualWareHousePowerstationStatus::Start() { UpdateWarehouseDataAndCalltoSaveInDict(); }

void IndividualWareHousePowerstationStatus::AddToCurrentStockProperty(
    int increaseCurrentStockAmount) {
  // The stock rises first: a start burns coal at once, and would find none.
  currentStock = SaturatingAdd(currentStock, increaseCurrentStockAmount);
  UpdateWarehouseDataAndCalltoSaveInDict();
  if (auto* powerhouse = Object().Try<PowerStationWorking>()) powerhouse->StartCurrentIfDark();
}

void IndividualWareHousePowerstationStatus::SubFromCurrentStockProperty(
    int decreaseCurrentStockAmount) {
  // The stock can fall below 0: taking 8 from 5 leaves -3. Callers can ask
  // IfSufficientCurrentBalanceAvailable first.
  currentStock = SaturatingSubtract(currentStock, decreaseCurrentStockAmount);
  UpdateWarehouseDataAndCalltoSaveInDict();
}

void IndividualWareHousePowerstationStatus::AddToTotalCapacityProperty(int increaseCapacityAmount) {
  AddToTotalCapacity(SaturatingAdd(totalCapacity, increaseCapacityAmount));
}

void IndividualWareHousePowerstationStatus::AddToTotalCapacity(int newTotalCapacity) {
  totalCapacity = newTotalCapacity;
  UpdateWarehouseDataAndCalltoSaveInDict();
}

int IndividualWareHousePowerstationStatus::GetCurrentCapacity() const {
  // Negative while the stock exceeds the capacity: 100 less 120 is -20.
  return SaturatingSubtract(totalCapacity, currentStock);
}

float IndividualWareHousePowerstationStatus::FilledShare() const {
  return std::clamp(static_cast<float>(currentStock) / static_cast<float>(totalCapacity), 0.0F,
                    1.0F);
}

void IndividualWareHousePowerstationStatus::SetIsWarehouseBusy(bool isBusy) {
  isWarehouseBusy = isBusy;
  PaintLamp(isBusy);
}

Routine IndividualWareHousePowerstationStatus::BusyStatusIndicatorBlinker() {
  constexpr double blinkSeconds = 0.2;
  // The flag is tested once a cycle, so blinking may go on for up to about 0.4 seconds after the
  // work ends. The last paint is the free colour.
  while (isWarehouseBusy) {
    PaintLamp(true);
    co_await Seconds(blinkSeconds);
    PaintLamp(false);
    co_await Seconds(blinkSeconds);
  }
}

void IndividualWareHousePowerstationStatus::PaintLamp(bool asBusy) const {
  if (!busyStatusIndicator) return;
  const auto& looks = Find<CentralMaterialReference>();
  const Colour colour = asBusy ? looks.busyLamp : looks.freeLamp;
  // The whole material is replaced, so slot and glow must be given again with each colour.
  busyStatusIndicator->look.Slot(MaterialSlot::Lamp).material = Material{
      .colour = {colour.r, colour.g, colour.b}, .slot = MaterialSlot::Lamp, .glow = lampGlow};
}

bool IndividualWareHousePowerstationStatus::IsPowerHouse() const {
  return Object().Get<BuildingData>().Family() == BuildingFamily::PowerStation;
}

GridCoordinate IndividualWareHousePowerstationStatus::MyCoord() const {
  return Object().Get<BuildingData>().GetBlock().Coordinates();
}

void IndividualWareHousePowerstationStatus::UpdateWarehouseDataAndCalltoSaveInDict() {
  // A building removed in this frame must not bring its record back.
  if (Object().IsDoomed()) return;
  StockRecord record{.totalCapacity = totalCapacity, .currentStock = currentStock};
  if (auto* powerhouse = Object().Try<PowerStationWorking>()) {
    // The record is built afresh each time, so the power level must be asked for again or the save
    // would lose it.
    record.powerLevel = powerhouse->PowerStatitionSliderValue();
    powerhouse->IfSufficientCoalAvailable();
  } else {
    // Reported when false too, so that refilling takes the state back.
    Object().Get<BuildingAppearance>().Report(LookState::NoStock, currentStock <= 0);
  }
  Find<WareHouseManager>().AddIndivWarehouseDataToDict(MyCoord(), record);
  // FilledShare would not do here: its clamp turns an overfull store into 1, which would change
  // the heap instead of leaving it.
  Object().Get<CurrentStockStatusObject>().SetCurrentCapacityView(
      static_cast<float>(currentStock) / static_cast<float>(totalCapacity));
  // Raised last, so that listeners find the record already written.
  OnChanged.Raise();
}

}  // namespace gridwright
