/*
 * Declares the template from which a warehouse picker is made.
 */
#pragma once

#include "platform/scene/scene.h"

namespace gridwright {

Template WarehousePickerTemplate();

}  // namespace gridwright
