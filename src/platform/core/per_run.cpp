/*
 * Tracks the one live store through `current`, which the constructor sets and the destructor
 * clears. Slot numbers outlast the store, so a later launch finds its slots empty and fills them
 * anew.
 */
#include "platform/core/per_run.h"

#include "platform/core/errors.h"

namespace gridwright {
namespace {

RunStore* current = nullptr;

}  // namespace

RunStore::RunStore() {
  if (current != nullptr) throw FatalError("a second Runtime was made while one is running");
  current = this;
}

RunStore::~RunStore() {
  // Newest go first, and a slot is cleared only after its object is gone, so a destructor can
  // still find whatever was made earlier.
  while (!inOrderOfCreation.empty()) {
    auto [slot, value] = std::move(inOrderOfCreation.back());
    inOrderOfCreation.pop_back();
    value.reset();
    slots[slot] = nullptr;
  }
  current = nullptr;
}

std::size_t RunStore::NewSlot() {
  static std::size_t count = 0;
  return count++;
}

void* RunStore::Find(std::size_t slot) {
  if (current == nullptr) throw FatalError("the game was used without a Runtime");
  return slot < current->slots.size() ? current->slots[slot] : nullptr;
}

void* RunStore::Keep(std::size_t slot, std::shared_ptr<void> value) {
  if (slot >= current->slots.size()) current->slots.resize(slot + 1);
  current->slots[slot] = value.get();
  current->inOrderOfCreation.emplace_back(slot, std::move(value));
  return current->slots[slot];
}

}  // namespace gridwright
