#pragma once

#include <functional>

#include "platform/scene/scene_loader.h"

namespace gridwright {

namespace ui {
class Image;
}

// Runs the start scene: the logo, the name screen and the way into the game scene. Its object
// lives on there, for the sake of the no-internet notice.
class SceneManagerCustom final : public Component {
 public:
  void SetUp() override;
  void Start() override;
  void LateTick() override;

  // Loads the game scene behind the loading screen.
  void LoadGame();
  static bool IsNetworkAvailable();

  std::function<SceneRecipe()> gameScene;
  // Off until the logo goes, so that nothing is drawn behind it.
  Handle<SceneObject> titleScreen;
  Handle<SceneObject> usernameScreen;
  // These three are on the surviving object.
  Handle<ui::Image> fadeInOutImage;
  Handle<SceneObject> gameLogoScreen;
  Handle<SceneObject> noInternetPrompt;

 private:
  Routine Process() const;
  void FadeOUT() const { FadeTo(0); }
  void FadeIN() const { FadeTo(1); }
  void FadeTo(float alpha) const;
  Routine LoadInBackground(Handle<SceneObject> loadingScreen) const;
};

}  // namespace gridwright
