/*
 * Walks through the text from the front and notes how many bytes are used up after each character.
 */
#include "interface/messages/typing.h"

#include "platform/controls/text/utf8.h"

namespace gridwright {

std::vector<std::size_t> TypingStops(std::string_view text) {
  std::vector<std::size_t> stops;
  std::string_view rest = text;
  const auto skipTags = [&rest] {
    while (rest.starts_with('<') && rest.find('>') != std::string_view::npos) {
      rest.remove_prefix(rest.find('>') + 1);
    }
  };
  while (!rest.empty()) {
    skipTags();
    if (!rest.empty()) ui::TakeCharacter(rest);
    skipTags();
    // Tags get no stop of their own: "Hi" between a 3-byte and a 4-byte tag gives 4 and 9.
    stops.push_back(text.size() - rest.size());
  }
  return stops;
}

}  // namespace gridwright
