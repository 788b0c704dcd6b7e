/*
 * Slides the panel between two positions along x and switches the close button along with it.
 */
#include "interface/warehouses/anim_controller_warehouse_shop.h"

#include "platform/controls/tweens.h"
#include "platform/controls/widgets/button.h"

namespace gridwright {
namespace {

constexpr float slideInSeconds = 0.25F;

}  // namespace

void AnimControllerWarehouseShop::OnEnable() {
  // Puts the panel at its hidden position first, so that it slides in from there and not from
  // where it was last left.
  wholeCanvas->position = {hiddenAt, 0};
  HandleActivation(true);
}

void AnimControllerWarehouseShop::HandleActivation(bool isShown) const {
  ui::MoveTo(*wholeCanvas, {isShown ? shownAt : hiddenAt, 0},
             isShown ? slideInSeconds : slideOutSeconds);
  closeButton->Show(isShown);
}

}  // namespace gridwright
