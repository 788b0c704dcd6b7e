/*
 * Appends records to one string in the order of the calls. The constructor writes the header and
 * the only library record, the caller then adds objects and arrays, and `Finish` writes the end
 * record and gives the string away. Nothing checks that the announced members or items really
 * follow, so the caller must keep to the layout and the length.
 */
#include "state/saves/nrbf/writer.h"

namespace gridwright::nrbf {
namespace {

// Objects and the library share one numbering: the root has 1, the library 2, and new ids start at
// 3.
constexpr ObjectId libraryId = 2;

}  // namespace

Writer::Writer(std::string_view libraryName) : nextId(libraryId + 1) {
  constexpr std::int32_t noHeaders = -1;
  constexpr std::int32_t majorVersion = 1;
  constexpr std::int32_t minorVersion = 0;
  Put(RecordType::SerializedStreamHeader);
  for (const std::int32_t field : {rootId, noHeaders, majorVersion, minorVersion}) Put(field);
  Put(RecordType::BinaryLibrary);
  Put(libraryId);
  PutText(libraryName);
}

ObjectId Writer::NewIds(std::size_t count) {
  // Gives the old value and moves on: with `nextId` at 3 and a count of 4, it returns 3 and the
  // next call starts at 7.
  return std::exchange(nextId, nextId + static_cast<ObjectId>(count));
}

void Writer::BeginObject(ObjectId id, const ClassLayout& layout) {
  for (const auto& [written, firstId] : writtenLayouts) {
    // Layouts are told apart by address, not by content, so an equal copy would be described again
    // in full.
    if (written != &layout) continue;
    Put(RecordType::ClassWithId);
    Put(id);
    Put(firstId);
    return;
  }
  writtenLayouts.emplace_back(&layout, id);
  const bool isSystem = layout.type.kind == BinaryType::SystemClass;
  Put(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
  Put(id);
  PutText(layout.type.className);
  Put(static_cast<std::int32_t>(layout.members.size()));
  // Three passes, because the format groups all names, then all kinds, then all details.
  for (const Member& member : layout.members) PutText(member.name);
  for (const Member& member : layout.members) Put(member.type.kind);
  for (const Member& member : layout.members) PutTypeDetails(member.type);
  if (!isSystem) Put(libraryId);
}

void Writer::BeginArray(ObjectId id, std::size_t length, const MemberType& itemType) {
  constexpr std::int32_t rank = 1;
  Put(RecordType::BinaryArray);
  Put(id);
  Put(ArrayShape::Single);
  Put(rank);
  Put(static_cast<std::int32_t>(length));
  Put(itemType.kind);
  PutTypeDetails(itemType);
}

void Writer::Reference(ObjectId id) {
  Put(RecordType::MemberReference);
  Put(id);
}

void Writer::Array(ObjectId id, std::span<const bool> items) {
  PutArrayStart(RecordType::ArraySinglePrimitive, id, items.size());
  Put(PrimitiveType::Boolean);
  for (const bool item : items) Boolean(item);
}

void Writer::Array(ObjectId id, std::span<const int> items) {
  PutArrayStart(RecordType::ArraySinglePrimitive, id, items.size());
  Put(PrimitiveType::Int32);
  for (const int item : items) Int32(item);
}

void Writer::Array(ObjectId id, std::span<const std::string> items) {
  // The strings are nested in the array, so each takes a fresh id here, after the array's own, and
  // equal strings are written twice.
  PutArrayStart(RecordType::ArraySingleString, id, items.size());
  for (const std::string& item : items) {
    Put(RecordType::BinaryObjectString);
    Put(NewIds());
    PutText(item);
  }
}

std::string Writer::Finish() && {
  Put(RecordType::MessageEnd);
  return std::move(bytes);
}

void Writer::PutText(std::string_view text) {
  std::size_t length = text.size();
  // Writes seven bits at a time, lowest first, with the top bit set while more follow: 300 becomes
  // AC 02. An empty text is a single zero byte.
  for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
  Put(static_cast<std::uint8_t>(length));
  bytes += text;
}

void Writer::PutTypeDetails(const MemberType& type) {
  if (type.primitive != PrimitiveType::None) Put(type.primitive);
  if (!type.className.empty()) PutText(type.className);
  // The library id must follow the class name, and system classes have none.
  if (type.kind == BinaryType::Class) Put(libraryId);
}

void Writer::PutArrayStart(RecordType record, ObjectId id, std::size_t length) {
  Put(record);
  Put(id);
  Put(static_cast<std::int32_t>(length));
}

}  // namespace gridwright::nrbf
