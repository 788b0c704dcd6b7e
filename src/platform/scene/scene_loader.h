#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

namespace gridwright {

// How to build a scene: each step adds to its root, which stays inactive until all have run.
struct SceneRecipe {
  std::string name;
  std::vector<std::function<void(SceneObject&)>> steps;
};

// Replaces the running scene with another, at once or one step a frame behind the running one.
class SceneLoader : public PerRun<SceneLoader> {
 public:
  // Builds the scene and sets it up; it starts with the next frame. Not from inside a frame.
  void LoadNow(SceneRecipe recipe);

  void LoadInBackground(SceneRecipe recipe);
  // From 0 to 1; at 1 the new scene only waits for `allowActivation`.
  float Progress() const;
  bool allowActivation = true;

  // The root of the running scene, or null.
  SceneObject* Current() const { return current.Get(); }

  // For the Runtime, at the beginning of a frame.
  void Advance();

 private:
  void Activate();

  SceneRecipe loading;
  std::size_t stepsDone = 0;
  Handle<SceneObject> next;
  Handle<SceneObject> current;
};

}  // namespace gridwright
