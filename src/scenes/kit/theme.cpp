/*
 * Reads the theme file into one Theme that lives as long as the program. GetTheme triggers the
 * reading on its first call, and ReadTheme checks each colour and length as it goes, so widgets
 * can use the values without checks of their own.
 */
#include "scenes/kit/theme.h"

#include <string>

#include "platform/core/content_json.h"

namespace gridwright::kit {
namespace {

constexpr std::string_view themeFile = "theme.json";

Theme ReadTheme(const nlohmann::json& json) {
  const auto colour = [&](const std::string& name) {
    const auto parsed = Colour::Parse(json.at("colours").at(name).get<std::string>());
    // RejectContent must not return, because the next line reads the parsed colour.
    if (!parsed) RejectContent(themeFile, name + " is not a colour like #rrggbb");
    return *parsed;
  };
  const auto length = [&](const std::string& name, const char* group = "lengths") {
    const auto value = json.at(group).at(name).get<float>();
    // Zero is refused and 500 is accepted. The panel margins pass through here too, so none of
    // them can be zero.
    if (value <= 0 || value > 500) RejectContent(themeFile, name + " is not between 0 and 500");
    return value;
  };
  const auto margin = [&](const std::string& side) { return length(side, "panelMargin"); };
  // These names must keep the order of Theme's fields, as designated initialisers require. A
  // missing entry in the file makes at() throw.
  return {
      .card = colour("card"),
      .well = colour("well"),
      .tile = colour("tile"),
      .text = colour("text"),
      .mutedText = colour("mutedText"),
      .lightText = colour("lightText"),
      .main = colour("main"),
      .go = colour("go"),
      .danger = colour("danger"),
      .info = colour("info"),
      .premium = colour("premium"),
      .backdrop = colour("backdrop"),
      .radius = length("radius"),
      .smallGap = length("smallGap"),
      .gap = length("gap"),
      .largeGap = length("largeGap"),
      .smallTextSize = length("smallTextSize"),
      .textSize = length("textSize"),
      .titleSize = length("titleSize"),
      .smallestTextSize = length("smallestTextSize"),
      .smallestButton = length("smallestButton"),
      .panelMargin = {margin("left"), margin("top"), margin("right"), margin("bottom")},
  };
}

}  // namespace

const Theme& GetTheme() {
  // If the reading throws, the static stays uninitialised and the next call tries again. After a
  // success, later edits to the file have no effect.
  static const Theme theme = ReadContentJson(themeFile, ReadTheme);
  return theme;
}

}  // namespace gridwright::kit
