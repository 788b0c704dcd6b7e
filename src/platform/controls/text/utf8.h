#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gridwright::ui {

inline constexpr char32_t brokenCharacter = 0xFFFD;

// Takes the first character off `text`, which must not be empty.
char32_t TakeCharacter(std::string_view& text);
// Neither a control character nor a broken one.
constexpr bool IsPrintable(char32_t character) {
  const bool isControl = character < U' ' || (character >= 0x7F && character < 0xA0);
  return !isControl && character != brokenCharacter;
}
std::size_t CountCharacters(std::string_view text);
void RemoveLastCharacter(std::string& text);

}  // namespace gridwright::ui
