/*
 * Builds a scene from its recipe, one step for each Advance or all in one LoadNow, and then lets
 * Activate swap it for the current one.
 */
#include "platform/scene/scene_loader.h"

namespace gridwright {

void SceneLoader::LoadNow(SceneRecipe recipe) {
  LoadInBackground(std::move(recipe));
  while (stepsDone < loading.steps.size()) loading.steps[stepsDone++](*next);
  Activate();
}

void SceneLoader::LoadInBackground(SceneRecipe recipe) {
  if (next) next->Discard();
  loading = std::move(recipe);
  stepsDone = 0;
  next = Scene::Get().BeginBuilding(loading.name, nullptr);
}

float SceneLoader::Progress() const {
  if (loading.steps.empty()) return 1;
  return static_cast<float>(stepsDone) / static_cast<float>(loading.steps.size());
}

void SceneLoader::Advance() {
  if (!next) return;
  // Activation takes a call of its own: a recipe of three steps becomes the running scene on the
  // fourth.
  if (stepsDone < loading.steps.size()) {
    loading.steps[stepsDone++](*next);
  } else if (allowActivation) {
    Activate();
  }
}

void SceneLoader::Activate() {
  Scene& scene = Scene::Get();
  if (current) current->Destroy();
  scene.DestroyDoomed();
  current = std::exchange(next, nullptr);
  scene.FinishBuilding(*current);
}

}  // namespace gridwright
