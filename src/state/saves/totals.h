#pragma once

#include "state/saves/files/records.h"

namespace gridwright {

// The balances and the play clock, as the totals file holds them.
CustomClassDataSaveIntArray GatherTotals();

// Writes them back into the banks and the clock, without change events.
void RestoreTotals(const CustomClassDataSaveIntArray& totals);

}  // namespace gridwright
