#pragma once

#include <string>
#include <vector>

namespace gridwright {

// The rules that hold at the end of every frame once the town stands: chain lists, links, block
// flags, saved maps and scene agree, no stock is overdrawn, and nothing is held without a job.
// One line for each breach.
std::vector<std::string> BrokenRules();

}  // namespace gridwright
