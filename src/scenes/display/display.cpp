/*
 * Builds the top edge of the screen on one canvas: the rank, the balances, the clock and a notice
 * for when saving fails. The widgets are made here and handed to three components that update
 * them: LiveUpdateCanvas for the amounts and the clock, NonFreqUpdateCanvas for the rank, and
 * SavingNotice. Rank, balances and clock are also registered with BaseReferenceUI, which has to
 * exist by then, so that they can slide off the screen.
 */
#include "scenes/display/display.h"

#include "interface/display/base_reference_ui.h"
#include "interface/display/live_update_canvas.h"
#include "interface/display/non_freq_update_canvas.h"
#include "interface/display/saving_notice.h"
#include "platform/scene/scene.h"
#include "scenes/display/canvas_order.h"
#include "scenes/kit/kit.h"

namespace gridwright {
namespace {

// Enough for everything registered with it: the rank view reaches lowest, 12 + 124 = 136 units
// from the top, and the clock ends at 94 + 38 = 132.
constexpr Vec2 offTheTop{0, 200};

// Feeds two components: the badge, name, bar and highlights go to NonFreqUpdateCanvas, while the
// points themselves are a balance like the others and go to `balances`.
void AddRankView(ui::Canvas& canvas, LiveUpdateCanvas& balances) {
  const kit::Theme& theme = kit::GetTheme();
  auto& panel = kit::Box(canvas, "Rank View", ui::TopLeft(16, 12, 420, 124));
  Find<BaseReferenceUI>().Register(DisplayElement::RankViewPanel, panel, offTheTop);
  auto& card = kit::Card(panel, "Card", ui::Fill({48, 6, 0, 6}));

  auto& view = canvas.Object().Add<NonFreqUpdateCanvas>();
  // Has the place and size of the badge and is added before it, so it lies behind. In a panel 420
  // wide, a centre of -148 puts both at 0 to 124, flush with the left edge, and they overlap the
  // card, which starts at 48.
  auto& glow = kit::Pill(panel, "Glow", theme.main.WithAlpha(0.7F), ui::Centre(-148, 0, 124, 124));
  glow.Show(false);
  view.rankUpgradeGlowImageYellow = glow.Object();
  view.currentRankImage = kit::Icon(panel, "Rank Badge", "rank_0", ui::Centre(-148, 0, 124, 124));

  auto& bar =
      kit::ProgressBar(card, "Rank Progress", ui::BottomLeft(104, 20, 250, 34), kit::Tone::Main);
  bar.colour.a = 0.75F;
  view.currentRankPointsPer1000Slider = bar;
  // Marker and points hang on the bar's parent and not on the bar, so they keep their size
  // whatever the bar does with its own.
  SceneObject& track = bar.Object().Parent();
  auto& marker = kit::Outline(track, "Marker", theme.main, ui::Fill(-5));
  marker.Show(false);
  view.pointsSliderHighlighterImage = marker.Object();

  auto& points = kit::Label(track, "Rank Points", "", ui::Fill({28, 0, 8, 0}));
  points.size = theme.smallTextSize;
  // A view is the object that holds the balance, its icon and its text, in that order, as in
  // AddBalances.
  balances.ViewOf(Resource::RankPoints) = {
      track, kit::Icon(card, "Star", "star", ui::Anchored({0, 0}, {80, 10}, {48, 48})), points};
  // The star grows for a moment whenever the points change: it sits low enough to stay clear of the
  // rank's name, which is drawn over it all the same.
  view.currentRankText =
      kit::Label(card, "Rank Name", "", ui::TopLeft(90, 8, 270, 44), ui::Align::Start);
}

void AddBalances(ui::Canvas& canvas, LiveUpdateCanvas& balances) {
  struct Entry {
    Resource resource;
    const char* name;
    const char* picture;
  };
  // The order here is the order in the row.
  constexpr Entry entries[] = {
      {Resource::GameMoney, "Money Balance", "coin"},
      {Resource::SpecialKeys, "Gems Balance", "gem"},
      {Resource::Coal, "Coal Balance", "coal"},
      {Resource::BuildingMaterial, "Material Balance", "bricks"},
      {Resource::Workers, "Workers Balance", "worker"},
  };
  // The width is exact: five panels of 220 and four gaps of 10 make 1140. Another entry needs 230
  // more.
  auto& row = kit::Row(canvas, "Balances", ui::Top(66, 20, 1140, 72), 10);
  Find<BaseReferenceUI>().Register(DisplayElement::GameEarningValuesPanel, row.GetFrame(),
                                   offTheTop);
  for (const Entry& entry : entries) {
    // The icon is centred at 110 - 77 = 33 and so covers 0 to 66. It overlaps the card, which
    // starts at 18, and the amount begins just after it at 68.
    auto& panel = kit::Box(row, entry.name, ui::Sized(220, 72));
    kit::Card(panel, "Card", ui::Fill({18, 8, 0, 8})).radius = ui::fullyRound;
    auto& amount = kit::Label(panel, "Amount", "", ui::Fill({68, 10, 12, 12}));
    amount.wraps = false;
    balances.ViewOf(entry.resource) = {
        panel.Object(), kit::Icon(panel, "Icon", entry.picture, ui::Centre(-77, 0, 66, 66)),
        amount};
  }
}

void AddClock(ui::Canvas& canvas, LiveUpdateCanvas& balances) {
  const kit::Theme& theme = kit::GetTheme();
  auto& plate =
      kit::Pill(canvas, "Play Clock", theme.text.WithAlpha(0.7F), ui::Top(75, 94, 164, 38));
  // Shares its element with the balances row, so the two are shown and hidden together.
  Find<BaseReferenceUI>().Register(DisplayElement::GameEarningValuesPanel, plate.GetFrame(),
                                   offTheTop);
  kit::Icon(plate, "Icon", "clock", ui::Left(-10, 1, 46, 46));
  auto& clock = kit::Label(plate, "Time", "", ui::Fill({36, 0, 10, 0}));
  clock.size = theme.smallTextSize;
  clock.colour = theme.lightText;
  clock.wraps = false;
  balances.currentGameTimeUI = clock;
}

// Below the clock, where it stays clear of the balances and of the panels that open.
void AddSavingNotice(ui::Canvas& canvas) {
  const kit::Theme& theme = kit::GetTheme();
  // Not registered with BaseReferenceUI, so it does not slide away with the rest of the display.
  auto& panel = kit::Box(canvas, "Saving Notice", ui::Top(75, 150, 780, 100));
  auto& card = kit::Card(panel, "Card", ui::Fill());
  kit::Outline(card, "Edge", theme.danger.WithAlpha(0.8F), ui::Fill());
  kit::Icon(card, "Icon", "warning", ui::Left(20, 0, 64, 64));
  kit::Label(card, "Title", "Your town cannot be saved", ui::TopLeft(104, 10, 650, 44),
             ui::Align::Start)
      .colour = theme.danger;
  auto& reason = kit::Caption(card, "Reason", "", ui::TopLeft(104, 54, 656, 36), ui::Align::Start);

  auto& notice = canvas.Object().Add<SavingNotice>();
  notice.notice = panel.Object();
  notice.reason = reason;
  // The text for each kind of trouble; a new StorageTrouble value needs a line here too. The
  // caption above starts empty and is given to the component to fill.
  notice.reasons = {
      {StorageTrouble::DiskFull, "The storage is full. Free some space and it saves again."},
      {StorageTrouble::ReadOnly, "The storage is read-only. The game keeps trying."},
      {StorageTrouble::Other, "The storage refuses to write. The game keeps trying."},
  };
}

}  // namespace

// LiveUpdateCanvas is added first because the rank view, the balances and the clock all store
// their widgets in it.
void AddDisplay(SceneObject& level) {
  auto& canvas = kit::ScreenCanvas(level, "Display Canvas", canvas_order::display);
  auto& balances = canvas.Object().Add<LiveUpdateCanvas>();
  AddRankView(canvas, balances);
  AddBalances(canvas, balances);
  AddClock(canvas, balances);
  AddSavingNotice(canvas);
}

}  // namespace gridwright
