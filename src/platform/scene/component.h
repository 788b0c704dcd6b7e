#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/routines/routine.h"

namespace gridwright {

class SceneObject;

std::size_t NewComponentTypeId();

template <class T>
std::size_t ComponentTypeId() {
  static const std::size_t id = NewComponentTypeId();
  return id;
}

// A piece of behaviour or data on a scene object. Override the steps you need, publicly, and mark
// the class final, which makes looking it up faster. A step that throws ends with a logged error.
class Component : public Tracked {
 public:
  // Components that come up together are set up, then started, in ascending order. A class
  // declares its own `startOrder` to move from 0.
  static constexpr int startOrder = 0;

  virtual ~Component() = default;

  // Once, when the object is first active, after its whole template or scene has been built.
  virtual void SetUp() {}
  // Straight after SetUp, and whenever the component is active and enabled again.
  virtual void OnEnable() {}
  // Once, later in the same frame or at the next one's beginning, before the first Tick.
  virtual void Start() {}
  // Every frame; only classes that override these pay for them.
  virtual void Tick() {}
  virtual void LateTick() {}
  // When disabled, deactivated or destroyed. Quitting runs no steps.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The object or an ancestor moved, turned, changed scale or changed parent. Not called again
  // until the object's world placement has been read.
  virtual void OnMoved() {}

  // Not yet there in the constructor.
  SceneObject& Object() const { return *object; }
  // Counts up in order of creation.
  std::uint64_t Serial() const { return serial; }

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool IsLive() const { return isLive; }

  // Runs a routine at once up to its first wait. Routines end when their object is deactivated or
  // destroyed, and none starts on an inactive object.
  RoutineHandle Run(Routine routine);
  // Keeps a routine unstarted until its handle's Resume.
  RoutineHandle Prepare(Routine routine);
  RoutineHandle After(double seconds, std::function<void()> call);
  // Calls after `firstDelay` and then once a `period`, without drift.
  RoutineHandle Every(double firstDelay, double period, std::function<void()> call);
  void EndRoutines();

 private:
  friend class Scene;
  friend class SceneObject;

  SceneObject* object = nullptr;
  std::vector<std::shared_ptr<RoutineState>> routines;
  std::uint64_t serial = 0;
  std::size_t typeId = 0;
  int order = 0;
  bool ticks = false;
  bool lateTicks = false;
  bool isEnabled = true;
  bool isSetUp = false;
  bool isStarted = false;
  bool isLive = false;
  bool isInTickList = false;
};

}  // namespace gridwright
