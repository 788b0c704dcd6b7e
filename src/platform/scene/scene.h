#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/per_run.h"
#include "platform/routines/event.h"
#include "platform/scene/scene_object.h"

namespace gridwright {

// A recipe for an object. `build` fills the new object while it is still inactive; its components
// are set up together once it returns.
struct Template {
  std::string name;
  std::function<void(SceneObject&)> build;
};

// All objects of the launch, with the indexes that make look-ups cheap.
class Scene : public PerRun<Scene> {
 public:
  Scene();

  // An active object without a parent.
  SceneObject& AddRoot(std::string name);
  // In order, the survivors of a change of scene among them.
  std::vector<SceneObject*> Roots() const { return top->Children(); }

  // A child (or, without a parent, a root) that stays inactive until FinishBuilding.
  SceneObject& BeginBuilding(std::string name, SceneObject* parent);
  void FinishBuilding(SceneObject& object);

  // The oldest active object of that name, or null.
  SceneObject* FindByName(std::string_view name) const;
  std::vector<SceneObject*> FindByTag(std::string_view tag) const;
  // Every component of exactly one type, oldest first.
  const std::map<std::uint64_t, Component*>& OfType(std::size_t typeId);

  // The phases of a frame, for the Runtime.
  void StartNewComponents();
  void Tick();
  void LateTick();
  void DestroyDoomed();
  // Frees everything without running any step.
  void Clear();

 private:
  friend class Component;
  friend class SceneObject;

  // Objects by a text, oldest first. The empty text is not indexed.
  class TextIndex {
   public:
    using Entries = std::map<std::uint64_t, SceneObject*>;
    const Entries& At(std::string_view text) const;
    void Move(SceneObject& object, const std::string& from, const std::string& to);

   private:
    std::map<std::string, Entries, std::less<>> entries;
  };

  void Register(Component& component);
  void Reconcile(Component& component);
  void RefreshActivity(SceneObject& object);
  static void SpreadActivity(SceneObject& object, std::vector<Component*>& affected);
  void Forget(SceneObject& object);
  static void RunStep(Component& component, void (Component::*step)());

  std::unique_ptr<SceneObject> top;
  TextIndex names;
  TextIndex tags;
  std::vector<std::map<std::uint64_t, Component*>> byType;
  std::vector<Handle<Component>> newlyLive;
  std::vector<Handle<Component>> ticking;
  std::vector<Handle<SceneObject>> doomed;
  std::uint64_t lastSerial = 0;
};

// Builds a template as the last child of `parent`. `adjust` runs after the template's own build and
// before any set-up step: the place to name the object, move it, or hand it what it needs.
SceneObject& Spawn(const Template& recipe, SceneObject& parent,
                   const std::function<void(SceneObject&)>& adjust = nullptr);

// The oldest component of exactly this type, or null.
template <class T>
T* TryFind(Among among = Among::Active) {
  for (const auto& [serial, component] : Scene::Get().OfType(ComponentTypeId<T>())) {
    if (among == Among::All || component->Object().IsActive()) return static_cast<T*>(component);
  }
  return nullptr;
}

// The scene's one T, active or not, so it also serves while the scene is being built. Throws
// Missing when there is none.
template <class T>
T& Find() {
  T* const found = TryFind<T>(Among::All);
  if (found == nullptr) ThrowMissing(typeid(T), "in the scene");
  return *found;
}

template <class T>
std::vector<T*> FindAll(Among among = Among::Active) {
  std::vector<T*> found;
  for (const auto& [serial, component] : Scene::Get().OfType(ComponentTypeId<T>())) {
    if (among == Among::All || component->Object().IsActive()) {
      found.push_back(static_cast<T*>(component));
    }
  }
  return found;
}

}  // namespace gridwright
