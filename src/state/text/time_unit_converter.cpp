/*
 * Splits a number of seconds into units and picks a layout by sign and by the largest unit in use.
 */
#include "state/text/time_unit_converter.h"

#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

namespace gridwright {

std::string TimeUnitConverter::GetConvertedTime(int timeInSeconds) {
  // Widened first, because the lowest int has no positive counterpart of its own type.
  const std::int64_t total = std::abs(std::int64_t{timeInSeconds});
  const std::int64_t days = total / 86400;
  const std::int64_t hours = total / 3600 % 24;
  const std::int64_t minutes = total / 60 % 60;
  const std::int64_t seconds = total % 60;

  // -90061 gives "-1.01:01:01" here, while 90061 gives "01:01:01:01" below.
  if (timeInSeconds <= 0) {
    return fmt::format("{}{}{:02}:{:02}:{:02}", timeInSeconds < 0 ? "-" : "",
                       days > 0 ? fmt::format("{}.", days) : "", hours, minutes, seconds);
  }
  if (days > 0) return fmt::format("{:02}:{:02}:{:02}:{:02}", days, hours, minutes, seconds);
  if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
  if (minutes > 0) return fmt::format("{:02}:{:02}", minutes, seconds);
  return fmt::format("{:02}", seconds);
}

}  // namespace gridwright
