/*
 * Keeps the scene as a tree in which an object owns its children and components and points back to
 * its parent. Changes of name, tag and activity are passed on to the Scene, while placement is
 * stored relative to the parent and turned into a world matrix when it is read. Moves within the
 * tree go through Detach, which hands over ownership but leaves the parent pointer alone.
 * SetPosition, SetRotation, SiblingIndex and Detach use the parent unchecked, so they must not be
 * called on the hidden top object.
 */
#include "platform/scene/scene_object.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/scene.h"

namespace gridwright {

SceneObject::~SceneObject() = default;

void SceneObject::SetName(std::string newName) {
  Scene::Get().names.Move(*this, name, newName);
  name = std::move(newName);
}

void SceneObject::SetTag(std::string newTag) {
  Scene::Get().tags.Move(*this, tag, newTag);
  tag = std::move(newTag);
}

SceneObject& SceneObject::AddChild(std::string childName) {
  SceneObject& child = *children.emplace_back(new SceneObject);
  child.parent = this;
  child.serial = ++Scene::Get().lastSerial;
  child.layer = layer;
  child.isActive = isActive;
  child.SetName(std::move(childName));
  return child;
}

SceneObject* SceneObject::TryParent() const {
  // The roots hang under one hidden object.
  return parent != nullptr && parent->parent != nullptr ? parent : nullptr;
}

SceneObject& SceneObject::Parent() const {
  if (TryParent() == nullptr) throw Missing(fmt::format("{} has no parent", name));
  return *parent;
}

SceneObject& SceneObject::Child(int index) const {
  SceneObject* const child = TryChild(index);
  if (child == nullptr) throw Missing(fmt::format("{} has no child {}", name, index));
  return *child;
}

SceneObject* SceneObject::TryChild(int index) const {
  return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
  const auto& namesakes = Scene::Get().names.At(childName);
  // Walks the shorter list: with 3 namesakes in the whole scene and 200 children here, only the 3
  // are looked at.
  if (namesakes.size() < children.size()) {
    for (const auto& [serial, namesake] : namesakes) {
      if (namesake->parent == this) return namesake;
    }
    return nullptr;
  }
  for (const auto& child : children) {
    if (child->name == childName) return child.get();
  }
  return nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.push_back(child.get());
  return copy;
}

void SceneObject::SetParent(SceneObject& newParent, Keep keep) {
  if (newParent.IsWithin(*this)) {
    throw std::logic_error(fmt::format("{} cannot become its own descendant", name));
  }
  // Read before the move, because afterwards the same local values give another place in the
  // world. Keep::World restores position and rotation but not scale, so a parent of another scale
  // changes the object's size.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  // Detach looks in the old parent's list, so it must run before the pointer changes.
  newParent.children.push_back(Detach());
  parent = &newParent;
  MarkMoved();
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
  }
  Scene::Get().RefreshActivity(*this);
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto self = Detach();
  // The count is taken after Detach: of four siblings three are left, so an index of 9 becomes 3,
  // the last place.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                          std::move(self));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

void SceneObject::SetActive(bool active) {
  if (isSwitchedOn == active) return;
  isSwitchedOn = active;
  Scene::Get().RefreshActivity(*this);
}

void SceneObject::Destroy() {
  // A second call returns here, so the object is listed as doomed only once.
  if (std::exchange(isDoomed, true)) return;
  Scene::Get().doomed.emplace_back(this);
}

void SceneObject::Discard() {
  // Stopped while still in its place, so that OnDisable steps find what is above them.
  Destroy();
  SetActive(false);
  SetParent(*Scene::Get().top, Keep::World);
}

bool SceneObject::IsDoomed() const { return isDoomed || (parent != nullptr && parent->IsDoomed()); }

void SceneObject::SurviveSceneChange() { SetParent(*Scene::Get().top, Keep::World); }

void SceneObject::SetLocalPosition(Vec3 position) {
  localPosition = position;
  MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  localRotation = rotation;
  MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  localScale = scale;
  MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
  // Reading clears the mark on the ancestors too, through the recursion, so an unmarked object has
  // no marked one above it. MarkMoved relies on this when it stops early.
  if (hasMoved) {
    Mat4 local = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = Vec4(localPosition, 1);
    worldMatrix = parent != nullptr ? parent->WorldMatrix() * local : local;
    hasMoved = false;
  }
  return worldMatrix;
}

Quat SceneObject::Rotation() const {
  // Composed from the quaternions rather than taken from the matrix, whose columns also carry the
  // scale.
  return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::Forward() const { return Rotation() * worldForward; }
Vec3 SceneObject::Up() const { return Rotation() * worldUp; }
Vec3 SceneObject::Right() const { return Rotation() * worldRight; }

void SceneObject::SetPosition(Vec3 position) {
  // The w of 1 lets the parent's translation count: under an unturned, unscaled parent at x = 10,
  // a world x of 12 becomes a local x of 2.
  SetLocalPosition(glm::inverse(parent->WorldMatrix()) * Vec4(position, 1));
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(glm::inverse(parent->Rotation()) * rotation);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object = this;
  Scene::Get().Register(*components.emplace_back(std::move(component)));
}

// The caller must store the result, or the object is destroyed with all it owns.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent->children.erase(place);
  return self;
}

// Whatever lies below a moved object is marked too, so a marked one ends the walk.
void SceneObject::MarkMoved() {
  // Until WorldMatrix is read again, further moves end here and OnMoved is not repeated.
  if (std::exchange(hasMoved, true)) return;
  for (const auto& child : children) child->MarkMoved();
  for (const auto& component : components) {
    if (component->isLive) component->OnMoved();
  }
}

}  // namespace gridwright
