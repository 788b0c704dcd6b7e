#pragma once

#include <gtest/gtest.h>

#include "platform/controls/controls.h"
#include "platform/runtime.h"

namespace gridwright::ui {

// One canvas on a screen of the reference size, so that both kinds of pixel are the same.
class Controls : public testing::Test {
 protected:
  using Phase = FingerEvent::Phase;

  template <class T, class... Args>
  static T& Add(ObjectRef parent, const Place& place, Args... arguments) {
    return AddFrame(parent, "Control", place).Object().Add<T>(arguments...);
  }

  void Touch(Phase phase, Vec2 point) {
    Touchscreen::Get().Queue({phase, point});
    runtime.RunFrame();
  }
  void Drag(Vec2 from, Vec2 to) {
    Touch(Phase::Down, from);
    Touch(Phase::Move, to);
    runtime.RunFor(0.2);
    Touch(Phase::Up, to);
  }
  void Tap(Vec2 point) { Drag(point, point); }

  Runtime runtime{{.screenWidth = 1920, .screenHeight = 1080}};
  SceneObject& root = Scene::Get().AddRoot("Root");
  Canvas& canvas = Add<Canvas>(root, Fill());
};

}  // namespace gridwright::ui
