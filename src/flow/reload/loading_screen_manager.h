#pragma once

#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Group;
class Image;
class Label;
}  // namespace ui

// The overlay that covers the screen, and takes every touch, until the town stands. Where part of
// the saved town could not be rebuilt, it stays a few seconds longer, for the guide to say so where
// nothing talks over it. Its object is switched off once it has faded.
class LoadingScreenManager final : public Component {
 public:
  void Start() override;

  Handle<ui::Group> loadingScreenImage;
  // The bar, whose parent is its frame.
  Handle<ui::Image> percentageSlider;
  Handle<ui::Label> loadingText;
  // What the guide on the page says.
  Handle<ui::Label> tipText;

 private:
  Routine CoverUntilTheTownStands();
  Routine LoadingAnimation();
  Routine FadeOut();
};

}  // namespace gridwright
