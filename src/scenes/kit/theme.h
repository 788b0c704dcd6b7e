#pragma once

#include "platform/controls/layout/rect.h"
#include "platform/core/colour.h"

namespace gridwright::kit {

// The look of every screen, from content/theme.json. Lengths are reference pixels.
struct Theme {
  Colour card;       // Cream.
  Colour well;       // A sunken area on a card.
  Colour tile;       // A raised area on a card or in a well.
  Colour text;       // Navy.
  Colour mutedText;  // For captions.
  Colour lightText;  // On colour.
  Colour main;       // Amber: the main action.
  Colour go;         // Green.
  Colour danger;     // Red.
  Colour info;       // Blue.
  Colour premium;    // Violet: whatever costs gems.
  Colour backdrop;   // Dims the town behind a window.

  float radius = 0;
  // The margin scale.
  float smallGap = 0;
  float gap = 0;
  float largeGap = 0;

  float smallTextSize = 0;
  float textSize = 0;
  float titleSize = 0;
  // No text shrinks below this, and no button should be smaller than that.
  float smallestTextSize = 0;
  float smallestButton = 0;

  // What world panels keep free at the screen's edges, for the display that lies there.
  ui::Insets panelMargin;
};

const Theme& GetTheme();

}  // namespace gridwright::kit
