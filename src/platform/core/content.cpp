/*
 * Finds and reads content below one root folder and turns failures into a FatalError. Every
 * function resolves its argument through ContentPath, RejectContent included, so callers pass the
 * relative name and not an already resolved path.
 */
#include "platform/core/content.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/errors.h"

namespace gridwright {

std::string ContentPath(std::string_view file) {
  // Looked up on every call, so a change of the variable affects later reads.
  const char* const chosen = std::getenv("GRIDWRIGHT_CONTENT");
  return fmt::format("{}/{}", chosen != nullptr ? chosen : GRIDWRIGHT_CONTENT_DIR, file);
}

std::string ReadContentFile(std::string_view file) {
  const std::ifstream stream(ContentPath(file), std::ios::binary);
  if (!stream) RejectContent(file, "cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> ListContentFolder(std::string_view folder) {
  std::error_code error;
  std::vector<std::string> names;
  // If the folder cannot be opened, the error code is set and the loop runs zero times, leaving
  // the report to the check below.
  for (const auto& entry : std::filesystem::directory_iterator(ContentPath(folder), error)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  if (error) RejectContent(folder, error.message());
  // Directory order is unspecified; sorting makes it the same everywhere.
  std::ranges::sort(names);
  return names;
}

void RejectContent(std::string_view file, std::string_view problem) {
  throw FatalError(fmt::format("{}: {}", ContentPath(file), problem));
}

}  // namespace gridwright
