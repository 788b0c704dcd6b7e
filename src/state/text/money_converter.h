#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gridwright {

struct MoneyConverter {
  // 999 as "999", 1500 as "1.5K", 1234567 as "1.23M". Negative amounts are written in full.
  static std::string FormatCurrency(std::int64_t amount);

  // Reads such a text back, without the digits it dropped: never use it to find a price. Throws
  // std::invalid_argument for any other text.
  static std::int64_t DigitCurrency(std::string_view formattedValue);
};

}  // namespace gridwright
