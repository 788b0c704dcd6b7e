#pragma once

#include <string>

#include "state/ranks/ranks.h"

namespace gridwright {

// The name of a rank's badge among the pictures.
inline std::string RankPicture(Ranks rank) {
  return "rank_" + std::to_string(static_cast<int>(rank));
}

}  // namespace gridwright
