#pragma once

#include "platform/controls/widgets/image.h"
#include "platform/controls/widgets/label.h"

namespace gridwright {

enum class RankChange { Promotion, Demotion };

// The panel that announces a new rank. It stays until the player closes it.
class RankUpgratePromptHandler final : public Component {
 public:
  void Show(RankChange change) const;
  void CloseButton() const { baseGO->SetActive(false); }

  Handle<SceneObject> baseGO;
  Handle<ui::Label> titleText;
  Handle<ui::Image> rankImage;
  Handle<ui::Label> rankName;
  Handle<ui::Label> rankPoints;
};

}  // namespace gridwright
