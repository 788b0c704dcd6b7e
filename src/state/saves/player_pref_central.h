/*
 * Passes each call straight to the shared `Preferences` instance and keeps no state of its own, so
 * it needs no object.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/storage/preferences.h"

namespace gridwright {

// The preference store as the game's rules use it. A missing key reads as 0 or "".
struct PlayerPrefCentral {
  // Takes the data by value so that a caller can move a long string in.
  static void SetStringToPlayerPref(const std::string& prefName, std::string prefData) {
    Preferences::Get().SetString(prefName, std::move(prefData));
  }
  static std::string GetStringFromPlayerPref(const std::string& prefName) {
    return Preferences::Get().GetString(prefName);
  }
  static void SetIntToPlayerPref(const std::string& prefName, int prefData) {
    Preferences::Get().SetInt(prefName, prefData);
  }
  // A stored 0 and a missing key look the same here, so a caller that must tell them apart needs
  // another sign.
  static int GetIntFromPlayerPref(const std::string& prefName) {
    return Preferences::Get().GetInt(prefName);
  }
  static void SetFloatToPlayerPref(const std::string& prefName, float prefData) {
    Preferences::Get().SetFloat(prefName, prefData);
  }
  static float GetFloatFromPlayerPref(const std::string& prefName) {
    return Preferences::Get().GetFloat(prefName);
  }
  static void DeleteKey(const std::string& keyToDelete) {
    Preferences::Get().DeleteKey(keyToDelete);
  }
};

}  // namespace gridwright
