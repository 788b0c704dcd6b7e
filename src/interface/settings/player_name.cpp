/*
 * Passes the name through one filter on its way into the preferences and again on its way out.
 */
#include "interface/settings/player_name.h"

#include "platform/controls/text/utf8.h"
#include "state/saves/player_pref_central.h"

namespace gridwright {
namespace {

constexpr const char* usernameKey = "username";

std::string Cleaned(std::string_view name) {
  std::string clean;
  // Rejected characters do not count towards the limit: 3 control characters followed by 24
  // letters still give all 24 letters.
  for (std::size_t count = 0; !name.empty() && count < longestPlayerName;) {
    const std::string_view before = name;
    if (!ui::IsPrintable(ui::TakeCharacter(name))) continue;
    // TakeCharacter shortens the view from the front, so the difference in size is the character's
    // length in bytes: 2 when 10 bytes become 8.
    clean += before.substr(0, before.size() - name.size());
    ++count;
  }
  return clean;
}

}  // namespace

std::string PlayerName() {
  return Cleaned(PlayerPrefCentral::GetStringFromPlayerPref(usernameKey));
}

void StorePlayerName(std::string_view name) {
  PlayerPrefCentral::SetStringToPlayerPref(usernameKey, Cleaned(name));
}

}  // namespace gridwright
