#include "playtest/scenarios/scenarios.h"

namespace gridwright {
namespace {

void Show(Player& player, std::string_view name) {
  player.Picture(name);
  player.RequireTidyScreen();
}

void TourTheStartScene(Player& player) {
  player.Wait(2);
  Show(player, "logo");
  player.Wait(5);
  if (player.CanPress("Save Name")) {
    player.Type("Name Entry", "Robin");
    Show(player, "name_screen");
    player.Press("Save Name");
  }
  Show(player, "title");
  player.Press("Play");
  Show(player, "loading");
  player.EnterTown();
}

}  // namespace

void PlayTour(Player& player, double /*seconds*/) {
  TourTheStartScene(player);
  Show(player, "town");
}

}  // namespace gridwright
