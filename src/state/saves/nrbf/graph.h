#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "state/saves/nrbf/format.h"

namespace gridwright::nrbf {

// The bytes are not a whole graph, or the graph is not what the caller asked of it.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Require(bool holds, const char* otherwise) {
  if (!holds) throw FormatError(otherwise);
}

struct Reference {
  ObjectId id = 0;
};

// Null, a primitive, or an object. A record nested in another is referred to like any other.
using Value = std::variant<std::monostate, bool, std::int32_t, float, Reference>;

struct ClassInfo {
  std::string_view name;
  std::vector<std::string_view> memberNames;
  std::vector<PrimitiveType> memberTypes;  // `None` for a member that is a record.
};

struct Object {
  enum class Kind { Unread, Class, String, Array };

  Kind kind = Kind::Unread;
  std::size_t classIndex = 0;
  std::string_view text;
  std::size_t length = 0;
  // A class's members, or an array's items up to its first null: a few bytes can announce billions
  // of nulls, and no save file has a use for what follows one.
  std::vector<Value> values;
};

// A parsed file. Its texts point into the file's bytes, which must outlive it.
struct Graph {
  ObjectId rootId = 0;
  std::vector<ClassInfo> classes;
  std::unordered_map<ObjectId, Object> objects;
};

// A checked view of one value of a graph: every question throws `FormatError` when the value is not
// of the kind that it asks about.
class Node {
 public:
  explicit Node(const Graph& whole) : Node(whole, Reference{whole.rootId}) {}

  bool AsBoolean() const { return As<bool>(); }
  std::int32_t AsInt32() const { return As<std::int32_t>(); }
  float AsSingle() const { return As<float>(); }
  std::string_view AsString() const { return AsObject(Object::Kind::String).text; }

  // This node, provided that it is a record of the named class.
  Node OfClass(std::string_view name) const;
  Node Member(std::string_view name) const;

  std::size_t Length() const { return AsObject(Object::Kind::Array).length; }
  Node Item(std::size_t index) const;

 private:
  Node(const Graph& whole, const Value& part);

  template <class Primitive>
  Primitive As() const {
    Require(std::holds_alternative<Primitive>(value), "a value has the wrong type");
    return std::get<Primitive>(value);
  }
  const Object& AsObject(Object::Kind kind) const;

  const Graph* graph;
  Value value;
  const Object* object = nullptr;
};

}  // namespace gridwright::nrbf
