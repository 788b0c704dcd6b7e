#pragma once

#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Group;
class Label;
class TextField;
}  // namespace ui

// Serves the start scene's name screen, and the game scene's name plate and name panel.
class UsernameHandler final : public Component {
 public:
  void OnEnable() override;
  void Start() override;

  // These two close the name screen.
  void SaveUsername() const;
  void SkipUsername() const;
  // Stores the name, shows it, and fades the prompt in and out.
  void UpdateUsername();

  Handle<ui::TextField> usernameText;
  // In the start scene only. Its field takes the keyboard as soon as it shows.
  Handle<SceneObject> nameScreen;
  // In the game scene only.
  Handle<ui::Label> usernameViewGameLevel;
  Handle<ui::Group> prompt;

 private:
  Routine FadePrompt() const;

  RoutineHandle promptFade;
};

}  // namespace gridwright
