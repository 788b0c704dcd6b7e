#pragma once

#include "platform/core/colour.h"
#include "platform/scene/component.h"

namespace gridwright {

class ConsumerStation;
class HealthBuilding;
namespace ui {
class Image;
}

// The bar of a power reserve, in a consumer's panel. It is hidden until a reserve counts down.
class PowerReserveDisplay final : public Component {
 public:
  void Show(float shareFull, bool isPowered);
  void GlowOnAddingPower();

  Handle<ui::Image> sliderFill;
  Handle<ui::Image> glow;
  Colour poweredColour;
  Colour unpoweredColour;
  Colour glowColour;

 private:
  Routine BlinkSliderPowerLoss();
  Routine GlowSliderBackgroundCoroutine();

  RoutineHandle blinker;
};

// A store of power in a consumer station, which drains and costs money when it is empty. The game
// does not start it: a station has power exactly while current flows.
class PowerReserve final : public Component {
 public:
  void StartCountdown() { Run(MyPowerConsumptionCountdown()); }

  int GetMyPowerReserve() const { return myPowerReserve; }
  // The countdown then begins from this value, not from a full store.
  void SetMyPowerReserve(int reserve);
  // One power level's worth of the power station's generation.
  void AddPower();
  // For developers: keeps the store topped up.
  void AddPowerEveryFiveSecondsDEBUG();
  void HandleLosses() const;

 private:
  ConsumerStation& Station() const;
  HealthBuilding& Health() const;
  PowerReserveDisplay& Display() const;
  int Capacity() const;
  Routine MyPowerConsumptionCountdown();
  void SetMyPowerStatus() const;

  int myPowerReserve = 0;
  bool valueLoadedAndSet = false;
};

}  // namespace gridwright
