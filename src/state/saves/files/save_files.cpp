/*
 * Ties each root type to one file name and carries it between memory and storage. `SaveData`
 * encodes the root and `LoadData` decodes it, both under the name that `Name` derives from the
 * type. The template bodies live here, so only the roots instantiated below can be used elsewhere.
 */
#include "state/saves/files/save_files.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <variant>

#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "state/saves/files/decode.h"
#include "state/saves/files/encode.h"

namespace gridwright {
namespace {

// The roots and their files' names, in the same order.
using AnyRoot =
    std::variant<CustomClassDataSaveIntArray, RanksEnumSerializable, GameInitBoolsCustomType,
                 BlockMap, HealthMap, ChainNamesMap, StockMap, TreesMap, ConsumerMap, BlockToSave>;
// Matched by position: `BlockMap` has index 3 and gets "dictBlockData.dat". A surplus name fails
// to compile, but a root added without a name would get a null pointer.
constexpr std::array<const char*, std::variant_size_v<AnyRoot>> fileNames{
    "gameAccPtsData.dat",       "rankData.dat",
    "initBoolData.dat",         "dictBlockData.dat",
    "dictHealthData.dat",       "dictSequenceData.dat",
    "dictWareHouseData.dat",    "dictBlockDataForTrees.dat",
    "dictDataForConsumers.dat", "indieBlockData1.dat",
};

}  // namespace

template <class Root>
const char* SaveFile<Root>::Name() {
  return fileNames[AnyRoot(std::in_place_type<Root>).index()];
}

template <class Root>
void SaveFile<Root>::SaveData(const Root& root) {
  Storage::Get().Files().Write(Name(), Encode(root));
}

template <class Root>
std::optional<Root> SaveFile<Root>::LoadData() {
  Root root;
  const auto decode = [&](std::string_view bytes) { Decode(bytes, root); };
  // A decode that fails may leave `root` half filled, so it is returned only on success.
  if (Storage::Get().Files().ReadOrSetAside(Name(), decode)) return root;
  if constexpr (!std::is_same_v<Root, TreesMap> && !std::is_same_v<Root, ConsumerMap>) {
    LogDebug("File not Found");
  }
  return std::nullopt;
}

template struct SaveFile<CustomClassDataSaveIntArray>;
template struct SaveFile<RanksEnumSerializable>;
template struct SaveFile<GameInitBoolsCustomType>;
template struct SaveFile<BlockMap>;
template struct SaveFile<HealthMap>;
template struct SaveFile<ChainNamesMap>;
template struct SaveFile<StockMap>;
template struct SaveFile<TreesMap>;
template struct SaveFile<ConsumerMap>;
template struct SaveFile<BlockToSave>;

bool IsSaveFileName(std::string_view name) {
  // `name` is a `string_view`, so this compares text and not pointers.
  return std::ranges::find(fileNames, name) != fileNames.end();
}

}  // namespace gridwright
