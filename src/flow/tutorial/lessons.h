#pragma once

#include "platform/routines/routine.h"

// The steps of the lessons. Each one passes what the player has already done or can no longer do,
// and saves the step that comes after it. tutorial.cpp puts them in order.
namespace gridwright {

class Guide;

namespace lessons {

// The chain that the town starts with (first_chain_lessons.cpp).
Routine RepairPowerStation(Guide& guide);
Routine RepairFirstSubStation(Guide& guide);
Routine RepairPowerLine(Guide& guide);
Routine RepairSecondSubStation(Guide& guide);
Routine CollectFirstReward(Guide& guide);
Routine ClearConsumerPlot(Guide& guide);
Routine StockWarehouse(Guide& guide);
Routine ExplainRewards(Guide& guide);

// A chain of the player's own (second_chain_lessons.cpp).
Routine BuildConsumer(Guide& guide);
Routine ClearPowerStationPlot(Guide& guide);
Routine BuildPowerStation(Guide& guide);
Routine BuildFirstSubStation(Guide& guide);
Routine BuildFirstPole(Guide& guide);
Routine BuildSecondPole(Guide& guide);
Routine BuildSecondSubStation(Guide& guide);
Routine BuildConsumerStation(Guide& guide);
Routine FuelPowerStation(Guide& guide);
Routine SayGoodbye(Guide& guide);

// When the first power station is overloaded (mid_game_lessons.cpp).
Routine RaisePowerLevel(Guide& guide);
Routine OrderUpgrade(Guide& guide);
Routine PraiseUpgrade(Guide& guide);

}  // namespace lessons
}  // namespace gridwright
