#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/maths.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace gridwright {

// Whether a search also looks at inactive objects.
enum class Among { Active, All };

// Which placement an object keeps when it changes parent.
enum class Keep { Local, World };

// A named, placed node of the scene that owns its children and components. `Get…` and `Child`
// throw Missing where `Try…` and `FindChild` return null.
class SceneObject final : public Tracked {
 public:
  ~SceneObject();

  const std::string& Name() const { return name; }
  void SetName(std::string newName);
  const std::string& Tag() const { return tag; }
  void SetTag(std::string newTag);
  // New children start on their parent's layer.
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer) { layer = newLayer; }

  SceneObject& AddChild(std::string childName);
  // Null for a scene's root.
  SceneObject* TryParent() const;
  SceneObject& Parent() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const;
  SceneObject* TryChild(int index) const;
  // A direct child, active or not.
  SceneObject* FindChild(std::string_view childName) const;
  // A copy, so the children may change while it is walked.
  std::vector<SceneObject*> Children() const;
  // Becomes the last child of `newParent`.
  void SetParent(SceneObject& newParent, Keep keep = Keep::Local);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;

  // Switched on itself, and so are all its ancestors.
  bool IsActive() const { return isActive; }
  bool IsSwitchedOn() const { return isSwitchedOn; }
  void SetActive(bool active);

  // Goes at the end of the frame; until then it stays in its place and can be found.
  void Destroy();
  // Leaves its parent and stops at once; the memory goes at the end of the frame.
  void Discard();
  // It or an ancestor goes at the end of this frame.
  bool IsDoomed() const;
  // Leaves its scene, so that the next change of scene spares it.
  void SurviveSceneChange();

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Forward() const;
  Vec3 Up() const;
  Vec3 Right() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  // On an active object the component is set up at once, so inside a template or a scene recipe is
  // the place to add one whose fields are filled afterwards.
  template <class T, class... Args>
  T& Add(Args&&... arguments) {
    using Step = void (Component::*)();
    auto owned = std::make_unique<T>(std::forward<Args>(arguments)...);
    T& added = *owned;
    Component& component = added;
    component.typeId = ComponentTypeId<T>();
    component.order = T::startOrder;
    component.ticks = !std::is_same_v<decltype(&T::Tick), Step>;
    component.lateTicks = !std::is_same_v<decltype(&T::LateTick), Step>;
    Attach(std::move(owned));
    return added;
  }

  // T may be a base class or an interface.
  template <class T>
  T* Try() const {
    for (const auto& component : components) {
      if (T* match = As<T>(*component)) return match;
    }
    return nullptr;
  }
  template <class T>
  T& Get() const {
    return Require(Try<T>(), "on ");
  }

  template <class T>
  std::vector<T*> All() const {
    std::vector<T*> found;
    for (const auto& component : components) {
      if (T* match = As<T>(*component)) found.push_back(match);
    }
    return found;
  }

  // On this object or below it, depth first. This object is searched even when inactive.
  template <class T>
  T* TryBelow(Among among = Among::Active) const {
    if (T* own = Try<T>()) return own;
    for (const auto& child : children) {
      if (among == Among::Active && !child->isSwitchedOn) continue;
      if (T* match = child->TryBelow<T>(among)) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetBelow(Among among = Among::Active) const {
    return Require(TryBelow<T>(among), "on or below ");
  }
  template <class T>
  std::vector<T*> AllBelow(Among among = Among::Active) const {
    std::vector<T*> found;
    CollectBelow(among, found);
    return found;
  }

  // On this object or its nearest ancestor that has one.
  template <class T>
  T* TryAbove() const {
    for (const SceneObject* at = this; at != nullptr; at = at->parent) {
      if (T* match = at->Try<T>()) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetAbove() const {
    return Require(TryAbove<T>(), "on or above ");
  }

 private:
  friend class Scene;

  SceneObject() = default;

  template <class T>
  static T* As(Component& component) {
    if constexpr (std::is_final_v<T>) {
      return component.typeId == ComponentTypeId<T>() ? static_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }
  template <class T>
  T& Require(T* component, const char* where) const {
    if (component == nullptr) ThrowMissing(typeid(T), where + name);
    return *component;
  }
  template <class T>
  void CollectBelow(Among among, std::vector<T*>& found) const {
    for (const auto& component : components) {
      if (T* match = As<T>(*component)) found.push_back(match);
    }
    for (const auto& child : children) {
      if (among == Among::All || child->isSwitchedOn) child->CollectBelow(among, found);
    }
  }

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();
  void MarkMoved();

  std::string name;
  std::string tag;
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  std::uint64_t serial = 0;
  Vec3 localPosition{0};
  Quat localRotation = noRotation;
  Vec3 localScale{1};
  mutable Mat4 worldMatrix{1};
  mutable bool hasMoved = true;
  Layer layer = Layer::Default;
  bool isSwitchedOn = true;
  bool isActive = true;
  bool isBeingBuilt = false;
  bool isDoomed = false;
};

}  // namespace gridwright
