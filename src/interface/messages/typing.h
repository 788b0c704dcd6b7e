#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace gridwright {

// The lengths, in bytes, that a rich text has as it is typed out: one more character each time,
// never part of a character or of a tag.
std::vector<std::size_t> TypingStops(std::string_view text);

}  // namespace gridwright
