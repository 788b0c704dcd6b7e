#pragma once

#include <cstdint>
#include <string>

#include "platform/core/per_run.h"

namespace gridwright {

// Time as the frames see it, in seconds since the launch. Game time follows the time scale; real
// time does not.
class Clock : public PerRun<Clock> {
 public:
  double Now() const { return now; }
  double RealNow() const { return realNow; }
  float FrameTime() const { return frameTime; }
  float RealFrameTime() const { return realFrameTime; }
  float SmoothedFrameTime() const { return smoothedFrameTime; }
  std::uint64_t Frame() const { return frame; }

  void Advance(double realSeconds);

  float timeScale = 1;

 private:
  double now = 0;
  double realNow = 0;
  float frameTime = 0;
  float realFrameTime = 0;
  float smoothedFrameTime = 1.0F / 60;
  std::uint64_t frame = 0;
};

// The local date and time in a strftime pattern.
std::string LocalTimeText(const char* pattern);

}  // namespace gridwright
