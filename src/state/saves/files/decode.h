#pragma once

#include <string_view>

#include "state/saves/files/records.h"
#include "state/saves/saved_maps.h"

namespace gridwright {

// Reads a save file's bytes into an empty root. Throws `nrbf::FormatError` when they are damaged,
// hold another root, or hold a value that the game has no meaning for.
void Decode(std::string_view bytes, CustomClassDataSaveIntArray& totals);
void Decode(std::string_view bytes, RanksEnumSerializable& rank);
void Decode(std::string_view bytes, GameInitBoolsCustomType& flag);
void Decode(std::string_view bytes, BlockToSave& block);
void Decode(std::string_view bytes, BlockMap& blocks);
void Decode(std::string_view bytes, HealthMap& healths);
void Decode(std::string_view bytes, ChainNamesMap& chains);
void Decode(std::string_view bytes, StockMap& stocks);
void Decode(std::string_view bytes, TreesMap& trees);
void Decode(std::string_view bytes, ConsumerMap& consumers);

}  // namespace gridwright
