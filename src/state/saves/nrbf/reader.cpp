/*
 * Turns a file's bytes into a `Graph` in one forward pass. The loop in `ReadGraph` hands each
 * record to `ReadObject`, which files it under its id and reads members or items through
 * `TakeRun`; that calls `ReadObject` again for a nested record. Numbers and texts all come through
 * `TakeBytes`, which checks the remaining length. References are kept as plain ids, since their
 * targets may not have been read yet.
 */
#include "state/saves/nrbf/reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace gridwright::nrbf {
namespace {

// The save files nest five deep at most, and their largest class has five members.
constexpr int deepestNesting = 16;
// One run of nulls can fill a whole object, so this caps what a short record expands to: 11 bytes,
// a `ClassWithId` and a short null run, make at most 32 values.
constexpr std::size_t mostMembers = 32;

class Reader {
 public:
  Reader(std::string_view bytes, std::span<const KnownMember> known)
      : rest(bytes), knownMembers(known) {}

  // Callable only on an expiring reader, because it moves the graph out and leaves the bytes used
  // up.
  Graph ReadGraph() && {
    Require(Take<RecordType>() == RecordType::SerializedStreamHeader, "the header is missing");
    graph.rootId = Take<ObjectId>();
    Take<ObjectId>();  // The id of the headers, which only remote calls have.
    Require(Take<std::int32_t>() == 1 && Take<std::int32_t>() == 0, "the version is not 1.0");
    for (RecordType type = TakeRecordType(); type != RecordType::MessageEnd;
         type = TakeRecordType()) {
      ReadObject(type);
    }
    return std::move(graph);
  }

 private:
  std::string_view TakeBytes(std::size_t count) {
    // Checked before anything is taken, so a huge announced count fails here without any
    // allocation.
    Require(count <= rest.size(), "the file ends too early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  // An enum taken this way can hold a number that has no enumerator, so callers must check it or
  // let a `default` branch refuse it.
  template <class Number>
  Number Take() {
    Number number;
    const std::string_view bytes = TakeBytes(sizeof number);
    // Copied bytewise because a number may start at any offset, aligned or not.
    std::memcpy(&number, bytes.data(), bytes.size());
    return number;
  }

  std::size_t TakeCount() {
    const auto count = Take<std::int32_t>();
    Require(count >= 0, "a count is negative");
    return static_cast<std::size_t>(count);
  }

  std::string_view TakeText() {
    std::uint64_t length = 0;
    // Each byte gives seven bits, lowest first, and a set top bit means that more follow. The
    // bytes AC 02 give 44 + (2 << 7) = 300. Five bytes are the limit, and their 35 bits fit the
    // 64-bit length.
    for (int shift = 0; shift <= 28; shift += 7) {
      const auto part = Take<std::uint8_t>();
      length |= std::uint64_t{part & 0x7FU} << shift;
      if (part < 0x80) return TakeBytes(length);
    }
    throw FormatError("a text's length does not end");
  }

  // A library record may come before any other, and names nothing that we need.
  RecordType TakeRecordType() {
    // Loops because several library records may stand in a row.
    for (;;) {
      const auto type = Take<RecordType>();
      if (type != RecordType::BinaryLibrary) return type;
      Take<ObjectId>();
      TakeText();
    }
  }

  PrimitiveType TakePrimitiveType() {
    const auto type = Take<PrimitiveType>();
    // This refuses `None` as well, so a `None` from `TakeTypeDetails` can only mean a record.
    Require(type == PrimitiveType::Boolean || type == PrimitiveType::Int32 ||
                type == PrimitiveType::Single,
            "a primitive type is none that is ever saved");
    return type;
  }

  Value TakePrimitive(PrimitiveType type) {
    if (type == PrimitiveType::Int32) return Take<std::int32_t>();
    if (type == PrimitiveType::Single) return Take<float>();
    // Only Boolean is left here: `TakeRun` sends `None` another way, and `TakePrimitiveType` lets
    // no other type through.
    const auto flag = Take<std::uint8_t>();
    Require(flag <= 1, "a Boolean is neither true nor false");
    return flag == 1;
  }

  // Gives the type of a value that is written bare, and `None` for one that is a record.
  PrimitiveType TakeTypeDetails(BinaryType kind) {
    Require(kind <= BinaryType::PrimitiveArray, "a member type is unknown");
    if (kind == BinaryType::Primitive) return TakePrimitiveType();
    // The item type is read only to get past it. The array itself is a record, so the answer is
    // still `None`.
    if (kind == BinaryType::PrimitiveArray) TakePrimitiveType();
    if (kind == BinaryType::SystemClass || kind == BinaryType::Class) TakeText();
    if (kind == BinaryType::Class) Take<ObjectId>();
    return PrimitiveType::None;
  }

  PrimitiveType KnownTypeOf(std::string_view member) const {
    // Matches by member name alone, whatever the class. A name that is not listed is read as a
    // record.
    const auto known = std::ranges::find(knownMembers, member, &KnownMember::name);
    return known == knownMembers.end() ? PrimitiveType::None : known->type;
  }

  // Gives the index of the class that the record describes or refers to.
  std::size_t TakeClassInfo(RecordType type) {
    if (type == RecordType::ClassWithId) {
      // The id is that of an earlier object whose class is shared. A record that names its own id
      // finds itself still `Unread` and is refused.
      const auto earlier = graph.objects.find(Take<ObjectId>());
      Require(earlier != graph.objects.end() && earlier->second.kind == Object::Kind::Class,
              "a record refers to a class that was not described");
      return earlier->second.classIndex;
    }
    ClassInfo info;
    info.name = TakeText();
    const std::size_t count = TakeCount();
    Require(count <= mostMembers, "a class has too many members");
    for (std::size_t i = 0; i < count; ++i) info.memberNames.push_back(TakeText());
    if (type == RecordType::ClassWithMembers || type == RecordType::SystemClassWithMembers) {
      for (const auto name : info.memberNames) info.memberTypes.push_back(KnownTypeOf(name));
    } else {
      // The kinds of all members come first and their details after them, so the kinds are taken
      // as one block before the loop reads any detail.
      for (const char kind : TakeBytes(count)) {
        info.memberTypes.push_back(TakeTypeDetails(static_cast<BinaryType>(kind)));
      }
    }
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
      Take<ObjectId>();  // Its library.
    }
    graph.classes.push_back(std::move(info));
    return graph.classes.size() - 1;
  }

  struct Run {
    Value value;
    std::size_t count = 1;  // More than one only for nulls.
  };

  // NOLINTBEGIN(misc-no-recursion): records nest, no deeper than `deepestNesting`.

  // The next member or item, of which `room` are still due.
  Run TakeRun(PrimitiveType bareType, std::size_t room) {
    // A bare value has no record byte in front of it, so its type must be known before it is read.
    if (bareType != PrimitiveType::None) return {TakePrimitive(bareType)};
    const auto nulls = [room](std::size_t count) {
      // A run longer than `room` would give a class more values than members, or carry an array
      // past its length.
      Require(count > 0 && count <= room, "a run of nulls does not fit");
      return Run{std::monostate{}, count};
    };
    switch (const RecordType type = TakeRecordType()) {
      case RecordType::MemberPrimitiveTyped:
        return {TakePrimitive(TakePrimitiveType())};
      case RecordType::MemberReference:
        return {Reference{Take<ObjectId>()}};
      case RecordType::ObjectNull:
        return nulls(1);
      case RecordType::ObjectNullMultiple256:
        return nulls(Take<std::uint8_t>());
      case RecordType::ObjectNullMultiple:
        return nulls(TakeCount());
      default:
        // The nested record gets its own entry in the graph, and the parent keeps only a reference
        // to it. Types that are no object are refused in there.
        return {Reference{ReadObject(type)}};
    }
  }

  void ReadMembers(Object& object, RecordType type) {
    object.classIndex = TakeClassInfo(type);
    // Set before the members are read, so that a nested record of the same class can already refer
    // to this one.
    object.kind = Object::Kind::Class;
    const std::size_t count = graph.classes[object.classIndex].memberTypes.size();
    object.values.reserve(count);
    while (object.values.size() < count) {
      const std::size_t next = object.values.size();
      // The class is looked up again in each round, because a nested record may add a class and
      // move the vector's contents. With five members and two read, a run may cover at most three.
      const Run run = TakeRun(graph.classes[object.classIndex].memberTypes[next], count - next);
      object.values.insert(object.values.end(), run.count, run.value);
    }
  }

  void ReadItems(Object& array, PrimitiveType bareType) {
    // Only bare items are reserved for: each takes a byte at least, and they do not nest.
    if (bareType != PrimitiveType::None) array.values.reserve(std::min(array.length, rest.size()));
    for (std::size_t next = 0; next < array.length;) {
      const Run run = TakeRun(bareType, array.length - next);
      const bool isNull = std::holds_alternative<std::monostate>(run.value);
      // Items after a null are still read, to move past their bytes and to file their records, but
      // not kept here. For A, null, B the size is 1 when `next` is 2, so B is dropped and `values`
      // holds A alone.
      if (!isNull && array.values.size() == next) array.values.push_back(run.value);
      next += run.count;
    }
  }

  void ReadArray(Object& array, RecordType type) {
    array.kind = Object::Kind::Array;
    if (type != RecordType::BinaryArray) {
      array.length = TakeCount();
      const bool isBare = type == RecordType::ArraySinglePrimitive;
      // The item type follows the length, so the length has to be taken first.
      ReadItems(array, isBare ? TakePrimitiveType() : PrimitiveType::None);
      return;
    }
    const auto shape = Take<ArrayShape>();
    Require(shape <= ArrayShape::RectangularOffset, "an array's shape is unknown");
    Require(TakeCount() == 1, "an array does not have one dimension");
    array.length = TakeCount();
    // Only the offset shapes store a lower bound. With one dimension and a bound of 0, every shape
    // is read alike from here on.
    if (shape >= ArrayShape::SingleOffset) Require(TakeCount() == 0, "an array starts above 0");
    ReadItems(array, TakeTypeDetails(Take<BinaryType>()));
  }

  ObjectId ReadObject(RecordType type) {
    // Bounds the recursion, and so the stack: the 16th level passes and the 17th throws. A throw
    // leaves `depth` raised, which does no harm because `Read` then drops the reader.
    Require(++depth <= deepestNesting, "records nest too deeply");
    const auto id = Take<ObjectId>();
    const auto [entry, isNew] = graph.objects.try_emplace(id);
    Require(isNew, "two records have the same id");
    // This reference stays valid while nested records are added, because an `unordered_map` does
    // not move its elements when it grows.
    Object& object = entry->second;
    switch (type) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        ReadMembers(object, type);
        break;
      case RecordType::BinaryObjectString:
        object.kind = Object::Kind::String;
        object.text = TakeText();
        break;
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        ReadArray(object, type);
        break;
      default:
        throw FormatError("a record is unknown or out of place");
    }
    --depth;
    return id;
  }

  // NOLINTEND(misc-no-recursion)

  std::string_view rest;
  std::span<const KnownMember> knownMembers;
  Graph graph;
  int depth = 0;
};

}  // namespace

Graph Read(std::string_view bytes, std::span<const KnownMember> knownMembers) {
  try {
    // A failure anywhere discards the partial graph, and the second pass starts again from the
    // first byte. If that fails too, its error reaches the caller.
    return Reader(bytes, knownMembers).ReadGraph();
  } catch (const FormatError&) {
    // Some writers that leave out a class's member types give each primitive its own type instead.
    return Reader(bytes, {}).ReadGraph();
  }
}

}  // namespace gridwright::nrbf
