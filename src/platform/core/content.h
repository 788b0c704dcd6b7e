#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gridwright {

// The full path of a file under content/, such as "sounds/click.wav". The environment variable
// GRIDWRIGHT_CONTENT names another folder in its place.
std::string ContentPath(std::string_view file);

// Throws FatalError when the file cannot be read.
std::string ReadContentFile(std::string_view file);

// The names of the files in a content folder, sorted.
std::vector<std::string> ListContentFolder(std::string_view folder);

// Throws FatalError with one line that names the file and what is wrong with it.
[[noreturn]] void RejectContent(std::string_view file, std::string_view problem);

}  // namespace gridwright
