#include "platform/core/clock.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace gridwright {

void Clock::Advance(double realSeconds) {
  // After a stall the game carries on where it stood, so that briefly raised flags are still seen.
  constexpr double longestFrame = 0.2;
  const double seconds = std::min(realSeconds, longestFrame) * timeScale;
  now += seconds;
  realNow += realSeconds;
  frameTime = static_cast<float>(seconds);
  realFrameTime = static_cast<float>(realSeconds);
  smoothedFrameTime += (frameTime - smoothedFrameTime) * 0.2F;
  ++frame;
}

std::string LocalTimeText(const char* pattern) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 128> text{};
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &local)};
}

}  // namespace gridwright
