#pragma once

#include "construction/refusal.h"

namespace gridwright {

class BuildingData;

// Refuses a building that a running job uses: removing or rebuilding it would strand the job.
Refusal CheckIdle(const BuildingData& building);

}  // namespace gridwright
