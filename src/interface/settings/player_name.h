#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gridwright {

// In characters, not bytes.
inline constexpr std::size_t longestPlayerName = 24;
inline constexpr const char* defaultPlayerName = "Kelvarin";

// The stored name, or "" when there is none; without control characters, and cut to the limit even
// if the preferences were edited by hand. It may look like markup: show it in a label with
// `Markup::Literal`, or put it into rich text through `ui::Escaped`.
std::string PlayerName();
void StorePlayerName(std::string_view name);

}  // namespace gridwright
