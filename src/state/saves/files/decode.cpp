/*
 * Turns the bytes of a save file into its root object. `Decode` parses the bytes into a graph,
 * steps to the record by class and member name, and converts the values, checking sizes,
 * enumerations and coordinates on the way. The maps share `DecodeMap` and differ in the converter
 * they pass for their values. Class, member and array layouts must match what the encoder writes.
 */
#include "state/saves/files/decode.h"

#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "state/saves/nrbf/reader.h"

namespace gridwright {
namespace {

using nrbf::Graph;
using nrbf::Node;
using nrbf::PrimitiveType;
using nrbf::Require;

// `None` covers whatever is neither `int` nor `bool`, such as a `BlockToSave`, which is read as a
// record and not as a bare number.
template <class Type>
constexpr PrimitiveType primitiveTypeOf = std::is_same_v<Type, int>    ? PrimitiveType::Int32
                                          : std::is_same_v<Type, bool> ? PrimitiveType::Boolean
                                                                       : PrimitiveType::None;

// Whether a pair's key and value are primitives depends on the map.
Graph ReadGraph(std::string_view bytes, PrimitiveType key = PrimitiveType::None,
                PrimitiveType value = PrimitiveType::None) {
  // The reader gets the primitive types of members by name. Only `key` and `value` vary: a map
  // from `int` to `bool` passes `Int32` and `Boolean`.
  const auto known = std::to_array<nrbf::KnownMember>({
      {"x", PrimitiveType::Single},
      {"y", PrimitiveType::Single},
      {"isFirstStart", PrimitiveType::Boolean},
      {"value__", PrimitiveType::Int32},
      {"Version", PrimitiveType::Int32},
      {"HashSize", PrimitiveType::Int32},
      {"_size", PrimitiveType::Int32},
      {"_version", PrimitiveType::Int32},
      {"key", key},
      {"value", value},
  });
  return nrbf::Read(bytes, known);
}

template <class Item, std::size_t Size>
void Fill(std::array<Item, Size>& items, const Node& array) {
  // Checked before any item is read, so a short array is not read past its end and a long one does
  // not lose its tail unnoticed.
  Require(array.Length() == Size, "an array has the wrong size");
  for (std::size_t i = 0; i < Size; ++i) {
    if constexpr (std::is_same_v<Item, bool>) {
      items[i] = array.Item(i).AsBoolean();
    } else {
      items[i] = array.Item(i).AsInt32();
    }
  }
}

// An enumeration is a small record of its own class, with its number in `value__`.
int EnumerationNumber(const Node& node, std::string_view className) {
  return node.OfClass(className).Member("value__").AsInt32();
}

// Serves both the enumeration records inside a block and the bare numbers of the consumer map, so
// an unknown number never becomes a `BuildingType`.
BuildingType CheckedBuildingType(int number) {
  const auto type = BuildingTypeFromNumber(number);
  if (!type) throw nrbf::FormatError("a building type is unknown");
  return *type;
}

Vector2Serialized ToCoordinate(const Node& node) {
  const Node record = node.OfClass("Vector2Serialized");
  const Vector2Serialized coordinate(record.Member("x").AsSingle(), record.Member("y").AsSingle());
  Require(coordinate.IsPlausible(), "a coordinate is no grid cell");
  return coordinate;
}

BlockToSave ToBlockToSave(const Node& node) {
  const Node record = node.OfClass("BlockToSave");
  const auto typeIn = [&](std::string_view member) {
    return CheckedBuildingType(EnumerationNumber(record.Member(member), "BuildingType"));
  };
  BlockToSave block;
  Fill(block.coord, record.Member("coord"));
  block.typeOfBuilding = typeIn("typeOfBuilding");
  block.waitingTypeOfBuilding = typeIn("waitingTypeOfBuilding");
  Fill(block.bools, record.Member("bools"));
  Fill(block.ints, record.Member("ints"));
  return block;
}

// The record of a health or stock entry, whose fields are the array's numbers in order.
template <class Record>
Record ToRecord(const Node& node) {
  // The record's size sets the length demanded of the array: a record of three ints accepts
  // exactly three numbers.
  std::array<int, sizeof(Record) / sizeof(int)> numbers{};
  Fill(numbers, node);
  // Numbers reach the fields by position, while the encoder picks the fields by name. Reordering a
  // record's fields would therefore swap values that are already saved. `bit_cast` itself insists
  // only on equal sizes and trivially copyable types.
  return std::bit_cast<Record>(numbers);
}

template <class Key, class Value, class Hash, class Convert>
void DecodeMap(std::string_view bytes, OrderedMap<Key, Value, Hash>& map, Convert toValue) {
  const Graph graph = ReadGraph(bytes, primitiveTypeOf<Key>, primitiveTypeOf<Value>);
  const Node root(graph);
  // The encoder writes hash size 0 for an empty map alone, and then leaves out `KeyValuePairs`, so
  // there is no such member to ask for.
  if (root.Member("HashSize").AsInt32() == 0) return;
  const Node pairs = root.Member("KeyValuePairs");
  for (std::size_t i = 0; i < pairs.Length(); ++i) {
    const Node pair = pairs.Item(i);
    // `std::invoke` lets the converter be a function, a lambda or a member function pointer such
    // as `&Node::AsBoolean`.
    Value value = std::invoke(toValue, pair.Member("value"));
    if constexpr (std::is_same_v<Key, int>) {
      map.Set(pair.Member("key").AsInt32(), std::move(value));
    } else {
      map.Set(ToCoordinate(pair.Member("key")), std::move(value));
    }
  }
}

}  // namespace

void Decode(std::string_view bytes, CustomClassDataSaveIntArray& totals) {
  const Graph graph = ReadGraph(bytes);
  const Node record = Node(graph).OfClass("CustomClassDataSaveIntArray");
  Fill(totals.gameBankDataArray, record.Member("gameBankDataArray"));
}

void Decode(std::string_view bytes, RanksEnumSerializable& rank) {
  const Graph graph = ReadGraph(bytes);
  const Node record = Node(graph).OfClass("RanksEnumSerializable");
  const int number = EnumerationNumber(record.Member("currentRank"), "Ranks");
  // Must come before the cast, because `NameOf` indexes its array with this number: 6 passes, 7 is
  // refused.
  Require(number >= 0 && number < rankCount, "the rank is unknown");
  rank.currentRank = static_cast<Ranks>(number);
}

void Decode(std::string_view bytes, GameInitBoolsCustomType& flag) {
  const Graph graph = ReadGraph(bytes);
  const Node record = Node(graph).OfClass("GameInitBoolsCustomType");
  flag.isFirstStart = record.Member("isFirstStart").AsBoolean();
}

void Decode(std::string_view bytes, BlockToSave& block) {
  const Graph graph = ReadGraph(bytes);
  block = ToBlockToSave(Node(graph));
}

void Decode(std::string_view bytes, BlockMap& blocks) { DecodeMap(bytes, blocks, ToBlockToSave); }

void Decode(std::string_view bytes, HealthMap& healths) {
  DecodeMap(bytes, healths, ToRecord<HealthRecord>);
}

void Decode(std::string_view bytes, StockMap& stocks) {
  DecodeMap(bytes, stocks, ToRecord<StockRecord>);
}

void Decode(std::string_view bytes, TreesMap& trees) { DecodeMap(bytes, trees, &Node::AsBoolean); }

void Decode(std::string_view bytes, ConsumerMap& consumers) {
  // The number is checked as a building type, then stored as a plain `int`.
  DecodeMap(bytes, consumers,
            [](const Node& node) { return static_cast<int>(CheckedBuildingType(node.AsInt32())); });
}

void Decode(std::string_view bytes, ChainNamesMap& chains) {
  // Lists and texts can be referred to many times over, so a small file could unfold without end.
  std::size_t allowance = 16 * bytes.size();
  DecodeMap(bytes, chains, [&](const Node& list) {
    const Node items = list.Member("_items");
    const int size = list.Member("_size").AsInt32();
    Require(size >= 0, "a list's size is negative");
    std::vector<std::string> names;
    // Counts up to `_size` and not to the length of `_items`, since a .NET list's array may have
    // spare slots at its end.
    while (std::ssize(names) < size) {
      const std::string_view name = items.Item(names.size()).AsString();
      // The string object counts as well as its text, so empty names use up the allowance too. The
      // allowance is shared by all chains of the file. With 1000 bytes it is 16000; where a string
      // object takes 32 bytes, a ten-letter name costs 42, so 380 names fit and the next is
      // refused.
      const std::size_t cost = sizeof(std::string) + name.size();
      Require(cost <= allowance, "the names outgrow the file");
      allowance -= cost;
      names.emplace_back(name);
    }
    return names;
  });
}

}  // namespace gridwright
