#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gridwright::ui {

// Takes the first character off `text`, which must not be empty. Broken bytes give U+FFFD.
char32_t TakeCharacter(std::string_view& text);
std::size_t CountCharacters(std::string_view text);
void RemoveLastCharacter(std::string& text);

}  // namespace gridwright::ui
