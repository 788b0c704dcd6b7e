/*
 * Pins down the texts that players see, and the way back from text to value where there is one.
 * Each test walks a table of inputs with their expected texts or values, then, for the parsers, a
 * list of texts that must be refused. Amounts are refused by an exception, coordinates by an empty
 * result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "state/buildings/building_type.h"
#include "state/text/money_converter.h"
#include "state/text/time_unit_converter.h"

namespace gridwright {
namespace {

TEST(Formatting, AmountsKeepTwoDecimalsAndTheSuffixChosenBeforeRounding) {
  // 999999 is 999.999 thousands, which rounds to 1000 but keeps the K picked before. 1005 is 1.005
  // thousands and rounds up to 1.01K. Negative amounts get no suffix. The first pair spells out
  // its type so that the whole list is 64 bits wide.
  for (const auto& [amount, text] : {std::pair<std::int64_t, const char*>{0, "0"},
                                     {999, "999"},
                                     {-5000, "-5000"},
                                     {1000, "1K"},
                                     {1005, "1.01K"},
                                     {1500, "1.5K"},
                                     {1234567, "1.23M"},
                                     {999999, "1000K"},
                                     {2147483647, "2.15B"},
                                     {std::numeric_limits<std::int64_t>::max(), "9.22Qi"}}) {
    EXPECT_EQ(MoneyConverter::FormatCurrency(amount), text);
  }
}

TEST(Formatting, ShownAmountsAreReadBackAndOtherTextsRefused) {
  for (const auto& [text, amount] :
       {std::pair{"999", 999}, {"-5", -5}, {"1.5K", 1500}, {"2.01K", 2010}, {"2M", 2000000}}) {
    EXPECT_EQ(MoneyConverter::DigitCurrency(text), amount);
  }
  // A fraction without a suffix is refused, and so is "nan", which the standard library's own
  // number parsing would accept.
  for (const char* text : {"", "abc", "K", "1.2.3K", "1.5", "nanK", "5Dc"}) {
    EXPECT_THROW(MoneyConverter::DigitCurrency(text), std::invalid_argument) << text;
  }
}

TEST(Formatting, CountdownsStartAtTheirLargestUnit) {
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Zero and negative times take another form:
  // hours are shown even when they are zero, and a dot follows the days.
  for (const auto& [seconds, text] : {std::pair{5, "05"},
                                      {60, "01:00"},
                                      {3600, "01:00:00"},
                                      {86399, "23:59:59"},
                                      {90061, "01:01:01:01"},
                                      {0, "00:00:00"},
                                      {-5, "-00:00:05"},
                                      {-90061, "-1.01:01:01"}}) {
    EXPECT_EQ(TimeUnitConverter::GetConvertedTime(seconds), text);
  }
}

TEST(Formatting, BuildingNamesGiveBackTheirFamilyAndBlock) {
  const std::string name = BuildingName(BuildingType::ConsumerAmusementParkL2, {3, -12});
  // The name carries the family but not the level, so the L2 of the type cannot be read back from
  // it.
  EXPECT_EQ(name, "AmusementPark_3,-12");
  EXPECT_EQ(FamilyFromName(name), BuildingFamily::AmusementPark);
  EXPECT_EQ(CoordinateFromName(name), (GridCoordinate{3, -12}));
  // These lack a number, have one too many, or hold one beyond 32 bits.
  for (const char* text : {"", "Mine_", "Mine_3", "Mine_3,", "3,4,5", "99999999999,1"}) {
    EXPECT_FALSE(CoordinateFromName(text)) << text;
  }
}

}  // namespace
}  // namespace gridwright
