#pragma once

#include <array>

#include "interface/menus/menu_status.h"
#include "platform/routines/event.h"
#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Frame;
class Image;
}  // namespace ui

// Slides the menu's panels in from the right and out again, and dims the town behind them. The
// camera is held for as long as the town is dimmed.
class AnimControllerMenu final : public Component {
 public:
  void Start() override;

  void SlideIn(MenuStatus menu);
  void SlideOut(MenuStatus menu);
  // The panel's first child, which is as large as all that the panel shows.
  SceneObject& BodyOf(MenuStatus menu) const;

  // After each slide of the rank page, in or out.
  Event<> OnRankDataMenuActivationSwitched;
  // A panel begins to slide in.
  Event<MenuStatus> OnPanelOpened;

  Handle<ui::Image> globalBlocker;
  // In the order of MenuStatus. Each has a canvas of its own, enabled while any of it is in view.
  std::array<Handle<ui::Frame>, menuPanelCount> panels;

 private:
  ui::Frame& PanelOf(MenuStatus menu) const;
  float HiddenX(MenuStatus menu) const;
  void SetBlocking(bool isBlocking, float seconds) const;
};

}  // namespace gridwright
