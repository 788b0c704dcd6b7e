/*
 * Checks the save files from three sides: what Encode writes is loaded again, a Python script
 * reads and writes the same files on its own, and damaged bytes must be refused with a definite
 * message. ForEachSampleRoot feeds the sample roots to generic lambdas, which pick SaveFile or
 * Decode by the root's type. Storage is reached through the current Runtime, so loading and saving
 * happen while one is alive.
 */
#include "state/saves/files/save_files.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>

#include "platform/runtime.h"
#include "platform/storage/storage.h"
#include "state/saves/files/decode.h"
#include "state/saves/files/encode.h"
#include "state/saves/nrbf/graph.h"
#include "state/saves/sample_town.h"
#include "support/temporary_directory.h"

namespace gridwright {
namespace {

using namespace std::string_literals;

// True only if the script exits with 0, so a script that cannot be started counts as disagreement.
// The shell splits the arguments at their spaces into the command, the directory and the style.
bool SecondOpinionAgrees(const std::string& arguments) {
  const std::string script = GRIDWRIGHT_TESTS_DIR "/state/saves/second_opinion.py";
  return std::system(("python3 '" + script + "' " + arguments).c_str()) == 0;
}

void ExpectSampleTownLoads() {
  ForEachSampleRoot([]<class Root>(const Root& root) {
    EXPECT_TRUE(SaveFile<Root>::LoadData() == root) << SaveFile<Root>::Name();
  });
}

// What the reader objects to, or "".
template <class Root>
std::string Objection(const std::string& bytes) {
  // Only a FormatError becomes text. Another exception leaves this function and fails the test, so
  // a crash of the reader is not mistaken for a refusal.
  try {
    Root root;
    Decode(bytes, root);
    return "";
  } catch (const nrbf::FormatError& error) {
    return error.what();
  }
}

TEST(SaveFiles, OurFilesRoundTripAndAnIndependentReaderAcceptsThem) {
  const TemporaryDirectory directory;
  {
    // This runtime ends with the inner scope, before the script looks at the directory and before
    // the second runtime opens it. What is loaded afterwards has therefore gone through the files.
    const Runtime runtime({.dataDirectory = directory.path});
    ForEachSampleRoot([]<class Root>(const Root& root) { SaveFile<Root>::SaveData(root); });
    Storage::Get().Files().Write("empty.dat", Encode(ConsumerMap{}));
  }
  EXPECT_TRUE(SecondOpinionAgrees("check " + directory.path));
  const Runtime runtime({.dataDirectory = directory.path});
  ExpectSampleTownLoads();
}

TEST(SaveFiles, AnIndependentWritersFilesLoadInEveryStyle) {
  for (const char* style : {"typed", "untyped", "untyped-boxed", "nested"}) {
    SCOPED_TRACE(style);
    // A new directory for each style, so that no file of the style before can be loaded in place
    // of one that was not written.
    const TemporaryDirectory directory;
    ASSERT_TRUE(SecondOpinionAgrees("write " + directory.path + " " + style));
    const Runtime runtime({.dataDirectory = directory.path});
    ExpectSampleTownLoads();
    EXPECT_EQ(Objection<ConsumerMap>(*Storage::Get().Files().Read("empty.dat")), "");
  }
}

TEST(SaveFiles, ABlockComesBackFromItsSnapshot) {
  const auto blocks = std::get<BlockMap>(SampleTown());
  for (const auto& [coordinate, snapshot] : blocks) {
    EXPECT_EQ(snapshot.ToBlock().coordinates, coordinate.Cell());
    // Comparing a second snapshot with the first covers the fields that a snapshot holds; the cell
    // is compared with the map's key above.
    EXPECT_EQ(BlockToSave(snapshot.ToBlock()), snapshot);
  }
}

TEST(SaveFiles, AFileCutShortAnywhereOrHoldingAnotherRootIsRefused) {
  ForEachSampleRoot([]<class Root>(const Root& root) {
    const std::string bytes = Encode(root);
    // Tries every proper prefix, the empty one included. The full length is left out because it
    // must decode. A failed assertion leaves only this lambda, so the other roots are still tried.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      ASSERT_NE(Objection<Root>(bytes.substr(0, size)), "") << size;
    }
    // Each root's bytes are offered to every root type, and only its own type may accept them.
    ForEachSampleRoot([&]<class Other>(const Other&) {
      EXPECT_EQ(Objection<Other>(bytes).empty(), (std::is_same_v<Root, Other>))
          << SaveFile<Root>::Name() << " as " << SaveFile<Other>::Name();
    });
  });
}

TEST(SaveFiles, ValuesThatTheGameHasNoMeaningForAreRefused) {
  BlockToSave block;
  // The cast makes a value that the enum does not name. Encode writes it as it is, so the refusal
  // comes from the reader.
  block.waitingTypeOfBuilding = static_cast<BuildingType>(40);
  EXPECT_EQ(Objection<BlockToSave>(Encode(block)), "a building type is unknown");
  EXPECT_EQ(Objection<ConsumerMap>(Encode(ConsumerMap{{{0, 0}, -1}})),
            "a building type is unknown");
  EXPECT_EQ(Objection<RanksEnumSerializable>(Encode(RanksEnumSerializable{Ranks{7}})),
            "the rank is unknown");
  // One value is not whole, one is beyond the 32-bit integers, which end at 2147483647, and one is
  // not finite.
  for (const float x : {0.5F, 3e9F, std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(Objection<TreesMap>(Encode(TreesMap{{{x, 0.0F}, true}})),
              "a coordinate is no grid cell");
  }
}

TEST(SaveFiles, CountsAndDepthsAreNotTakenOnTheFilesWord) {
  // The s suffix keeps the zero bytes; without it the string would end at the first of them.
  const std::string header = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s;
  const std::string most = "\xff\xff\xff\x7f";
  std::string nested;
  // Each pass adds nine bytes with an id of their own, copied in the machine's byte order. With
  // 99,999 records, a reader that called itself for each one without a limit could exhaust the
  // stack.
  for (int id = 1; id < 100'000; ++id) {
    nested += "\x10" + std::string(reinterpret_cast<const char*>(&id), 4) + "\1\0\0\0"s;
  }
  const std::pair<std::string, const char*> cases[] = {
      {"\x0f\1\0\0\0"s + most + "\x08", "the file ends too early"},
      {"\x06\1\0\0\0\xff\xff\xff\xff\x07"s, "the file ends too early"},
      {"\x11\1\0\0\0"s + most + "\x0e" + most, "a record has the wrong type"},
      {"\x11\1\0\0\0\1\0\0\0\x0d\2"s, "a run of nulls does not fit"},
      {"\x11\1\0\0\0\xff\xff\xff\xff"s, "a count is negative"},
      {"\x02\1\0\0\0\1A"s + most, "a class has too many members"},
      {"\x01\1\0\0\0\1\0\0\0"s, "a record refers to a class that was not described"},
      {"\x06\2\0\0\0\0"s, "a reference leads nowhere"},
      {nested, "records nest too deeply"},
  };
  for (const auto& [records, objection] : cases) {
    EXPECT_EQ(Objection<BlockMap>(header + records + "\x0b"), objection);
  }
}

TEST(OrderedMap, KeepsTheOrderOfFirstAdditionThroughReplacingAndErasing) {
  CoordinateMap<int> map{{{5, 0}, 1}, {{0, 5}, 2}, {{0, 0}, 3}};
  map.Set({0, 5}, 20);
  // Erasing gives up the place: {5, 0} was first and comes back last. Replacing {0, 5} leaves it
  // where it was. Since -0.0F equals 0.0F, the last Set replaces the value at {0, 0} and adds no
  // fourth entry.
  EXPECT_TRUE(map.Erase({5, 0}));
  EXPECT_FALSE(map.Erase({5, 0}));
  map.Set({5, 0}, 10);
  map.Set({-0.0F, 0.0F}, 30);
  EXPECT_TRUE(map == (CoordinateMap<int>{{{0, 5}, 20}, {{0, 0}, 30}, {{5, 0}, 10}}));
}

}  // namespace
}  // namespace gridwright
