#pragma once

// All the controls at once, for code that builds screens.
#include "platform/controls/input/finger.h"
#include "platform/controls/layout/canvas.h"
#include "platform/controls/layout/stack.h"
#include "platform/controls/tweens.h"
#include "platform/controls/widgets/button.h"
#include "platform/controls/widgets/image.h"
#include "platform/controls/widgets/label.h"
#include "platform/controls/widgets/scroll_view.h"
#include "platform/controls/widgets/slider.h"
#include "platform/controls/widgets/text_field.h"
#include "platform/controls/widgets/toggle.h"
