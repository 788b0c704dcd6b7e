#include "interface/display/non_freq_update_canvas.h"

#include "interface/display/rank_picture.h"
#include "platform/scene/scene.h"
#include "state/economy/banks.h"
#include "state/ranks/handle_rank_points_and_ranks.h"

namespace gridwright {
namespace {

constexpr double highlightSeconds = 0.25;

}  // namespace

void NonFreqUpdateCanvas::Start() {
  restingColour = currentRankPointsPer1000Slider->colour;
  ShowRank();

  auto& ranks = Find<HandleRankPointsAndRanks>();
  ranks.OnRankRestored.Subscribe(*this, [this] { ShowRank(); });
  ranks.OnRankDowngraded.Subscribe(*this, [this] { ShowRank(); });
  ranks.OnRankUpgraded.Subscribe(*this, [this] {
    ShowRank();
    Run(GlowForPromotion());
  });
  ranks.OnRankPointChanged.Subscribe(*this, [this] {
    ShowPoints();
    sliderHighlight.Stop();
    sliderHighlight = Run(HighlightSlider());
  });
}

void NonFreqUpdateCanvas::ShowRank() {
  const Ranks rank = RankPointsBank::Get().currentRank;
  currentRankText->SetText(std::string(NameOf(rank)));
  currentRankImage->picture = RankPicture(rank);
  ShowPoints();
}

void NonFreqUpdateCanvas::ShowPoints() const {
  currentRankPointsPer1000Slider->fill =
      static_cast<float>(RankPointsBank::Get().balance % 1000) / 1000;
}

Routine NonFreqUpdateCanvas::GlowForPromotion() const {
  rankUpgradeGlowImageYellow->SetActive(true);
  rankUpgradeGlowImageYellow->SetLocalScale(Vec3(1.4F));
  currentRankImage->Object().SetLocalScale(Vec3(1.55F));
  co_await Seconds(highlightSeconds);
  currentRankImage->Object().SetLocalScale(Vec3(1));
  rankUpgradeGlowImageYellow->SetActive(false);
}

Routine NonFreqUpdateCanvas::HighlightSlider() const {
  currentRankPointsPer1000Slider->colour = restingColour.WithAlpha(1);
  pointsSliderHighlighterImage->SetActive(true);
  co_await Seconds(highlightSeconds);
  currentRankPointsPer1000Slider->colour = restingColour;
  pointsSliderHighlighterImage->SetActive(false);
}

}  // namespace gridwright
