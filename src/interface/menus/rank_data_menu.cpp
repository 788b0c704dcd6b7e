/*
 * Fills the rank page from RankPointsBank and the display, at the start and whenever the page
 * slides in or out. Between two slides its values stay as they were.
 */
#include "interface/menus/rank_data_menu.h"

#include "interface/display/non_freq_update_canvas.h"
#include "interface/menus/anim_controller_menu.h"
#include "interface/settings/player_name.h"
#include "platform/controls/controls.h"
#include "platform/scene/scene.h"
#include "state/economy/banks.h"

namespace gridwright {

void RankDataMenu::Start() {
  UpdateValues();
  Find<AnimControllerMenu>().OnRankDataMenuActivationSwitched.Subscribe(*this,
                                                                        [this] { UpdateValues(); });
}

void RankDataMenu::UpdateValues() const {
  const RankPointsBank& bank = RankPointsBank::Get();
  // Copied from the display, so the badge is the one that ShowRank set last.
  rankImage->picture = Find<NonFreqUpdateCanvas>().currentRankImage->picture;
  playerName->SetText(PlayerName());
  rankName->SetText(std::string(NameOf(bank.currentRank)));
  rankPoints->SetText(std::to_string(bank.balance));

  const auto held = static_cast<std::size_t>(bank.currentRank);
  for (std::size_t rung = 0; rung < ladder.size(); ++rung) {
    // With a held rank of 2, rungs 0 to 2 are opaque and the rest are faded.
    ladder[rung]->alpha = rung <= held ? 1 : fadedAlpha;
  }
  // The ladder needs a rung for every rank, in the order of Ranks, as at throws beyond its end.
  ladderMarker->SetParent(ladder.at(held)->Object());
}

}  // namespace gridwright
