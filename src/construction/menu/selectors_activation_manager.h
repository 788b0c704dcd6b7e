#pragma once

#include "platform/core/maths.h"
#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Button;
class Frame;
}  // namespace ui

// One half of the build menu. Its panel and retract button are out at anchored position (0, 0).
struct SelectorPanel {
  enum class State { Closed, Opening, Extended, Closing };

  // Opens the panel, and shows while both panels are closed.
  Handle<ui::Button> defaultButton;
  Handle<ui::Button> retractButton;
  Handle<SceneObject> mask;
  Handle<ui::Frame> panel;
  Vec2 hiddenPanelPosition{};
  Vec2 hiddenButtonPosition{};
  State state = State::Closed;
};

// Slides the two panels of the build menu out, and back when they have been left alone.
class SelectorsActivationManager final : public Component {
 public:
  void Start() override;

  // Each opens its panel when it is closed, and closes it when it is extended.
  void ExtendPowerSupplyPanel() { Toggle(powerSupply); }
  void ExtendConsumerBuildingsPanel() { Toggle(consumerBuildings); }

  // Starts the wait for the retraction afresh, or stops it.
  void SelectorsRetractionTimer(bool toStart);

  // Shows or hides both panels where they are.
  void MaskVisibility(bool isVisible) const;

  SelectorPanel powerSupply;
  SelectorPanel consumerBuildings;

 private:
  void Toggle(SelectorPanel& side);
  Routine Open(SelectorPanel* side);
  Routine Close(SelectorPanel* side);
  void MakeRoom(bool isNeeded) const;

  RoutineHandle retraction;
};

}  // namespace gridwright
