#pragma once

namespace gridwright {

struct DebugSetAllHealthy {
  // For developers: repairs every broken building free of charge.
  static void RepairAllBuildings();
};

}  // namespace gridwright
