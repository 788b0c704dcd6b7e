/*
 * Supplies the building blocks for stock controls: sections, steppers, pay buttons and gauges.
 * Each function creates its views under the given parent and returns references to those that a
 * controller must read or change. Only clicks are handled here; amounts and prices start as
 * placeholders.
 */
#include "scenes/stock/stock_controls.h"

#include "interface/sound/audio_manager.h"

namespace gridwright::stock_controls {

void Bind(ui::Button& button, std::function<void()> action) {
  button.OnClick.Subscribe([action = std::move(action)] {
    PlaySound("ShortClick");
    action();
  });
}

Section AddSection(ui::ObjectRef parent, const std::string& name, std::string title,
                   std::string hint, const ui::Place& place) {
  auto& well = kit::Well(parent, name, place);
  kit::Label(well, name + " Title", std::move(title), ui::TopStrip(10, 44, margin));
  return {well, kit::Caption(well, "Hint", std::move(hint), ui::TopStrip(52, 34, margin))};
}

Stepper AddStepper(ui::ObjectRef parent) {
  constexpr float y = firstRow;
  constexpr float width = 92;
  auto& less = kit::IconButton(parent, "Less", "minus", ui::TopLeft(margin, y, width, rowHeight),
                               kit::Tone::Info);
  // The side inset is 92 + 2 * 16 = 124: a button's margin and width, then a gap of 16.
  auto& tile = kit::Tile(parent, "Amount", ui::TopStrip(y + 4, rowHeight - 10, width + 2 * margin));
  auto& amount = kit::Title(tile, "Value", "0", ui::Fill(8));
  amount.wraps = false;
  // "More" is created here, after the tile, which makes it the third child; creating it earlier
  // would change the order.
  return {less, amount,
          kit::IconButton(parent, "More", "plus", ui::TopRight(margin, y, width, rowHeight),
                          kit::Tone::Info)};
}

PayButtons AddPayButtons(ui::ObjectRef parent, float y, const std::function<void(Pay)>& pay) {
  auto& row = kit::Row(parent, "Pay", ui::TopStrip(y, rowHeight, margin), 12);
  auto& money = kit::PriceButton(row, "Pay Money", "coin", "0", ui::Sized(0, rowHeight));
  auto& keys =
      kit::PriceButton(row, "Pay Gems", "gem", "0", ui::Sized(164, rowHeight), kit::Tone::Premium);
  // Each button keeps its own copy of `pay`, so the caller's function object need not outlive this
  // call.
  Bind(money, [pay] { pay(Pay::Money); });
  Bind(keys, [pay] { pay(Pay::Keys); });
  return {money, keys};
}

Gauge AddGauge(ui::ObjectRef parent, std::string goodsPicture, const ui::Place& place) {
  auto& box = kit::Box(parent, "Gauge", place);
  auto& stock =
      kit::Amount(box, "Held", std::move(goodsPicture), "", ui::TopStrip(0, 44), ui::Align::Start);
  // The label's parent is the row with the goods picture. Adding the other words there makes stock
  // and capacity read as one line, such as "120 of 300".
  SceneObject& figures = stock.Object().Parent();
  kit::Caption(figures, "Of", "of", ui::Sized(0, 0).HugWidth());
  auto& capacity = kit::Label(figures, "Room", "", ui::Sized(0, 0).HugWidth());
  capacity.wraps = false;
  return {stock, capacity, kit::ProgressBar(box, "Fill", ui::BottomStrip(0, 26))};
}

}  // namespace gridwright::stock_controls
