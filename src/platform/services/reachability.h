#pragma once

#include <functional>

#include "platform/core/per_run.h"

namespace gridwright {

// Whether the internet can be reached. Cheap enough to ask every frame.
class Reachability : public PerRun<Reachability> {
 public:
  bool IsReachable();

  // Asked at most once a second. The real game sets it to `HasNetworkConnection`; a run without a
  // window must not depend on its machine's network.
  std::function<bool()> probe = [] { return true; };

 private:
  double nextProbe = 0;
  bool isReachable = true;
};

// Whether an interface other than the loopback is up and has an address that leads off its own
// link. Nothing is sent.
bool HasNetworkConnection();

}  // namespace gridwright
