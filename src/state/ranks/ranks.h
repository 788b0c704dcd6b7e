#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gridwright {

// The numbers are saved, so they never change.
enum class Ranks : std::int32_t {
  Trainee,
  Field_Engineer,
  Junior_Engineer,
  Chief_Engineer,
  Deputy_Secretary,
  Chief_Secretary,
  Chief_Of_Staff,
};
inline constexpr int rankCount = 7;

// As the display shows it, such as "Field_Engineer".
constexpr std::string_view NameOf(Ranks rank) {
  constexpr std::array<std::string_view, rankCount> names{
      "Trainee",          "Field_Engineer",  "Junior_Engineer", "Chief_Engineer",
      "Deputy_Secretary", "Chief_Secretary", "Chief_Of_Staff"};
  return names[static_cast<std::size_t>(rank)];
}

}  // namespace gridwright
