#pragma once

#include "platform/routines/event.h"
#include "platform/scene/component.h"
#include "state/blocks/grid_coordinate.h"

namespace gridwright {

class ModelView;

// On every warehouse (building material) and power station (coal). A new one takes the stock and
// power level of its block's saved record, if there is one, and the capacity of its own level.
class IndividualWareHousePowerstationStatus final : public Component {
 public:
  void SetUp() override;
  void Start() override;

  // None of these clamps. Each one saves.
  void AddToCurrentStockProperty(int increaseCurrentStockAmount);
  void SubFromCurrentStockProperty(int decreaseCurrentStockAmount);
  void AddToTotalCapacityProperty(int increaseCapacityAmount);
  void AddToTotalCapacity(int newTotalCapacity);

  bool IfSufficientCurrentBalanceAvailable(int amountToDeduct) const {
    return currentStock >= amountToDeduct;
  }
  // The free room.
  int GetCurrentCapacity() const;
  // From 0 to 1.
  float FilledShare() const;

  // A warehouse is busy while its van is out or it supplies an upgrade. Its lamp shows which.
  bool IfIsWarehouseBusy() const { return isWarehouseBusy; }
  void SetIsWarehouseBusy(bool isBusy);
  // Blinks the lamp for as long as the warehouse is busy. In play the lamp is steady.
  Routine BusyStatusIndicatorBlinker();

  bool IsPowerHouse() const;
  GridCoordinate MyCoord() const;

  // Saves the record and shows the stock.
  void UpdateWarehouseDataAndCalltoSaveInDict();

  // Write these directly only in the frame that creates the building: it saves them when it starts.
  int totalCapacity = 0;
  int currentStock = 0;

  // The stock, the capacity or the power level has been saved.
  Event<> OnChanged;

  // A warehouse's lamp.
  Handle<ModelView> busyStatusIndicator;

 private:
  void PaintLamp(bool asBusy) const;

  bool isWarehouseBusy = false;
};

}  // namespace gridwright
