#pragma once

#include <vector>

#include "platform/controls/layout/frame.h"

namespace gridwright {

enum class DisplayElement {
  GameEarningValuesPanel,
  PlayerNamePanel,
  RankViewPanel,
  HazardMeter,
  FreeGemsButton,
  MenuButton,
  ShopButton,
  WarehousesButton,
  SettingsButton,
  MinimapPanel,
  DialogueBoxPanel,
  ConsumerSelectorsPanel,
  PowerSupplySelectorsPanel,
};

enum class Slide { Out, In };

// Slides the elements that frame the town off the screen and back. Each moves between two fixed
// places, so a slide may be reversed at any moment.
class BaseReferenceUI final : public Component {
 public:
  // For whoever builds the element: its present position is its place on the screen, and `away`
  // leads from there to its place off it.
  void Register(DisplayElement element, ui::Frame& frame, Vec2 away);

  void Move(DisplayElement element, Slide slide, float timeOfAnim) const;
  void MoveAll(Slide slide, float timeOfAnim) const;

 private:
  struct Entry {
    DisplayElement element;
    Handle<ui::Frame> frame;
    Vec2 home;
    Vec2 away;

    void Move(Slide slide, float seconds) const;
  };

  std::vector<Entry> entries;
};

}  // namespace gridwright
