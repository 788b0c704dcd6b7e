#pragma once

#include "platform/core/colour.h"
#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Image;
}

enum class HazardBand { Green, Orange, Red };

HazardBand BandOf(int hazardValue);

// The hazard meter of the display. It takes its colour five seconds after each change of supply.
class GameHazardStatusSliderController final : public Component {
 public:
  void SetUp() override;

  HazardBand ShownBand() const { return shownBand; }

  static void HospitalUnhealthyAlert();
  static void OrangeAlert();
  static void RedAlert();
  void SOSalertBlurScreen(bool screenStatus) const;
  // Fades an image in and out for five seconds.
  void Highlight(ui::Image& image);

  Handle<ui::Image> gameStatusSliderImage;
  // Blinks in the red band, and is hidden in the others.
  Handle<ui::Image> gameStatusSliderBlinkerImage;
  Handle<ui::Image> sosAlertBlurScreen;
  Colour greenColor;
  Colour orangeColor;
  Colour redColor;

 private:
  Routine SetGameStatusSliderColourAndHazardBlinking();
  Routine HazardImageBlinker() const;

  HazardBand shownBand = HazardBand::Green;
};

}  // namespace gridwright
