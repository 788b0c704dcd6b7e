#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/random.h"
#include "playtest/player.h"
#include "playtest/rules/ledger.h"

namespace gridwright {

// Seeded random play by finger: mostly purposeful, partly blind, and cut short by a quit at any
// frame. A move that does not work out is part of the game. The monkey itself only requires that it
// always finds its way back to the town and that every job ends; all else is for a Referee.
class Monkey {
 public:
  // Counts what it does in `tally`.
  Monkey(Player& player, std::uint64_t seed, Tally& tally)
      : player(player), dice(seed), tally(tally) {}

  // Stops on the frame, whatever is under way.
  void Play(double seconds);
  void PlayWithoutQuitting(double seconds) { PlayUntil(player.SecondsPlayed() + seconds); }

 private:
  // Pacing (monkey.cpp).
  void PlayUntil(double end);
  void MakeMove();
  void ReturnToTown();
  void Rest();
  void Dawdle();

  // Purposeful moves (monkey_work.cpp).
  void Build();
  void Repair();
  void Upgrade();
  void Remove();
  void Collect();
  void TendStock();
  void SetPower();
  void HeedTheGuide();
  void PayAndSend(GridCoordinate cell, const Job& job, Pay pay);
  // Luck, which comes without a finger: twenty minutes would otherwise earn and wear out too
  // little.
  void Windfall();
  void Storm();

  // Blind moves (monkey_blind.cpp).
  void PressAround();
  void PressAnything();
  void TapAnywhere();
  void TapBuilding();
  void DragAnywhere();
  Vec2 AnyPoint();

  Pay AnyPay() { return dice.Chance(0.5F) ? Pay::Money : Pay::Keys; }

  template <class Item>
  Item AnyOf(const std::vector<Item>& items) {
    Require(!items.empty(), "something to choose from");
    return items[dice.Whole(0, static_cast<int>(items.size()))];
  }

  // By the items' `weight`.
  template <class Items>
  auto WeightedOf(const Items& items) {
    int total = 0;
    for (const auto& item : items) total += item.weight;
    int left = dice.Whole(0, total);
    for (const auto& item : items) {
      left -= item.weight;
      if (left < 0) return item;
    }
    throw PlayError("there is nothing to choose from");
  }

  Player& player;
  RandomSequence dice;
  Tally& tally;
};

}  // namespace gridwright
