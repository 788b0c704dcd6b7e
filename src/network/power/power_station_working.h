#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace gridwright {

class ConsumerStation;
class HealthBuilding;
class IndividualWareHousePowerstationStatus;
namespace ui {
class Slider;
}

enum class Current { Stopped, Started };

// On every power station: weighs generation against demand, and burns coal while both suffice.
class PowerStationWorking final : public Component {
 public:
  void SetUp() override;

  // The power level: the slider's value as a whole number.
  int PowerStatitionSliderValue() const;
  // Puts the slider back where it was saved, without switching anything.
  void RestorePowerLevel(int level);

  int PowerGenerationValue() const;
  int GetMyConsumersPowerneeds() const;
  // Also shows or clears the overloaded look.
  bool IfSufficientPowerAvailable();
  bool IsOverloaded() const { return isOverloaded; }

  int GetPowerStationCoalNeedEveryInterval() const;
  // Whether the stock covers one burn. Also shows or clears the look of a station out of coal.
  bool IfSufficientCoalAvailable();

  // A station counts from its first attempt to start the current until it is removed.
  void AddConsumerStation(ConsumerStation& station);
  // Tries to start the current if the power station or any of its consumers is without it.
  void StartCurrentIfDark();

  // Told of every start and stop along the chain. The next burn then falls due at once.
  void CoalCoroutine(Current current);
  // The chimneys smoke while any of the chain draws current.
  void HandlePowerstationSmoke();

  Handle<ui::Slider> powerStationSlider;

 private:
  int PowerDrawingConsumers() const;
  void HandlePowerStationOverload(bool isOverLoaded);
  void PowerGenerationCapacityHandler();
  Routine UseCoalCoroutine();
  Routine HandleOverload();

  HealthBuilding* thisHealthBuilding = nullptr;
  IndividualWareHousePowerstationStatus* stockHolder = nullptr;
  std::vector<Handle<ConsumerStation>> myConsumerStations;
  RoutineHandle coalCoroutine;
  bool isOverloaded = false;
  bool isRestoringPowerLevel = false;
  bool isCoalLoopStoppingCurrent = false;
};

}  // namespace gridwright
