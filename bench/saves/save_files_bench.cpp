/*
 * Measures the file of blocks in three parts: encoding alone, saving through to the commit, and
 * reading back. All three use the same map of 500 blocks, so their times can be set side by side.
 */
#include <benchmark/benchmark.h>

#include "platform/runtime.h"
#include "platform/storage/storage.h"
#include "state/saves/files/decode.h"
#include "state/saves/files/encode.h"
#include "state/saves/files/save_files.h"
#include "support/scratch_directory.h"

namespace gridwright {
namespace {

BlockMap FiveHundredBlocks() {
  BlockMap blocks;
  for (int i = 0; i < 500; ++i) {
    // Fills 25 columns and 20 rows without a repeated cell, from {-12, -10} at 0 to {12, 9} at
    // 499.
    const Block block{.coordinates = {i % 25 - 12, i / 25 - 10},
                      .buildingType = BuildingType::PowerLineL1,
                      .isOccupied = true};
    blocks.Set(Vector2Serialized::Of(block.coordinates), BlockToSave(block));
  }
  return blocks;
}

void EncodeBlockFile(benchmark::State& state) {
  const BlockMap blocks = FiveHundredBlocks();
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Encode(blocks));
}

// From the live map to a finished commit, with its share of the checkpoints.
void WriteBlockFile(benchmark::State& state, Durability durability) {
  const ScratchDirectory directory;
  // Declared after the directory, so it is destroyed first and the files are removed only
  // afterwards.
  const Runtime runtime({.dataDirectory = directory.path, .durability = durability});
  BlockMap blocks = FiveHundredBlocks();
  for ([[maybe_unused]] auto iteration : state) {
    // Changes one number each time, so that no two saves have the same contents.
    ++blocks[{0, 0}].ints[0];
    SaveDataDictionary::SaveData(blocks);
    Storage::Get().EndFrame();
  }
}

// From the file to a live map.
void ReadBlockFile(benchmark::State& state) {
  const ScratchDirectory directory;
  const auto files = OpenDiskFiles(directory.path, Durability::SurvivesKill);
  files->Write("blocks", 0, Encode(FiveHundredBlocks()));
  for ([[maybe_unused]] auto iteration : state) {
    // A new map for each iteration, so that decoding always starts from an empty one.
    BlockMap blocks;
    Decode(*files->Read("blocks"), blocks);
    benchmark::DoNotOptimize(blocks);
  }
}

BENCHMARK(EncodeBlockFile)->Unit(benchmark::kMillisecond);
// Waiting for the disk takes hardly any processor time, so these two go by the wall clock.
BENCHMARK_CAPTURE(WriteBlockFile, Flushed, Durability::SurvivesPowerCut)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WriteBlockFile, Unflushed, Durability::SurvivesKill)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ReadBlockFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridwright
