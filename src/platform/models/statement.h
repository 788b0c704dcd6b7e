#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gridwright {

// One line of a model file: `keyword argument... option=value...`. A line that ends in `{` owns
// the lines up to the matching `}`. Every reading operation fails with the file and line.
struct Statement {
  std::string place;  // "file:line".
  std::string keyword;
  std::vector<std::string> arguments;
  std::vector<std::pair<std::string, std::string>> options;  // In the order written.
  std::vector<Statement> children;

  [[noreturn]] void Fail(const std::string& cause) const;
  // Fails on any further argument, and on an option not among `optionNames` (separated by spaces).
  void Allow(size_t mostArguments, std::string_view optionNames) const;

  const std::string& Argument(size_t index) const;
  std::string_view Option(std::string_view name, std::string_view fallback = "") const;

  // Exactly `count` numbers, separated by commas.
  std::vector<float> Numbers(std::string_view text, size_t count) const;
  float Number(std::string_view text) const;
  float Positive(std::string_view text) const;
  // A whole number from `least` to 64.
  int Count(std::string_view text, int least) const;
  glm::vec3 Point(std::string_view text) const;
  // Three positive numbers, or one for all three.
  glm::vec3 Size(std::string_view text) const;
};

std::vector<Statement> ParseStatements(const std::string& fileName, std::string_view text);

// The non-empty pieces of `text` between any of the `separators`.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separators);

}  // namespace gridwright
