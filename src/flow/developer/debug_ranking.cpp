/*
 * Feeds the game rank points from a fixed list, one amount a call, and a filler text for the
 * message line.
 */
#include "flow/developer/debug_ranking.h"

#include <array>

#include "interface/messages/dialogue_box_handler.h"
#include "state/ranks/handle_rank_points_and_ranks.h"

namespace gridwright {

void DebugRanking::Debug1() {
  constexpr std::array steps{1, 5, 10, 50, 100, 500, 1000, 1500, 2000, 166};
  // The counter stops at the list's size, so at() stays in range.
  if (counter == steps.size()) return;
  Find<HandleRankPointsAndRanks>().AddToRankPointsBank(steps.at(counter++));
}

void DebugRanking::Debug() {
  ShowMessage(
      "Ab jkfd dljfk dfljgkld fl;jdfkljgkd dlf gjd lfjl djlfk jldkjfl ld fjk gdl fjlgjldjf "
      "jglkfdjlkgj");
}

}  // namespace gridwright
