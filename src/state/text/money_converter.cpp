/*
 * Shortens amounts of 1000 and more to at most two decimals and a suffix, and turns such text back
 * into a number. Both directions share the suffix table, in which each entry stands for a thousand
 * times the one before.
 */
#include "state/text/money_converter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace gridwright {
namespace {

constexpr std::array<std::string_view, 11> suffixes{"K",  "M",  "B",  "T",  "Qa", "Qi",
                                                    "Sx", "Sp", "Oc", "No", "Dc"};

[[noreturn]] void RejectText() { throw std::invalid_argument("Invalid formatted currency value."); }

// The whole text must be consumed, so "", "1.5x" and " 5" are all refused.
template <typename Number>
Number Read(std::string_view text) {
  Number value{};
  const char* end = std::to_address(text.end());
  const auto result = std::from_chars(std::to_address(text.begin()), end, value);
  if (result.ec != std::errc() || result.ptr != end) RejectText();
  return value;
}

}  // namespace

std::string MoneyConverter::FormatCurrency(std::int64_t amount) {
  if (amount < 1000) return std::to_string(amount);

  std::size_t suffix = 0;
  std::int64_t unit = 1000;
  // 1234567 ends with unit 1000000 and "M". The largest int64 stops at "Qi", so the unit cannot
  // overflow.
  while (amount / unit >= 1000) {
    unit *= 1000;
    ++suffix;
  }

  // Whole numbers keep a half such as 1.005K exact, which a double would not.
  const std::int64_t hundredth = unit / 100;
  // 1005 has 100 full hundredths and a remainder of 5, half of 10, so it becomes 101 and prints as
  // "1.01K".
  const std::int64_t hundredths =
      amount / hundredth + (amount % hundredth >= hundredth / 2 ? 1 : 0);
  std::string text = std::to_string(hundredths / 100);
  if (hundredths % 100 != 0) text += '.' + std::to_string(hundredths / 10 % 10);
  if (hundredths % 10 != 0) text += std::to_string(hundredths % 10);
  return text.append(suffixes[suffix]);
}

std::int64_t MoneyConverter::DigitCurrency(std::string_view formattedValue) {
  double unit = 1;
  for (const std::string_view suffix : suffixes) {
    unit *= 1000;
    if (!formattedValue.ends_with(suffix)) continue;
    formattedValue.remove_suffix(suffix.size());
    const double amount = Read<double>(formattedValue) * unit;
    // Written as a negation so that NaN is refused as well, before a cast that could not hold the
    // value.
    if (!(std::abs(amount) < 0x1p63)) RejectText();
    // 2.01 * 1000 falls a hair short of 2010, which must not be truncated to 2009.
    const double nearest = std::round(amount);
    // 1.2345K is 1234.5, too far from a whole number, so the cast cuts it to 1234.
    const bool isWhole = std::abs(amount - nearest) <= std::abs(amount) * 1e-15;
    return static_cast<std::int64_t>(isWhole ? nearest : amount);
  }
  return Read<std::int64_t>(formattedValue);
}

}  // namespace gridwright
