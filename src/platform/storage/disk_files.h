#pragma once

#include <memory>
#include <string>

#include "platform/storage/file_operations.h"

namespace gridwright {

enum class Durability {
  SurvivesPowerCut,
  SurvivesKill,  // Never waits for the disk: for tests and long headless playtests.
};

// Creates the directory if need be and keeps it locked for as long as the result lives. Throws
// `FatalError` when it cannot be used, or another copy of the game is using it.
std::unique_ptr<FileOperations> OpenDiskFiles(const std::string& directory, Durability durability);

}  // namespace gridwright
