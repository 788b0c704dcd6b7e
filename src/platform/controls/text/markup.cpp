/*
 * Turns marked-up text into letters that each carry their size, colour and weight, and strips or
 * escapes the markup. ParseText and PlainText share one pattern: Pen first tries to take a tag off
 * the front, and failing that an escaped bracket or plain text is taken, so the text shrinks on
 * every pass. What Pen does not accept as a tag is shown as it stands.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/controls/text/text_layout.h"
#include "platform/controls/text/utf8.h"

namespace gridwright::ui {
namespace {

// Deep enough to be read on a light card.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> namedColours{{
    {"red", "#d93a3f"},
    {"green", "#2a9440"},
    {"blue", "#2472d6"},
    {"yellow", "#c98f00"},
    {"orange", "#e0700f"},
    {"purple", "#8a3fe0"},
    {"white", "#ffffff"},
    {"black", "#000000"},
}};

constexpr std::array<std::string_view, 6> tagOpenings{
    "<b>", "</b>", "<color=", "</color>", "<size=", "</size>"};

constexpr std::string_view escapedBracket = "<lt>";

bool TakeEscapedBracket(std::string_view& text) {
  if (!text.starts_with(escapedBracket)) return false;
  text.remove_prefix(escapedBracket.size());
  return true;
}

std::optional<Colour> ReadColour(std::string_view value) {
  if (value.size() > 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
  for (const auto& [name, code] : namedColours) {
    if (name == value) return Colour::Parse(code);
  }
  return Colour::Parse(value);
}

// A percentage refers to the style's size, not to that of an enclosing tag: at 32, "120%" gives
// 38.4. Without leading digits `number` stays 0 and the value is refused.
std::optional<float> ReadSize(std::string_view value, float baseSize) {
  constexpr int largest = 500;
  int number = 0;
  std::from_chars(value.data(), value.data() + value.size(), number);
  if (number <= 0 || number > largest) return std::nullopt;
  return static_cast<float>(number) * (value.ends_with('%') ? baseSize / 100 : 1);
}

// The tags that are open at one point of a text.
class Pen {
 public:
  explicit Pen(const TextStyle& style) : colours{style.colour}, sizes{style.size} {}

  // Takes a tag, or the beginning of one that the text ends in, off its front.
  bool TakeTag(std::string_view& text) {
    // The second test catches a text that ends inside an opening, as "<col" does. The escaped
    // bracket matches no opening and is left to TakeEscapedBracket.
    const auto begins = [text](std::string_view opening) {
      return text.starts_with(opening) || opening.starts_with(text);
    };
    if (text.front() != '<' || std::ranges::none_of(tagOpenings, begins)) return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) {
      text = {};
      return true;
    }
    // With a refused value, such as a size of 0, the text stays untouched and the tag is shown
    // letter by letter.
    if (!Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  Letter Write(char32_t character) const {
    return {character, sizes.back(), colours.back(), isBold};
  }

 private:
  template <class Value>
  static bool Open(std::vector<Value>& stack, std::optional<Value> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  bool Apply(std::string_view tag) {
    // Without a "=", `find` gives npos and adding 1 wraps to 0, so the value is the whole tag.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color")) return Open(colours, ReadColour(value));
    if (tag.starts_with("size")) return Open(sizes, ReadSize(value, sizes.front()));
    // The first entry is the style's own and is never popped, so a surplus closing tag does
    // nothing and `back()` stays valid.
    if (tag == "/color" && colours.size() > 1) colours.pop_back();
    if (tag == "/size" && sizes.size() > 1) sizes.pop_back();
    // Bold is a flag and not a stack, so a single closing tag ends nested ones too.
    if (tag == "b" || tag == "/b") isBold = tag == "b";
    return true;
  }

  std::vector<Colour> colours;
  std::vector<float> sizes;
  bool isBold = false;
};

}  // namespace

std::vector<Letter> ParseText(std::string_view text, const TextStyle& style) {
  std::vector<Letter> letters;
  Pen pen(style);
  while (!text.empty()) {
    const bool isRich = style.markup == Markup::Rich;
    if (isRich && pen.TakeTag(text)) continue;
    letters.push_back(pen.Write(isRich && TakeEscapedBracket(text) ? U'<' : TakeCharacter(text)));
  }
  return letters;
}

std::string PlainText(std::string_view text) {
  std::string plain;
  Pen pen({});
  while (!text.empty()) {
    if (pen.TakeTag(text)) continue;
    plain += text.front();
    // For an escaped bracket, the byte just added was its "<", and all four bytes are dropped.
    // Anything else is copied byte by byte, which keeps UTF-8 sequences whole.
    if (!TakeEscapedBracket(text)) text.remove_prefix(1);
  }
  return plain;
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char byte : text) escaped += byte == '<' ? escapedBracket : std::string_view(&byte, 1);
  return escaped;
}

}  // namespace gridwright::ui
