#pragma once

#include <span>
#include <string_view>

#include "state/saves/nrbf/format.h"
#include "state/saves/nrbf/graph.h"

namespace gridwright::nrbf {

// A class record may leave out its members' types; the reader then has to know the primitive ones.
struct KnownMember {
  std::string_view name;
  PrimitiveType type = PrimitiveType::None;
};

// Reads from the header record to the end record and ignores what follows. Nothing in the bytes is
// trusted: time and memory stay in proportion to their number, and whatever is wrong with them
// throws `FormatError`.
Graph Read(std::string_view bytes, std::span<const KnownMember> knownMembers);

}  // namespace gridwright::nrbf
