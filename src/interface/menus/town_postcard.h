#pragma once

#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Label;
}

// The social panel: the town in a few figures, to show to a friend. Filled when the panel opens.
class TownPostcard final : public Component {
 public:
  void Start() override;

  Handle<ui::Label> playerName;
  Handle<ui::Label> networkBuildings;
  Handle<ui::Label> consumerBuildings;
  Handle<ui::Label> timePlayed;

 private:
  void Fill() const;
};

}  // namespace gridwright
