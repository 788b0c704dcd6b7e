/*
 * Keeps the object tree under a hidden `top` object, with indexes by name, tag and component type
 * that hold raw pointers ordered by serial. A change of activity first spreads down the tree and
 * then goes through Reconcile, which runs the steps each component needs. Components that become
 * live wait in `newlyLive` until StartNewComponents starts them and puts those that tick into
 * `ticking`. Doomed objects stay until DestroyDoomed, which takes them out of the indexes before
 * detaching them.
 */
#include "platform/scene/scene.h"

#include <algorithm>

namespace gridwright {

const Scene::TextIndex::Entries& Scene::TextIndex::At(std::string_view text) const {
  static const Entries none;
  const auto found = entries.find(text);
  return found != entries.end() ? found->second : none;
}

// Unless `from` is empty, the object must be indexed under it, as the entry is used unchecked. The
// hint suits new objects, which have the highest serial; a renamed older one still lands in its
// place by age.
void Scene::TextIndex::Move(SceneObject& object, const std::string& from, const std::string& to) {
  if (!from.empty()) {
    const auto old = entries.find(from);
    old->second.erase(object.serial);
    if (old->second.empty()) entries.erase(old);
  }
  if (to.empty()) return;
  Entries& list = entries[to];
  list.emplace_hint(list.end(), object.serial, &object);
}

Scene::Scene() : top(new SceneObject) {}

SceneObject& Scene::AddRoot(std::string name) { return top->AddChild(std::move(name)); }

SceneObject& Scene::BeginBuilding(std::string name, SceneObject* parent) {
  SceneObject& object = (parent != nullptr ? *parent : *top).AddChild(std::move(name));
  object.isBeingBuilt = true;
  // Inactive from the start, so that no step runs while the object is being filled. `isBeingBuilt`
  // keeps it so even if activity is refreshed meanwhile.
  object.isActive = false;
  return object;
}

void Scene::FinishBuilding(SceneObject& object) {
  object.isBeingBuilt = false;
  RefreshActivity(object);
}

SceneObject* Scene::FindByName(std::string_view name) const {
  for (const auto& [serial, object] : names.At(name)) {
    if (object->isActive) return object;
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::FindByTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& [serial, object] : tags.At(tag)) {
    if (object->isActive) found.push_back(object);
  }
  return found;
}

const std::map<std::uint64_t, Component*>& Scene::OfType(std::size_t typeId) {
  static const std::map<std::uint64_t, Component*> none;
  // An id past the end belongs to a type of which no component has been registered yet.
  return typeId < byType.size() ? byType[typeId] : none;
}

void Scene::StartNewComponents() {
  const auto order = [](const Handle<Component>& component) {
    return component ? component->order : 0;
  };
  // A Start may bring up further components; these collect in the emptied list and form the next
  // batch.
  while (!newlyLive.empty()) {
    auto batch = std::exchange(newlyLive, {});
    std::ranges::stable_sort(batch, {}, order);
    for (const auto& handle : batch) {
      Component* const component = handle.Get();
      // One disabled before its Start is passed over; enabling it again makes Reconcile queue it
      // anew.
      if (component == nullptr || !component->isLive) continue;
      if (!std::exchange(component->isStarted, true)) RunStep(*component, &Component::Start);
      if ((component->ticks || component->lateTicks) &&
          !std::exchange(component->isInTickList, true)) {
        // Handles to destroyed components count as order 0, which could break the sorting that
        // upper_bound relies on. Inserting at the upper bound lets equal orders tick in the order
        // they were started.
        std::erase(ticking, nullptr);
        ticking.insert(std::ranges::upper_bound(ticking, component->order, {}, order), handle);
      }
    }
  }
}

void Scene::Tick() {
  std::erase_if(ticking, [](const Handle<Component>& component) {
    // Clearing the flag lets StartNewComponents insert the component again after it is re-enabled.
    if (component && !component->isLive) component->isInTickList = false;
    return !component || !component->isInTickList;
  });
  for (const auto& component : ticking) {
    // Checked again here because an earlier Tick in this loop may have disabled the component.
    if (component->ticks && component->isLive) RunStep(*component, &Component::Tick);
  }
}

void Scene::LateTick() {
  for (const auto& component : ticking) {
    if (component->lateTicks && component->isLive) RunStep(*component, &Component::LateTick);
  }
}

void Scene::DestroyDoomed() {
  // The steps run here may doom more objects, which are then destroyed in the same call.
  while (!doomed.empty()) {
    for (const auto& handle : std::exchange(doomed, {})) {
      SceneObject* const object = handle.Get();
      if (object == nullptr) continue;
      object->SetActive(false);
      for (Component* component : object->AllBelow<Component>(Among::All)) {
        // A component whose object was never active had no SetUp and so gets no OnDestroy.
        if (component->isSetUp) RunStep(*component, &Component::OnDestroy);
      }
      Forget(*object);
      object->Detach();
    }
  }
}

void Scene::Clear() {
  // Routines go first: their locals may still refer to the scene.
  for (Component* component : top->AllBelow<Component>(Among::All)) component->EndRoutines();
  // The indexes point into the tree, so they are emptied before it is freed.
  byType.clear();
  names = {};
  tags = {};
  top.reset(new SceneObject);
}

// Needs the component's object and type id to be set already. On an active object, Reconcile runs
// SetUp and OnEnable before this returns.
void Scene::Register(Component& component) {
  component.serial = ++lastSerial;
  if (component.typeId >= byType.size()) byType.resize(component.typeId + 1);
  auto& list = byType[component.typeId];
  list.emplace_hint(list.end(), component.serial, &component);
  Reconcile(component);
}

// Runs whichever steps bring a component in line with its switches. Any step may flip them again.
void Scene::Reconcile(Component& component) {
  const SceneObject& object = *component.object;
  // The flag is set before the step runs, so a nested Reconcile cannot repeat SetUp. A disabled
  // component is set up too.
  if (object.isActive && !std::exchange(component.isSetUp, true)) {
    RunStep(component, &Component::SetUp);
  }
  if (!object.isActive) component.EndRoutines();
  // Read after SetUp, which may itself have switched the component or its object.
  const bool shouldBeLive = object.isActive && component.isEnabled;
  // `isLive` changes before the step runs. If OnEnable calls SetEnabled(false), the nested call
  // sees a live component and runs OnDisable at once.
  if (std::exchange(component.isLive, shouldBeLive) == shouldBeLive) return;
  if (shouldBeLive) newlyLive.emplace_back(component);
  RunStep(component, shouldBeLive ? &Component::OnEnable : &Component::OnDisable);
}

// Steps run after the whole subtree has its new activity, and in ascending order across all its
// objects, not object by object.
void Scene::RefreshActivity(SceneObject& object) {
  std::vector<Component*> affected;
  SpreadActivity(object, affected);
  std::ranges::stable_sort(affected, {}, &Component::order);
  for (Component* component : affected) Reconcile(*component);
}

void Scene::SpreadActivity(SceneObject& object, std::vector<Component*>& affected) {
  const bool active = object.isSwitchedOn && !object.isBeingBuilt && object.parent->isActive;
  // An unchanged object ends the descent, since nothing changes for its children either. Parents
  // are updated before children, who read the parent's flag.
  if (std::exchange(object.isActive, active) == active) return;
  for (const auto& component : object.components) affected.push_back(component.get());
  for (const auto& child : object.children) SpreadActivity(*child, affected);
}

void Scene::Forget(SceneObject& object) {
  names.Move(object, object.name, {});
  tags.Move(object, object.tag, {});
  for (const auto& component : object.components) {
    byType[component->typeId].erase(component->serial);
  }
  for (const auto& child : object.children) Forget(*child);
}

void Scene::RunStep(Component& component, void (Component::*step)()) {
  try {
    (component.*step)();
  } catch (const FatalError&) {
    // Fatal errors pass through to the caller; other exceptions are reported, and the remaining
    // components still get their steps.
    throw;
  } catch (const std::exception& failure) {
    ReportFailure("a step of " + component.object->name, failure);
  }
}

SceneObject& Spawn(const Template& recipe, SceneObject& parent,
                   const std::function<void(SceneObject&)>& adjust) {
  if (!recipe.build) throw Missing("an empty template was spawned under " + parent.Name());
  Scene& scene = Scene::Get();
  SceneObject& object = scene.BeginBuilding(recipe.name, &parent);
  try {
    recipe.build(object);
    if (adjust) adjust(object);
  } catch (...) {
    // The half-built object was never active, so none of its components has been set up.
    object.Discard();
    throw;
  }
  scene.FinishBuilding(object);
  return object;
}

}  // namespace gridwright
