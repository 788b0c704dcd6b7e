/*
 * Walks through UTF-8 text one character at a time. Malformed bytes yield `brokenCharacter`, and
 * every call takes at least one byte, so loops over a text end.
 */
#include "platform/controls/text/utf8.h"

#include <bit>

namespace gridwright::ui {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto first = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(first);
  if (length == 0) return first;
  if (length == 1 || length > 4) return brokenCharacter;
  // For the bytes C3 A9 the length is 2 and the mask 0x1F, which leaves 3; the second byte adds
  // 0x29, giving 0xE9.
  char32_t character = first & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not belong stays in `text` and is read as the start of the next
    // character.
    if (text.empty() || !IsContinuation(text.front())) return brokenCharacter;
    character = (character << 6U) | (static_cast<unsigned char>(text.front()) & 0x3FU);
    text.remove_prefix(1);
  }
  return character;
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

void RemoveLastCharacter(std::string& text) {
  while (text.size() > 1 && IsContinuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace gridwright::ui
