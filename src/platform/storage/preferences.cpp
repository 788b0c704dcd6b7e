/*
 * Keeps typed values in a map and mirrors them in one JSON file. Load replaces the map with the
 * file's values, setters and deletions mark it as changed, and SaveIfChanged writes the whole map
 * out when it is marked.
 */
#include "platform/storage/preferences.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "platform/storage/data_directory.h"
#include "platform/storage/storage.h"

namespace gridwright {
namespace {

template <class Number>
Number Clamped(const nlohmann::json& number) {
  using Limits = std::numeric_limits<Number>;
  // A double holds every int exactly, so the clamp comes before the cast: 3000000000 becomes
  // 2147483647 instead of overflowing.
  return static_cast<Number>(
      std::clamp<double>(number.get<double>(), Limits::lowest(), Limits::max()));
}

}  // namespace

Preferences& Preferences::Get() { return Storage::Get().preferences; }

void Preferences::Set(const std::string& key, Value value) {
  values[key] = std::move(value);
  isChanged = true;
}

void Preferences::DeleteKey(const std::string& key) {
  values.erase(key);
  isChanged = true;
}

void Preferences::DeleteAll() {
  values.clear();
  isChanged = true;
}

void Preferences::Load(DataDirectory& files) {
  *this = {};
  files.ReadOrSetAside(fileName, [this](std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, broken text parses to a discarded value, which is no object either, so
    // this one test covers both cases.
    if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
    for (const auto& [key, value] : json.items()) {
      // Booleans, nulls, arrays and nested objects match none of the three tests and are dropped.
      if (value.is_number_integer()) values[key] = Clamped<int>(value);
      if (value.is_number_float()) values[key] = Clamped<float>(value);
      if (value.is_string()) values[key] = value.get<std::string>();
    }
  });
}

void Preferences::SaveIfChanged(DataDirectory& files) {
  if (!std::exchange(isChanged, false)) return;
  auto json = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    std::visit([&](const auto& plain) { json[key] = plain; }, value);
  }
  // Invalid UTF-8 in a string is replaced, where the default handler would throw.
  files.Write(fileName, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace gridwright
