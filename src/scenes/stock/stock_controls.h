#pragma once

#include <functional>
#include <string>

#include "scenes/kit/kit.h"
#include "state/economy/pay.h"

// The controls that the stock panel and the warehouse shop have in common.
namespace gridwright::stock_controls {

inline constexpr float rowHeight = 84;
inline constexpr float margin = 16;
// From the top of a section.
inline constexpr float firstRow = 98;
inline constexpr float secondRow = firstRow + rowHeight + margin;

// Clicks, then does it.
void Bind(ui::Button& button, std::function<void()> action);

// A well with a title and, under that, a line of explanation: its children 0 and 1.
struct Section {
  ui::Image& well;
  ui::Label& hint;
};
Section AddSection(ui::ObjectRef parent, const std::string& name, std::string title,
                   std::string hint, const ui::Place& place);

// Three children, "Less", "Amount" and "More", in the first row of a section.
struct Stepper {
  ui::Button& less;
  ui::Label& amount;
  ui::Button& more;
};
Stepper AddStepper(ui::ObjectRef parent);

// One child, with the buttons "Pay Money" and "Pay Gems".
struct PayButtons {
  ui::Button& money;
  ui::Button& keys;
};
PayButtons AddPayButtons(ui::ObjectRef parent, float y, const std::function<void(Pay)>& pay);

// The stock and the capacity over a bar that shows the one as a share of the other.
struct Gauge {
  ui::Label& stock;
  ui::Label& capacity;
  ui::Image& bar;
};
Gauge AddGauge(ui::ObjectRef parent, std::string goodsPicture, const ui::Place& place);

}  // namespace gridwright::stock_controls
