#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/errors.h"

namespace gridwright {

// Base of whatever a Handle can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  // Expires when this object is gone.
  std::weak_ptr<void> Life() const {
    if (!life) life = std::make_shared<char>();
    return life;
  }

 private:
  mutable std::shared_ptr<void> life;
};

// A pointer that knows when its object is gone. Following an empty or dead one throws Missing,
// which ends the running routine or handler.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T& target) : target(&target), life(target.Life()) {}
  Handle(T* target) : target(target) {
    if (target != nullptr) life = target->Life();
  }

  // Null when empty or gone.
  T* Get() const { return life.expired() ? nullptr : target; }
  explicit operator bool() const { return !life.expired(); }

  T& operator*() const {
    if (life.expired()) ThrowMissing(typeid(T*), "behind an empty or dead handle");
    return *target;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  std::weak_ptr<void> life;
};

}  // namespace gridwright
