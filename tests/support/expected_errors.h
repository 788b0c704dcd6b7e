#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace gridwright {

// While it lives, logged errors and warnings are collected here and do not fail the test.
struct ExpectedErrors {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  LogListener listener{[this](LogLevel level, std::string_view line) {
    (level == LogLevel::Error ? errors : warnings).emplace_back(line);
  }};
};

}  // namespace gridwright
