/*
 * Gives the numeric codes that the reader and the writer share. Both copy these enums as raw
 * bytes, so the one-byte types and the values are part of the file layout.
 */
#pragma once

#include <bit>
#include <cstdint>

// The codes of the published MS-NRBF record format, as far as the save files can contain them.
namespace gridwright::nrbf {

// Without this check, a big-endian build would take a stored count of 1 for 16777216.
static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie");

using ObjectId = std::int32_t;

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// `None` also marks a member or item that is a record, so the reader refuses it as a type code in
// a file.
enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11 };

// The order matters: the reader takes `SingleOffset` and above as shapes that carry a lower bound.
enum class ArrayShape : std::uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

}  // namespace gridwright::nrbf
