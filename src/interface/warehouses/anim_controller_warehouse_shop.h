#pragma once

#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Button;
class Frame;
}  // namespace ui

// Slides a stock panel in from the left when it appears, and out again.
class AnimControllerWarehouseShop final : public Component {
 public:
  void OnEnable() override;

  void HandleActivation(bool isShown) const;

  static constexpr float slideOutSeconds = 0.1F;

  Handle<ui::Frame> wholeCanvas;
  Handle<ui::Button> closeButton;
  // Anchored positions along x.
  float hiddenAt = 0;
  float shownAt = 0;
};

}  // namespace gridwright
