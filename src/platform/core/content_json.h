#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/content.h"

namespace gridwright {

// Parses a JSON content file, which may hold comments, and returns what `read` makes of it. Bad
// syntax, a missing key or a wrong type rejects the file. Slow to compile: for .cpp files only.
template <class Reader>
auto ReadContentJson(std::string_view file, Reader&& read) {
  try {
    return read(nlohmann::json::parse(ReadContentFile(file), nullptr, true, true));
  } catch (const nlohmann::json::exception& error) {
    RejectContent(file, error.what());
  }
}

}  // namespace gridwright
