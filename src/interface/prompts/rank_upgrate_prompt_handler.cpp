/*
 * Fills the rank panel from the rank points bank and shows it; the argument picks only the
 * headline, so the bank must already hold the new rank when Show is called.
 */
#include "interface/prompts/rank_upgrate_prompt_handler.h"

#include "interface/display/rank_picture.h"
#include "state/economy/banks.h"

namespace gridwright {

void RankUpgratePromptHandler::Show(RankChange change) const {
  const RankPointsBank& bank = RankPointsBank::Get();
  baseGO->SetActive(true);
  titleText->SetText(change == RankChange::Promotion ? "Hurray!!! You have been promoted"
                                                     : "Boooo!!! You have been demoted");
  rankImage->picture = RankPicture(bank.currentRank);
  rankName->SetText(std::string(NameOf(bank.currentRank)));
  rankPoints->SetText("Current Rank Points " + std::to_string(bank.balance));
}

}  // namespace gridwright
