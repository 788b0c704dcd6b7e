/*
 * Walks a finished graph one node at a time. Each step checks the kind of the current object, then
 * wraps the chosen value in a new `Node`, whose constructor resolves a reference at once.
 */
#include "state/saves/nrbf/graph.h"

#include <algorithm>
#include <string>

namespace gridwright::nrbf {

Node::Node(const Graph& whole, const Value& part) : graph(&whole), value(part) {
  if (const auto* reference = std::get_if<Reference>(&value)) {
    // Looked up here and not while reading, because a record may refer to one that comes later in
    // the file.
    const auto found = graph->objects.find(reference->id);
    Require(found != graph->objects.end(), "a reference leads nowhere");
    object = &found->second;
  }
}

Node Node::OfClass(std::string_view name) const {
  if (graph->classes[AsObject(Object::Kind::Class).classIndex].name != name) {
    throw FormatError("expected a " + std::string(name));
  }
  return *this;
}

Node Node::Member(std::string_view name) const {
  const Object& record = AsObject(Object::Kind::Class);
  const auto& names = graph->classes[record.classIndex].memberNames;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw FormatError("the member " + std::string(name) + " is missing");
  // The reader stores exactly one value for each member name, so the name's position is a valid
  // index.
  return {*graph, record.values[static_cast<std::size_t>(found - names.begin())]};
}

Node Node::Item(std::size_t index) const {
  const Object& array = AsObject(Object::Kind::Array);
  // The values stop at the first null, so an index below `Length()` can still fail: with length 5
  // and a null at index 2, only items 0 and 1 can be read.
  Require(index < array.values.size(), "an array has too few items");
  return {*graph, array.values[index]};
}

const Object& Node::AsObject(Object::Kind kind) const {
  if (object == nullptr || object->kind != kind) throw FormatError("a record has the wrong type");
  return *object;
}

}  // namespace gridwright::nrbf
