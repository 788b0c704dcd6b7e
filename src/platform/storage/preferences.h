#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>

namespace gridwright {

class DataDirectory;

// Small values by key that outlive the run. A change is seen at once, and reaches the disk at the
// end of the frame together with the files that the frame wrote.
class Preferences {
 public:
  static constexpr const char* fileName = "preferences.json";

  static Preferences& Get();

  bool HasKey(const std::string& key) const { return values.contains(key); }

  // The fallback stands in for a key that is missing or holds another kind of value.
  int GetInt(const std::string& key, int fallback = 0) const { return Read(key, fallback); }
  float GetFloat(const std::string& key, float fallback = 0) const { return Read(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback = {}) const {
    return Read(key, fallback);
  }

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

  void DeleteKey(const std::string& key);
  void DeleteAll();

 private:
  friend class Storage;
  using Value = std::variant<int, float, std::string>;

  template <class Kind>
  Kind Read(const std::string& key, const Kind& fallback) const {
    const auto found = values.find(key);
    const Kind* value = found == values.end() ? nullptr : std::get_if<Kind>(&found->second);
    return value != nullptr ? *value : fallback;
  }
  void Set(const std::string& key, Value value);

  void Load(DataDirectory& files);
  void SaveIfChanged(DataDirectory& files);

  std::map<std::string, Value> values;
  bool isChanged = false;
};

}  // namespace gridwright
