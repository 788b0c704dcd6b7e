#pragma once

#include <optional>
#include <string_view>

#include "state/saves/files/records.h"
#include "state/saves/saved_maps.h"

namespace gridwright {

// The writer and the reader of the one save file that has this root.
template <class Root>
struct SaveFile {
  static const char* Name();

  // Reaches the disk at the end of the frame, together with everything else that the frame wrote.
  static void SaveData(const Root& root);

  // Nothing when the file is missing. A file that cannot be read is logged, set aside, and from
  // then on missing.
  static std::optional<Root> LoadData();
};

using SaveDataSystem = SaveFile<CustomClassDataSaveIntArray>;
using SaveDataSystemEnum = SaveFile<RanksEnumSerializable>;
using SaveDataSystemFirstStartsInit = SaveFile<GameInitBoolsCustomType>;
using SaveDataDictionary = SaveFile<BlockMap>;
using SaveDataDictionary2 = SaveFile<HealthMap>;
using SaveDataDictionary3 = SaveFile<ChainNamesMap>;
using SaveDataDictionary4 = SaveFile<StockMap>;
using SaveDataDictionary5 = SaveFile<TreesMap>;
using SaveDataDictionary6 = SaveFile<ConsumerMap>;
using SaveDataSystemBlockType = SaveFile<BlockToSave>;

bool IsSaveFileName(std::string_view name);

}  // namespace gridwright
