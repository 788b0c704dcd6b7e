#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace gridwright {

// Holds everything that exists once per launch. The Runtime owns one; one exists at a time.
class RunStore {
 public:
  RunStore();
  ~RunStore();
  RunStore(const RunStore&) = delete;
  RunStore& operator=(const RunStore&) = delete;

  static std::size_t NewSlot();
  static void* Find(std::size_t slot);
  static void* Keep(std::size_t slot, std::shared_ptr<void> value);

 private:
  std::vector<void*> slots;
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> inOrderOfCreation;
};

// Base of a class with one instance per launch, made on first use: `Bank::Get().Add(5)`. It takes
// the place of statics, so that a test can quit and launch again inside one process.
template <class T>
class PerRun {
 public:
  static T& Get() {
    static const std::size_t slot = RunStore::NewSlot();
    void* value = RunStore::Find(slot);
    if (value == nullptr) value = RunStore::Keep(slot, std::make_shared<T>());
    return *static_cast<T*>(value);
  }

  PerRun() = default;
  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;
};

}  // namespace gridwright
