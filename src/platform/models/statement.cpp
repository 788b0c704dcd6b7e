/*
 * Parses the text of a model file into a tree of Statements and reads typed values from their
 * words. ParseStatements splits lines with SplitAt and nests blocks by means of a stack. Values
 * stay text until a caller asks for them, when Numbers does the conversion for Number, Positive,
 * Count, Point and Size. A failed check ends in Fail, which throws with the place noted during
 * parsing.
 */
#include "platform/models/statement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "platform/core/errors.h"

namespace gridwright {
namespace {

constexpr int largestCount = 64;

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

void AddWord(Statement& statement, std::string_view word) {
  // The first = splits the word, so a=b=c is option a with the value b=c.
  const size_t equals = word.find('=');
  if (statement.keyword.empty()) {
    statement.keyword = word;
  } else if (equals == std::string_view::npos) {
    statement.arguments.emplace_back(word);
  } else {
    statement.options.emplace_back(word.substr(0, equals), word.substr(equals + 1));
  }
}

}  // namespace

void Statement::Fail(const std::string& cause) const { throw FatalError(place + ": " + cause); }

void Statement::Allow(size_t mostArguments, std::string_view optionNames) const {
  if (arguments.size() > mostArguments) Fail("unexpected " + Quoted(arguments[mostArguments]));
  const std::vector<std::string_view> allowed = SplitAt(optionNames, " ");
  for (const auto& [key, value] : options) {
    if (std::ranges::find(allowed, key) == allowed.end()) {
      Fail(keyword + " has no option " + Quoted(key));
    }
  }
}

const std::string& Statement::Argument(size_t index) const {
  if (index >= arguments.size()) Fail(keyword + " needs more arguments");
  return arguments[index];
}

std::string_view Statement::Option(std::string_view name, std::string_view fallback) const {
  // The first of two equal options wins. An option written as name= gives an empty value, not the
  // fallback. The view points into this statement or the fallback, so it must not outlive them.
  for (const auto& [key, value] : options) {
    if (key == name) return value;
  }
  return fallback;
}

std::vector<float> Statement::Numbers(std::string_view text, size_t count) const {
  std::vector<float> numbers;
  for (const std::string_view piece : SplitAt(text, ",")) {
    const char* last = std::to_address(piece.end());
    float number = 0;
    const auto [end, error] = std::from_chars(std::to_address(piece.begin()), last, number);
    // from_chars stops at the first character it cannot use, so 1.5m is caught by end falling
    // short of last. It also reads inf and nan, which isfinite turns away.
    if (error != std::errc() || end != last || !std::isfinite(number)) {
      Fail(Quoted(piece) + " is not a number");
    }
    numbers.push_back(number);
  }
  // SplitAt drops empty pieces, so 1,,2 counts as two numbers.
  if (numbers.size() != count) {
    Fail("expected " + std::to_string(count) + " number(s) in " + Quoted(text));
  }
  return numbers;
}

float Statement::Number(std::string_view text) const { return Numbers(text, 1)[0]; }

float Statement::Positive(std::string_view text) const {
  const float number = Number(text);
  if (number <= 0) Fail(Quoted(text) + " must be above 0");
  return number;
}

int Statement::Count(std::string_view text, int least) const {
  const float number = Number(text);
  if (number != std::floor(number) || number < static_cast<float>(least) || number > largestCount) {
    Fail(Quoted(text) + " must be a whole number from " + std::to_string(least) + " to " +
         std::to_string(largestCount));
  }
  return static_cast<int>(number);
}

glm::vec3 Statement::Point(std::string_view text) const {
  const std::vector<float> numbers = Numbers(text, 3);
  return {numbers[0], numbers[1], numbers[2]};
}

glm::vec3 Statement::Size(std::string_view text) const {
  if (text.find(',') == std::string_view::npos) return glm::vec3(Positive(text));
  const glm::vec3 size = Point(text);
  if (std::min({size.x, size.y, size.z}) <= 0) Fail(Quoted(text) + " must be above 0");
  return size;
}

std::vector<Statement> ParseStatements(const std::string& fileName, std::string_view text) {
  std::vector<Statement> open(1);  // The file itself, then every block not yet closed.
  for (int lineNumber = 1; !text.empty(); ++lineNumber) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    // Words end at a # comment, and \r as a separator lets Windows line ends through.
    std::vector<std::string_view> words = SplitAt(line.substr(0, line.find('#')), " \t\r");
    if (words.empty()) continue;

    Statement statement;
    // Set first so that a stray } can name its own line. A closed block then replaces this
    // statement and keeps the place of its opening line.
    statement.place = fileName + ":" + std::to_string(lineNumber);
    const bool opensBlock = words.back() == "{";
    if (words.front() == "}") {
      if (open.size() == 1 || words.size() > 1) statement.Fail("stray '}'");
      statement = std::move(open.back());
      open.pop_back();
    } else {
      if (opensBlock) words.pop_back();
      for (const std::string_view word : words) AddWord(statement, word);
    }
    (opensBlock ? open : open.back().children).push_back(std::move(statement));
  }
  // The top of the stack is the innermost open block, so the message names the line where that
  // began.
  if (open.size() > 1) open.back().Fail("'{' is never closed");
  return std::move(open.front().children);
}

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  size_t start = text.find_first_not_of(separators);
  while (start != std::string_view::npos) {
    // For a piece that ends the text this is npos: substr then stops at the end, and the next
    // search finds nothing, which ends the loop.
    const size_t end = text.find_first_of(separators, start);
    pieces.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

}  // namespace gridwright
