#pragma once

#include <array>

#include "platform/controls/widgets/image.h"
#include "platform/controls/widgets/label.h"
#include "platform/routines/event.h"
#include "state/economy/resource.h"

namespace gridwright {

// Shows the six balances and the play clock. On a first launch it also hands out the starting
// balances.
class LiveUpdateCanvas final : public Component {
 public:
  static constexpr int startOrder = 30;

  struct BalanceView {
    Handle<SceneObject> panel;
    Handle<ui::Image> icon;
    Handle<ui::Label> amount;
  };

  void SetUp() override;
  void Start() override;

  BalanceView& ViewOf(Resource resource) { return views.at(static_cast<std::size_t>(resource)); }

  // A balance was redrawn and its icon should pulse. Never for the workers.
  Event<Resource> OnPulseWanted;

  Handle<ui::Label> currentGameTimeUI;

 private:
  void UpdateBalanceInUI(Resource resource);
  void ShowStartingBalance(Resource resource);
  void UpdateGameTimeUi() const;

  std::array<BalanceView, resourceCount> views;
};

}  // namespace gridwright
