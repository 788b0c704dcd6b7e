#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/saves/nrbf/format.h"

namespace gridwright::nrbf {

struct MemberType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::None;  // Of a primitive or an array of them.
  std::string className;                          // Of a class.
};

struct Member {
  std::string name;
  MemberType type;
};

struct ClassLayout {
  MemberType type;  // `SystemClass`, or `Class` for one of the writer's library.
  std::vector<Member> members;
};

// Writes one object graph, record by record. After `Begin...` the caller writes the members or
// items in order: primitives as they are, nested values with `BeginValue`, anything else as a
// `Reference` to an object that it writes later.
class Writer {
 public:
  static constexpr ObjectId rootId = 1;

  explicit Writer(std::string_view libraryName);

  // The first of `count` consecutive ids.
  ObjectId NewIds(std::size_t count = 1);

  // The layout must stay where it is while the writer lives: it is written once, then referred to.
  void BeginObject(ObjectId id, const ClassLayout& layout);
  void BeginValue(const ClassLayout& layout) { BeginObject(-NewIds(), layout); }
  void BeginArray(ObjectId id, std::size_t length, const MemberType& itemType);

  void Boolean(bool value) { Put<std::uint8_t>(value ? 1 : 0); }
  void Int32(std::int32_t value) { Put(value); }
  void Single(float value) { Put(value); }
  void Reference(ObjectId id);

  void Array(ObjectId id, std::span<const bool> items);
  void Array(ObjectId id, std::span<const int> items);
  void Array(ObjectId id, std::span<const std::string> items);

  std::string Finish() &&;

 private:
  template <class Number>
  void Put(Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
  }
  void PutText(std::string_view text);
  void PutTypeDetails(const MemberType& type);
  void PutArrayStart(RecordType record, ObjectId id, std::size_t length);

  std::string bytes;
  ObjectId nextId;
  std::vector<std::pair<const ClassLayout*, ObjectId>> writtenLayouts;
};

}  // namespace gridwright::nrbf
