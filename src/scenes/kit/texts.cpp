/*
 * Creates the kit's text widgets on top of Label, which applies the theme's normal size, colour
 * and lower size limit. Title, Caption and OutlinedLabel call it and then overwrite single fields,
 * so a change to Label reaches them too. Amount sets such a label beside an icon in a row.
 */
#include "scenes/kit/styles.h"

namespace gridwright::kit {

ui::Label& Title(ObjectRef parent, std::string name, std::string text, const Place& place) {
  ui::Label& label = Label(parent, std::move(name), std::move(text), place);
  label.size = GetTheme().titleSize;
  return label;
}

ui::Label& Label(ObjectRef parent, std::string name, std::string text, const Place& place,
                 ui::Align align) {
  return AddControl<ui::Label>(parent, std::move(name), place, std::move(text),
                               TextOfSize(GetTheme().textSize, align));
}

ui::Label& Caption(ObjectRef parent, std::string name, std::string text, const Place& place,
                   ui::Align align) {
  ui::Label& label = Label(parent, std::move(name), std::move(text), place, align);
  label.size = GetTheme().smallTextSize;
  label.colour = GetTheme().mutedText;
  return label;
}

ui::Label& OutlinedLabel(ObjectRef parent, std::string name, std::string text, const Place& place) {
  ui::Label& label = Label(parent, std::move(name), std::move(text), place);
  label.colour = GetTheme().lightText;
  label.outline = 3;
  label.outlineColour = GetTheme().text;
  return label;
}

ui::Label& Amount(ObjectRef parent, std::string name, std::string picture, std::string text,
                  const Place& place, ui::Align align) {
  ui::Stack& row = Row(parent, std::move(name), place, GetTheme().smallGap);
  row.along = align;
  // The icon is a square as high as the place, so a height of 40 gives 40 by 40. Without a
  // positive height the title size stands in.
  const float iconSize = place.size.y > 0 ? place.size.y : GetTheme().titleSize;
  Icon(row, "Icon", std::move(picture), ui::Sized(iconSize, iconSize));
  ui::Label& value = Label(row, "Value", std::move(text), ui::Sized(0, 0).HugWidth());
  // The label's width follows its text, so the value stays on one line and the row grows with it.
  value.wraps = false;
  return value;
}

}  // namespace gridwright::kit
