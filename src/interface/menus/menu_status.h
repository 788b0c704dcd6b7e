#pragma once

#include <cstddef>

namespace gridwright {

// The seven panels of the menu screen, and none of them.
enum class MenuStatus {
  MainMenu,
  OptionsMenu,
  SettingsMenu,
  RankDataMenu,
  ShopMenu,
  SocialMediaMenu,
  UsernameMenu,
  MenuClosed,
};

inline constexpr std::size_t menuPanelCount = 7;

}  // namespace gridwright
