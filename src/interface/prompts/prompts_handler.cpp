/*
 * Wires four events to what the player sees: a refused payment opens a message with the text for
 * that price list, and a change of rank opens the rank panel. SetUp only subscribes. A rank change
 * passes through Announce, which drops it, without queuing it, until the reload has completed.
 */
#include "interface/prompts/prompts_handler.h"

#include "interface/messages/dialogue_box_handler.h"
#include "interface/messages/dialogues_data.h"
#include "interface/prompts/rank_upgrate_prompt_handler.h"
#include "platform/scene/scene.h"
#include "state/economy/price_list.h"
#include "state/ranks/handle_rank_points_and_ranks.h"
#include "state/status/live_process_data_checker.h"

namespace gridwright {
namespace {

void Announce(RankChange change) {
  if (LiveProcessDataChecker::Get().isReloadProcessComplete) {
    Find<RankUpgratePromptHandler>().Show(change);
  }
}

}  // namespace

void PromptsHandler::SetUp() {
  const DialoguesData& texts = DialoguesData::Get();
  // The lambdas refer to the object that Get returned, not to the local name, so that object must
  // outlive the subscriptions.
  Find<HandleBuildingCosts>().OnInsufficientBalanceError.Subscribe(
      *this, [&texts] { ShowMessage(texts.lowGameMoneyBalanceText); });
  Find<HandleTimeSavingCost>().OnInsufficientBalanceError.Subscribe(
      *this, [&texts] { ShowMessage(texts.lowSpecialKeysBalanceText); });

  auto& ranks = Find<HandleRankPointsAndRanks>();
  ranks.OnRankUpgraded.Subscribe(*this, [] { Announce(RankChange::Promotion); });
  ranks.OnRankDowngraded.Subscribe(*this, [] { Announce(RankChange::Demotion); });
}

}  // namespace gridwright
