#pragma once

#include "state/buildings/building_type.h"

// Opens and closes the canvases that hang over a block. At most one of them is open at a time;
// a payment canvas whose job is running is hidden, and does not count.
namespace gridwright {

class IndividualBlock;
struct Job;

// Offers to clear the block's trees if it has any, and otherwise to build `selected` on it.
void InstantiateGmskCanvas(IndividualBlock& block, BuildingType selected);
void InstantiateGmskCanvas(const Job& job);

// Opens the action menu over the block's network building.
void InstantiateDuoCanavs(IndividualBlock& block);

// Closes the open action menu or payment canvas, without a sound.
void DeleteExistingCanvasIfAny();

// A warehouse picker waits for the player. Until it is answered, taps on the world are ignored and
// no other canvas opens.
bool IsPickerOpen();

}  // namespace gridwright
