#pragma once

#include <optional>

#include "interface/jobs/job.h"
#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Label;
}

// On the countdown canvas.
class Timer final : public Component {
 public:
  void Show(int seconds) const;

  // A standing building may have a badge where a site has its countdown.
  Vec3 overSite{};
  Vec3 overBuilding{};
  Handle<ui::Label> label;
};

// Saves a job's remaining time in its block's record, from which the next launch resumes it.
// `supplier` is the warehouse whose van serves the job, if any.
void SaveCountdown(const Job& job, int secondsLeft, std::optional<GridCoordinate> supplier);
// Does nothing for a block without a countdown.
void ClearCountdown(IndividualBlock& block);

}  // namespace gridwright
