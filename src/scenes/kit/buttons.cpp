/*
 * Builds buttons in layers. TouchArea gives a bare button, while BlankButton puts a raised image
 * and a button on one object; the remaining builders start from BlankButton and hang an icon, a
 * label or both beneath it. Their contents are inset by the lip at the lower edge, so that they
 * sit in the middle of the face and not of the whole shape. Each builder returns the button, and
 * the parts below it are reached through its object.
 */
#include <algorithm>

#include "scenes/kit/styles.h"

namespace gridwright::kit {
namespace {

constexpr float captionSize = 34;

// The upper face of a button, less a margin.
ui::Insets Face(float sides, float ends) { return {sides, ends, sides, ends + buttonLip}; }

}  // namespace

ui::Button& TouchArea(ObjectRef parent, std::string name, const Place& place) {
  auto& button = AddControl<ui::Button>(parent, std::move(name), place);
  button.showsPress = false;
  return button;
}

ui::Button& BlankButton(ObjectRef parent, std::string name, const Place& place, Tone tone) {
  auto& image = AddControl<ui::Image>(parent, std::move(name), place, RaisedShape(tone));
  // The button joins the image's object, which is why CloseButton can fetch the image from it
  // afterwards.
  return image.Object().Add<ui::Button>();
}

ui::Button& TextButton(ObjectRef parent, std::string name, std::string text, const Place& place,
                       Tone tone) {
  ui::Button& button = BlankButton(parent, std::move(name), place, tone);
  AddControl<ui::Label>(button, "Label", ui::Fill(Face(GetTheme().gap, 4)), std::move(text),
                        TextOn(tone, captionSize));
  return button;
}

ui::Button& IconButton(ObjectRef parent, std::string name, std::string picture, const Place& place,
                       Tone tone) {
  ui::Button& button = BlankButton(parent, std::move(name), place, tone);
  Place inner = ui::Fill(Face(0, 0));
  // The side anchors leave 74% of the width: 74 on a button 100 wide.
  inner.anchorMin = Vec2(0.13F);
  inner.anchorMax = Vec2(0.87F);
  Icon(button, "Icon", std::move(picture), inner);
  return button;
}

ui::Button& PriceButton(ObjectRef parent, std::string name, std::string picture, std::string text,
                        const Place& place, Tone tone) {
  ui::Button& button = BlankButton(parent, std::move(name), place, tone);
  button.Object().Add<ui::Stack>(ui::Axis::Horizontal, GetTheme().smallGap,
                                 Face(GetTheme().gap, 4));
  // A height of 96 gives an icon of 55.68, and the cap of 64 applies from a height of about 111. A
  // place without a positive height offers nothing to scale by, hence the fixed 52.
  const float iconSize = place.size.y > 0 ? std::min(place.size.y * 0.58F, 64.0F) : 52;
  Icon(button, "Icon", std::move(picture), ui::Sized(iconSize, iconSize));
  AddControl<ui::Label>(button, "Label", ui::Sized(0, 0).HugWidth(), std::move(text),
                        TextOn(tone, captionSize));
  return button;
}

ui::Button& TileButton(ObjectRef parent, std::string name, std::string picture, std::string text,
                       const Place& place, Tone tone) {
  const Theme& theme = GetTheme();
  constexpr float captionHeight = 40;
  ui::Button& button = BlankButton(parent, std::move(name), place, tone);
  // The icon stops 8 + 40 + 4 = 52 above the bottom, exactly where the caption strip ends, which
  // starts at 12 and is 40 high.
  Icon(button, "Icon", std::move(picture),
       ui::Fill({theme.gap, theme.gap, theme.gap, buttonLip + captionHeight + 4}));
  AddControl<ui::Label>(button, "Label",
                        ui::BottomStrip(buttonLip + 4, captionHeight, theme.smallGap),
                        std::move(text), TextOn(tone, theme.smallTextSize));
  return button;
}

ui::Button& CloseButton(ObjectRef parent, std::string name) {
  constexpr float width = 68;
  // The lip is added to the height, so the face above it is 68 by 68 and full rounding makes it a
  // disc.
  const Place corner = ui::TopRight(-22, -24, width, width + buttonLip).Floating();
  ui::Button& button = BlankButton(parent, std::move(name), corner, Tone::Danger);
  button.Object().Get<ui::Image>().radius = ui::fullyRound;
  // Leaves 68 - 28 = 40 across and 76 - 14 - 22 = 40 down, a square for the icon.
  Icon(button, "Icon", "close", ui::Fill(Face(14, 14)));
  return button;
}

}  // namespace gridwright::kit
