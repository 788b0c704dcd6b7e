#pragma once

#include <map>
#include <string>

#include "platform/controls/widgets/label.h"
#include "platform/storage/file_operations.h"

namespace gridwright {

// Stays on screen for as long as the town cannot be saved, and says why: the player may be able to
// free some room, and the game saves again by itself once there is.
class SavingNotice final : public Component {
 public:
  void SetUp() override;

  Handle<SceneObject> notice;
  Handle<ui::Label> reason;
  std::map<StorageTrouble, std::string> reasons;

 private:
  void Show() const;
};

}  // namespace gridwright
