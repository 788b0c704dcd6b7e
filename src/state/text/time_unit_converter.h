#pragma once

#include <string>

namespace gridwright {

struct TimeUnitConverter {
  // A countdown from its largest unit down: "05", "01:05", "01:00:00", "01:00:00:00". Zero is
  // "00:00:00" and -5 is "-00:00:05".
  static std::string GetConvertedTime(int timeInSeconds);
};

}  // namespace gridwright
