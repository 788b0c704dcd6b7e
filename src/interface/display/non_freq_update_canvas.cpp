/*
 * Draws the rank badge, the rank's name and the points bar from RankPointsBank, once at the start
 * and again on the events of HandleRankPointsAndRanks. A rank event redraws everything through
 * ShowRank, which ends in ShowPoints, while a points event redraws the bar alone and flashes it.
 * The bank is not polled, so a change that raises no event stays unseen until the next one.
 */
#include "interface/display/non_freq_update_canvas.h"

#include <utility>

#include "interface/display/rank_picture.h"
#include "platform/scene/scene.h"
#include "state/economy/banks.h"
#include "state/ranks/handle_rank_points_and_ranks.h"

namespace gridwright {
namespace {

constexpr double highlightSeconds = 0.25;

}  // namespace

void NonFreqUpdateCanvas::Start() {
  // Read before a highlight can run: HighlightSlider changes the bar's alpha and needs this colour
  // to return to.
  restingColour = currentRankPointsPer1000Slider->colour;
  ShowRank();

  auto& ranks = Find<HandleRankPointsAndRanks>();
  for (auto* change : {&ranks.OnRankRestored, &ranks.OnRankUpgraded, &ranks.OnRankDowngraded}) {
    change->Subscribe(*this, [this] { ShowRank(); });
  }
  ranks.OnRankPointChanged.Subscribe(*this, [this] {
    ShowPoints();
    // A flash that is still running would otherwise restore the resting colour in the middle of
    // the new one.
    sliderHighlight.Stop();
    sliderHighlight = Run(HighlightSlider());
    pointsSliderHighlighterImage->SetActive(true);
    After(highlightSeconds, [this] { pointsSliderHighlighterImage->SetActive(false); });
  });
}

void NonFreqUpdateCanvas::ShowRank() {
  const Ranks rank = RankPointsBank::Get().currentRank;
  // The exchange yields the rank shown until now, so the glow runs on a rise and not on a fall or
  // a redraw of the same rank.
  if (std::exchange(currentDisplayRank, rank) < rank) Run(GlowForPromotion());
  currentRankText->SetText(std::string(NameOf(rank)));
  currentRankImage->picture = RankPicture(rank);
  ShowPoints();
}

void NonFreqUpdateCanvas::ShowPoints() const {
  // A balance of 2350 leaves 350 and fills 0.35 of the bar; exactly 3000 leaves it empty.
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
  co_await Seconds(highlightSeconds);
  currentRankPointsPer1000Slider->colour = restingColour;
}

}  // namespace gridwright
