#pragma once

#include "scenes/kit/kit.h"

namespace gridwright {

struct LoadingPage {
  ui::Label& text;  // The first label on the page.
  ui::Image& bar;
  ui::Label& tip;
};

// Covers the screen and takes every touch. The start scene and the game scene each show one, so
// that the change between them cannot be seen.
LoadingPage AddLoadingPage(ui::Canvas& canvas);

}  // namespace gridwright
