#include "playtest/career/career.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "flow/tutorial/progress.h"
#include "playtest/guided_player.h"
#include "playtest/scenarios/scenarios.h"
#include "state/economy/banks.h"
#include "state/tuning/game_data_misc.h"

namespace gridwright {
namespace {

using enum BuildingType;

constexpr double minutesToFirstPromotion = 10;
constexpr double fewestMinutesToTop = 180;
constexpr double mostMinutesToTop = 360;
constexpr double longestPayback = 120;
// Between the first two rows of consumers that a career fills, where a grown town shows best.
constexpr GridCoordinate townCentre{5, 1};

Ranks Rank() { return RankPointsBank::Get().currentRank; }

// False if the scenario's time runs out first.
template <class Goal>
bool PlayUntil(Career& career, const Player& player, double seconds, Goal isReached) {
  while (!isReached()) {
    if (player.SecondsPlayed() >= seconds) return false;
    career.MakeRound();
  }
  return true;
}

bool ReachRank(Career& career, const Player& player, double seconds, Ranks rank, double minutes) {
  return PlayUntil(career, player, seconds, [&] {
    Require(career.Minutes() <= minutes,
            fmt::format("to be {} within {} minutes", NameOf(rank), minutes));
    return Rank() >= rank;
  });
}

// The town as it has grown, whether or not the career reached the top. The camera moves only for
// the picture, so that a run without one plays as before.
void PictureTheTown(Player& player) {
  if (player.Setup().shotsDirectory.empty()) return;
  player.LookAt(townCentre);
  player.Wait(1);
  player.Picture("town");
}

int MaximumCapacityOf(BuildingType type) { return GameDataMisc::Get().Of(type).maximumCapacity; }

void RequireEverythingWasWorthBuying(const Accounts& accounts, double minutes) {
  for (const BuildingType type :
       {PowerStationL1, SubStationL1, PowerLineL1, ConsumerL1, WareHouseL1}) {
    Require(accounts.HasBought(type), "to have needed a " + NameOf(type));
  }
  // An industry earns what the warehouse shop would have asked for its material, once it is used.
  constexpr std::array earners{ConsumerHotelL1, ConsumerAmusementParkL1, ConsumerIndustryL1,
                               PowerStationL2, PowerStationL3};
  for (const BuildingType type : earners) {
    const std::optional<double> payback = accounts.PaybackOf(type);
    Require(payback && *payback <= longestPayback, NameOf(type) + " to earn its price");
  }
  // Also each one that has had the time.
  for (const Accounts::Purchase& purchase : accounts.purchases) {
    if (std::ranges::find(earners, purchase.type) == earners.end() ||
        purchase.boughtAt + longestPayback > minutes) {
      continue;
    }
    Require(purchase.repaidAt && *purchase.repaidAt - purchase.boughtAt <= longestPayback,
            fmt::format("the {} of minute {:.0f} to earn its price", NameOf(purchase.type),
                        purchase.boughtAt));
  }
  // Neither shop sells coal, so without mines the town would have gone dark.
  Require(accounts.coalLoaded > accounts.coalAtStart, "to burn more coal than the town began with");
  Require(accounts.WasEachUsed(ConsumerMineL1), "the coal of every mine to be burnt");
  Require(accounts.WasEachUsed(ConsumerIndustryL1), "the material of every industry to be used");
  // A warehouse is raised a level only for a job that the level below cannot hold.
  for (const BuildingType type : {WareHouseL2, WareHouseL3}) {
    Require(accounts.HasBought(type), "to have needed a " + NameOf(type));
    for (const Accounts::Purchase& purchase : accounts.purchases) {
      if (purchase.type != type) continue;
      Require(purchase.material >
                  MaximumCapacityOf(TypeOf(BuildingFamily::WareHouse, LevelOf(type) - 1)),
              NameOf(type) + " to hold what the level below cannot");
    }
  }
  Require(accounts.mostMaterialUnused <= MaximumCapacityOf(WareHouseL3),
          "material to be used rather than pile up");
}

enum class Purse { Emptied, Kept };

struct Absence {
  Ranks rank;
  double minutes;
  Purse purse;
  // To have the whole town working, and every lost rank point back.
  double minutesToRecover;
};

// The last is long enough for every building to break.
constexpr Absence absences[] = {
    {Ranks::Trainee, 30, Purse::Emptied, 10},
    {Ranks::Deputy_Secretary, 30, Purse::Emptied, 20},
    {Ranks::Chief_Secretary, 125, Purse::Kept, 180},
};

}  // namespace

void PlayCareer(Player& player, double seconds) {
  // A saved town plays on, but its times and takings are not those of a whole career.
  const bool isWhole = SavedTutorialStep() != TutorialProgress::End;
  FollowTheGuide(player, {.pay = Pay::Money});
  Career career(player);
  const bool isAtTheTop =
      ReachRank(career, player, seconds, Ranks::Field_Engineer, minutesToFirstPromotion) &&
      ReachRank(career, player, seconds, Ranks::Chief_Of_Staff, mostMinutesToTop);
  PictureTheTown(player);
  const Accounts& accounts = career.Books();
  accounts.Print();
  if (!isAtTheTop || !isWhole) return;

  Require(career.Minutes() >= fewestMinutesToTop, "the top rank to take three hours");
  RequireEverythingWasWorthBuying(accounts, career.Minutes());
  const double shareSaving = accounts.minutesSaving / career.Minutes();
  Require(shareSaving > 0.1, "money to be short at times");
  Require(shareSaving < 0.6, "more to do than to save up");
  Require(accounts.keysSpent > 0, "a use for keys");
}

void PlayNeglect(Player& player, double seconds) {
  FollowTheGuide(player, {.pay = Pay::Money});
  Career career(player);
  for (const Absence& absence : absences) {
    if (!PlayUntil(career, player, seconds, [&] { return Rank() >= absence.rank; })) return;
    player.WaitUntilVansAreHome();
    if (absence.purse == Purse::Emptied) {
      GameMoneyBank::Get().balance = 0;
      SpecialTokenBank::Get().balance = 0;
    }
    const int points = RankPointsBank::Get().balance;
    career.WalkAway(absence.minutes);
    player.Picture("neglected");
    const int lost = points - RankPointsBank::Get().balance;

    const double back = career.Minutes();
    const bool hasRecovered = PlayUntil(career, player, seconds, [&] {
      Require(career.Minutes() - back <= absence.minutesToRecover, "the town to recover");
      return Career::IsTownWorking() && RankPointsBank::Get().balance > points;
    });
    if (!hasRecovered) return;
    fmt::print("absence rank={} minutes={} pointsLost={} recovery={:.1f}\n", NameOf(absence.rank),
               absence.minutes, lost, career.Minutes() - back);
  }
}

}  // namespace gridwright
