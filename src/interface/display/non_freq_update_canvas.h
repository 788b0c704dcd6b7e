#pragma once

#include "platform/controls/widgets/image.h"
#include "platform/controls/widgets/label.h"
#include "state/ranks/ranks.h"

namespace gridwright {

// Shows the player's rank and the progress through the current thousand rank points.
class NonFreqUpdateCanvas final : public Component {
 public:
  void Start() override;

  Handle<ui::Label> currentRankText;
  Handle<ui::Image> currentRankImage;
  Handle<SceneObject> rankUpgradeGlowImageYellow;
  // The bar. It turns opaque for a moment when the points change, and the marker shows.
  Handle<ui::Image> currentRankPointsPer1000Slider;
  Handle<SceneObject> pointsSliderHighlighterImage;

 private:
  void ShowRank();
  void ShowPoints() const;
  Routine GlowForPromotion() const;
  Routine HighlightSlider() const;

  Ranks currentDisplayRank = Ranks::Trainee;
  Colour restingColour;
  RoutineHandle sliderHighlight;
};

}  // namespace gridwright
