#pragma once

#include <string>

#include "state/saves/files/records.h"
#include "state/saves/saved_maps.h"

namespace gridwright {

// The bytes of the save file with this root; docs/save-files.md describes them.
std::string Encode(const CustomClassDataSaveIntArray& totals);
std::string Encode(const RanksEnumSerializable& rank);
std::string Encode(const GameInitBoolsCustomType& flag);
std::string Encode(const BlockToSave& block);
std::string Encode(const BlockMap& blocks);
std::string Encode(const HealthMap& healths);
std::string Encode(const ChainNamesMap& chains);
std::string Encode(const StockMap& stocks);
std::string Encode(const TreesMap& trees);
std::string Encode(const ConsumerMap& consumers);

}  // namespace gridwright
