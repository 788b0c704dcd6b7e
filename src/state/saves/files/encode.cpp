/*
 * Writes each root as a .NET binary stream (NRBF). `Layouts` describes the classes, and a `Writer`
 * takes the values in the order that the layout lists them. Maps go through `EncodeMap`, which
 * writes the dictionary, its comparer, the pairs, and last the objects that the pairs refer to. An
 * object that is referred to gets its id first and is written under that same id later. Names and
 * member order must agree with the decoder.
 */
#include "state/saves/files/encode.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/saves/nrbf/writer.h"

namespace gridwright {
namespace {

using nrbf::BinaryType;
using nrbf::ClassLayout;
using nrbf::MemberType;
using nrbf::ObjectId;
using nrbf::PrimitiveType;
using nrbf::Writer;

constexpr const char* gameLibrary = "Gridwright";
constexpr const char* systemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

MemberType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}}; }
MemberType ArrayOf(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}}; }
MemberType GameClass(const char* name) { return {BinaryType::Class, PrimitiveType::None, name}; }

// `arguments` are made by `Argument`, and joined by commas.
MemberType Collection(const std::string& name, const std::string& arguments) {
  return {BinaryType::SystemClass, PrimitiveType::None,
          "System.Collections.Generic." + name + "[" + arguments + "]"};
}

// A type as it is spelled among the type arguments of a collection.
std::string Argument(const MemberType& type) {
  // `primitive` names the element and `kind` adds the brackets, so an array of `Int32` becomes
  // "[System.Int32[], mscorlib, ...]". Only the game's own classes are paired with the game
  // library.
  std::string name = type.className;
  if (type.primitive == PrimitiveType::Int32) name = "System.Int32";
  if (type.primitive == PrimitiveType::Boolean) name = "System.Boolean";
  if (type.kind == BinaryType::String) name = "System.String";
  if (type.kind == BinaryType::PrimitiveArray) name += "[]";
  return "[" + name + ", " + (type.kind == BinaryType::Class ? gameLibrary : systemLibrary) + "]";
}

// Members are initialised in the order of declaration and later ones use the types of earlier
// ones, so `ranks` must stay above `rank`, and `buildingType` above `block`. The order inside a
// layout is the order in which the write functions must supply the values.
struct Layouts {
  MemberType boolean = Primitive(PrimitiveType::Boolean);
  MemberType int32 = Primitive(PrimitiveType::Int32);
  MemberType single = Primitive(PrimitiveType::Single);
  MemberType int32Array = ArrayOf(PrimitiveType::Int32);

  ClassLayout ranks{GameClass("Ranks"), {{"value__", int32}}};
  ClassLayout buildingType{GameClass("BuildingType"), {{"value__", int32}}};
  ClassLayout coordinate{GameClass("Vector2Serialized"), {{"x", single}, {"y", single}}};
  ClassLayout totals{GameClass("CustomClassDataSaveIntArray"), {{"gameBankDataArray", int32Array}}};
  ClassLayout rank{GameClass("RanksEnumSerializable"), {{"currentRank", ranks.type}}};
  ClassLayout flag{GameClass("GameInitBoolsCustomType"), {{"isFirstStart", boolean}}};
  ClassLayout block{GameClass("BlockToSave"),
                    {{"coord", int32Array},
                     {"typeOfBuilding", buildingType.type},
                     {"waitingTypeOfBuilding", buildingType.type},
                     {"bools", ArrayOf(PrimitiveType::Boolean)},
                     {"ints", int32Array}}};
  ClassLayout nameList{
      Collection("List`1", Argument({BinaryType::String, PrimitiveType::None, {}})),
      {{"_items", {BinaryType::StringArray, PrimitiveType::None, {}}},
       {"_size", int32},
       {"_version", int32}}};
};

const Layouts& Layout() {
  // Built once, at the first call, so the references handed out stay valid while files are
  // encoded.
  static const Layouts layouts;
  return layouts;
}

template <class Enumeration>
void WriteEnumeration(Writer& out, const ClassLayout& layout, Enumeration value) {
  // The number is the single member `value__` of the enumeration's class, which is where
  // `EnumerationNumber` looks for it.
  out.BeginValue(layout);
  out.Int32(static_cast<int>(value));
}

// Keys and values that lie inside their pair.
void WriteInPlace(Writer& out, bool value) { out.Boolean(value); }
void WriteInPlace(Writer& out, int value) { out.Int32(value); }
void WriteInPlace(Writer& out, Vector2Serialized coordinate) {
  out.BeginValue(Layout().coordinate);
  out.Single(coordinate.x);
  out.Single(coordinate.y);
}

// Values that their pair refers to.
void WriteObject(Writer& out, ObjectId id, const HealthRecord& record) {
  // The order must be that of the fields in `HealthRecord`, because the decoder fills them by
  // position. The same holds for the stock record below.
  out.Array(id, std::array{record.health, record.powerReserve});
}

void WriteObject(Writer& out, ObjectId id, const StockRecord& record) {
  out.Array(id, std::array{record.totalCapacity, record.currentStock, record.powerLevel});
}

void WriteObject(Writer& out, ObjectId id, const std::vector<std::string>& names) {
  // The names form a separate array object. Its id is needed before the list is written, because
  // `_items` is the list's first member.
  const ObjectId items = out.NewIds();
  const int count = static_cast<int>(names.size());
  out.BeginObject(id, Layout().nameList);
  out.Reference(items);
  out.Int32(count);
  out.Int32(count);  // Its count of changes: one for each name added.
  // Holds the names and no spare slots, so three names give a `_size` of 3 and an array of three.
  out.Array(items, names);
}

void WriteObject(Writer& out, ObjectId id, const BlockToSave& block) {
  // The ids are taken up front because the record refers to its arrays before they are written.
  const ObjectId coord = out.NewIds();
  const ObjectId bools = out.NewIds();
  const ObjectId ints = out.NewIds();
  out.BeginObject(id, Layout().block);
  out.Reference(coord);
  WriteEnumeration(out, Layout().buildingType, block.typeOfBuilding);
  WriteEnumeration(out, Layout().buildingType, block.waitingTypeOfBuilding);
  out.Reference(bools);
  out.Reference(ints);
  // The arrays wait until all five members are out; written sooner, they would land among the
  // values that the layout announces.
  out.Array(coord, block.coord);
  out.Array(bools, block.bools);
  out.Array(ints, block.ints);
}

// Picks the smallest size in the table that is not below the count: 0 gives 0, 1 gives 3, 4 gives
// 7. A larger count than the last size, such as 6000, is returned as it is, which also keeps
// `lower_bound` from yielding the end. The table must stay sorted, and 0 must come out for an
// empty map alone, because the decoder reads it as "no pairs".
int HashSizeFor(int entries) {
  constexpr std::array sizes{0,    3,    7,    11,   17,   23,   29,   37,   47,   59,  71,  89,
                             107,  131,  163,  197,  239,  293,  353,  431,  521,  631, 761, 919,
                             1103, 1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839};
  return entries > sizes.back() ? entries : *std::ranges::lower_bound(sizes, entries);
}

template <class Key, class Value, class Hash>
std::string EncodeMap(const OrderedMap<Key, Value, Hash>& map, const MemberType& valueType) {
  constexpr bool hasNumberKeys = std::is_same_v<Key, int>;
  // Numbers and booleans stand inside their pair. Other values are objects, which the pair names
  // by id and which follow after all the pairs.
  constexpr bool hasValuesInPlace = std::is_arithmetic_v<Value>;
  const MemberType& keyType = hasNumberKeys ? Layout().int32 : Layout().coordinate.type;
  const std::string arguments = Argument(keyType) + "," + Argument(valueType);
  // The comparer has no members, but its class name depends on the key: "Generic" for `int`,
  // "Object" for coordinates.
  const ClassLayout comparer{
      Collection(hasNumberKeys ? "GenericEqualityComparer`1" : "ObjectEqualityComparer`1",
                 Argument(keyType)),
      {}};
  const ClassLayout pair{Collection("KeyValuePair`2", arguments),
                         {{"key", keyType}, {"value", valueType}}};
  ClassLayout dictionary{
      Collection("Dictionary`2", arguments),
      {{"Version", Layout().int32}, {"Comparer", comparer.type}, {"HashSize", Layout().int32}}};
  // The layout lists this member under the same condition as the reference to `pairsId` is written
  // below. If the two tests differed, the layout would no longer match the values.
  if (!map.empty()) {
    dictionary.members.push_back({"KeyValuePairs", pair.type});
    // The member is an array of pairs, so its copy of the type gets the brackets while `pair`
    // itself keeps the plain name.
    dictionary.members.back().type.className += "[]";
  }

  Writer out(gameLibrary);
  const int count = static_cast<int>(map.size());
  const ObjectId comparerId = out.NewIds();
  const ObjectId pairsId = out.NewIds();
  out.BeginObject(Writer::rootId, dictionary);
  out.Int32(count);
  out.Reference(comparerId);
  out.Int32(HashSizeFor(count));
  if (!map.empty()) out.Reference(pairsId);
  out.BeginObject(comparerId, comparer);
  if (!map.empty()) out.BeginArray(pairsId, map.size(), pair.type);

  // Reserves a run of ids, one for each entry. If the run starts at 5, three pairs refer to 5, 6
  // and 7.
  const ObjectId firstValueId = out.NewIds(map.size());
  for (ObjectId id = firstValueId; const auto& [key, value] : map) {
    out.BeginValue(pair);
    WriteInPlace(out, key);
    if constexpr (hasValuesInPlace) {
      WriteInPlace(out, value);
    } else {
      out.Reference(id++);
    }
  }
  if constexpr (!hasValuesInPlace) {
    // Starts again at the first id and walks the map in the same order, so each object gets the id
    // that its pair named.
    for (ObjectId id = firstValueId; const auto& [key, value] : map) WriteObject(out, id++, value);
  }
  // `Finish` is called on an rvalue, so `out` is not to be used afterwards.
  return std::move(out).Finish();
}

}  // namespace

std::string Encode(const CustomClassDataSaveIntArray& totals) {
  Writer out(gameLibrary);
  const ObjectId array = out.NewIds();
  out.BeginObject(Writer::rootId, Layout().totals);
  out.Reference(array);
  out.Array(array, totals.gameBankDataArray);
  return std::move(out).Finish();
}

std::string Encode(const RanksEnumSerializable& rank) {
  Writer out(gameLibrary);
  out.BeginObject(Writer::rootId, Layout().rank);
  WriteEnumeration(out, Layout().ranks, rank.currentRank);
  return std::move(out).Finish();
}

std::string Encode(const GameInitBoolsCustomType& flag) {
  Writer out(gameLibrary);
  out.BeginObject(Writer::rootId, Layout().flag);
  out.Boolean(flag.isFirstStart);
  return std::move(out).Finish();
}

std::string Encode(const BlockToSave& block) {
  Writer out(gameLibrary);
  // The same function that writes a block inside a map, here under the root's id because the block
  // is the whole file.
  WriteObject(out, Writer::rootId, block);
  return std::move(out).Finish();
}

// The type passed with a map must describe what the write function for its values puts out, since
// it also shapes the class names of the dictionary and its pairs.
std::string Encode(const BlockMap& blocks) { return EncodeMap(blocks, Layout().block.type); }
std::string Encode(const HealthMap& healths) { return EncodeMap(healths, Layout().int32Array); }
std::string Encode(const ChainNamesMap& chains) {
  return EncodeMap(chains, Layout().nameList.type);
}
std::string Encode(const StockMap& stocks) { return EncodeMap(stocks, Layout().int32Array); }
std::string Encode(const TreesMap& trees) { return EncodeMap(trees, Layout().boolean); }
std::string Encode(const ConsumerMap& consumers) { return EncodeMap(consumers, Layout().int32); }

}  // namespace gridwright
