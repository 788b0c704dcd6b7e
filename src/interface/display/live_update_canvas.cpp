/*
 * Keeps the balance labels and the clock current. SetUp subscribes to the banks and Start fills
 * the labels; after that each change event redraws its own label and may ask for a pulse, while a
 * repeating timer redraws the time.
 */
#include "interface/display/live_update_canvas.h"

#include <fmt/core.h>

#include "platform/scene/scene.h"
#include "state/clock/game_timer_data.h"
#include "state/economy/banks.h"
#include "state/saves/game_firsts_init_checker.h"
#include "state/text/money_converter.h"

namespace gridwright {
namespace {

constexpr std::array shownResources{
    Resource::Coal,      Resource::Workers,    Resource::BuildingMaterial,
    Resource::GameMoney, Resource::RankPoints, Resource::SpecialKeys};

std::string BalanceText(Resource resource) {
  const int balance = BankOf(resource).balance;
  if (resource == Resource::GameMoney) return MoneyConverter::FormatCurrency(balance);
  return std::to_string(balance) + (resource == Resource::Workers ? " Workers" : "");
}

}  // namespace

void LiveUpdateCanvas::SetUp() {
  for (const Resource resource : shownResources) {
    // The resource is captured by value, because the handler outlives the loop.
    BankOf(resource).OnBalanceChanged.Subscribe(*this,
                                                [this, resource] { UpdateBalanceInUI(resource); });
  }
}

void LiveUpdateCanvas::Start() {
  if (Find<GameFirstsInitChecker>().IsFirstStart()) {
    SetStartingBalances();
    // This follows the handing out, since it reads the banks, and it replaces any text that a
    // change event may have drawn.
    for (const Resource resource : shownResources) ShowStartingBalance(resource);
  } else {
    // Going through the normal update means that a later launch also asks for a pulse of every
    // icon but the workers'.
    for (const Resource resource : shownResources) UpdateBalanceInUI(resource);
  }
  UpdateGameTimeUi();
  Every(1, 1, [this] { UpdateGameTimeUi(); });
}

void LiveUpdateCanvas::UpdateBalanceInUI(Resource resource) {
  ViewOf(resource).amount->SetText(BalanceText(resource));
  if (resource != Resource::Workers) OnPulseWanted.Raise(resource);
}

// Until it first changes, material is shown in the short form and the others as bare numbers.
void LiveUpdateCanvas::ShowStartingBalance(Resource resource) {
  const int balance = BankOf(resource).balance;
  ViewOf(resource).amount->SetText(resource == Resource::BuildingMaterial
                                       ? MoneyConverter::FormatCurrency(balance)
                                       : std::to_string(balance));
}

void LiveUpdateCanvas::UpdateGameTimeUi() const {
  const PlayTime& time = Find<GameTimerData>().gameCurrentTime;
  currentGameTimeUI->SetText(
      fmt::format("{:02}:{:02}:{:02}", time.hours, time.minutes, time.seconds));
}

}  // namespace gridwright
