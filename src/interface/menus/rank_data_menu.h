#pragma once

#include <array>

#include "platform/scene/component.h"
#include "state/ranks/ranks.h"

namespace gridwright {

namespace ui {
class Group;
class Image;
class Label;
}  // namespace ui

// The rank page: who the player is, and where on the ladder.
class RankDataMenu final : public Component {
 public:
  void Start() override;
  void UpdateValues() const;

  Handle<ui::Image> rankImage;
  Handle<ui::Label> playerName;
  Handle<ui::Label> rankName;
  Handle<ui::Label> rankPoints;
  // One rung a rank. Those above the player's are faded, and the marker lies on the player's own.
  std::array<Handle<ui::Group>, rankCount> ladder;
  Handle<SceneObject> ladderMarker;
  float fadedAlpha = 1;
};

}  // namespace gridwright
