/*
 * Fills four labels with the player's name, two building counts and the play time whenever the
 * menu controller reports the social media menu as opened. The figures are a snapshot, and do not
 * change while the panel stays open.
 */
#include "interface/menus/town_postcard.h"

#include <fmt/core.h>

#include "interface/menus/anim_controller_menu.h"
#include "interface/settings/player_name.h"
#include "network/consumers/consumer_building_data.h"
#include "platform/controls/widgets/label.h"
#include "platform/scene/scene.h"
#include "state/buildings/building_data.h"
#include "state/clock/game_timer_data.h"

namespace gridwright {

void TownPostcard::Start() {
  Find<AnimControllerMenu>().OnPanelOpened.Subscribe(*this, [this](MenuStatus menu) {
    if (menu == MenuStatus::SocialMediaMenu) Fill();
  });
}

void TownPostcard::Fill() const {
  const PlayTime& time = Find<GameTimerData>().gameCurrentTime;
  playerName->SetText(PlayerName());
  networkBuildings->SetText(std::to_string(FindAll<BuildingData>(Among::All).size()));
  consumerBuildings->SetText(std::to_string(FindAll<ConsumerBuildingData>(Among::All).size()));
  // The minutes are not padded: 3 hours and 5 minutes read "3 h 5 min".
  timePlayed->SetText(fmt::format("{} h {} min", time.hours, time.minutes));
}

}  // namespace gridwright
