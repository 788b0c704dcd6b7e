#pragma once

#include <string>

#include "platform/controls/controls.h"
#include "scenes/kit/theme.h"

// The widgets that every screen is made of. Each function adds a named child to `parent` (an object
// or any component on it) and returns its main component, whose fields can then be changed:
//
//   auto& canvas = kit::ScreenCanvas(level, "Shop Canvas", 20);
//   auto window = kit::Window(canvas, "Shop", "Shop", ui::Centre(0, 0, 900, 600));
//   auto& row = kit::Row(window.content, "Offers", ui::BottomStrip(0, 96));
//   auto& buy = kit::PriceButton(row, "Buy", "coin", "1.5K", ui::Sized(240, 96));
//   buy.OnClick.Subscribe(shop, [&shop] { shop.Buy(); });
//   shop.price = buy.Caption();
//
// Buttons are at least 66 reference pixels either way; 88 to 100 high looks best.
namespace gridwright::kit {

using ui::ObjectRef;
using ui::Place;

enum class Tone { Main, Go, Danger, Info, Premium, Plain };

Colour ColourOf(Tone tone);

// A child that covers the screen's safe area.
ui::Canvas& ScreenCanvas(ObjectRef parent, std::string name, int sortOrder = 0);
// Makes `object` itself an empty world canvas, the middle of its lower edge at the object.
ui::Canvas& WorldCanvas(SceneObject& object, Vec2 size, int sortOrder = 0);

struct WorldPanelParts {
  ui::Canvas& canvas;
  ui::Image& card;  // Child 0, "Body", at rest at anchored position (0, 0).
};
// Makes `object` itself a world canvas that stays on screen, with a card of that size whose pointer
// points at the object. Resize the canvas's frame to resize the card.
WorldPanelParts WorldPanel(SceneObject& object, Vec2 size, int sortOrder = 0);

// Containers that draw nothing. A row centres its children; a column starts at the top.
ui::Frame& Box(ObjectRef parent, std::string name, const Place& place = ui::Fill());
ui::Stack& Row(ObjectRef parent, std::string name, const Place& place = ui::Fill(),
               float spacing = GetTheme().gap);
ui::Stack& Column(ObjectRef parent, std::string name, const Place& place = ui::Fill(),
                  float spacing = GetTheme().gap);

// A cream card with a shadow. It stops the finger.
ui::Image& Card(ObjectRef parent, std::string name, const Place& place);
// A sunken and a raised area on a card.
ui::Image& Well(ObjectRef parent, std::string name, const Place& place);
ui::Image& Tile(ObjectRef parent, std::string name, const Place& place);
// A flat pill, or disc, of one colour: lamps, badges, plates behind text.
ui::Image& Pill(ObjectRef parent, std::string name, Colour colour, const Place& place);
// Only a rounded border: selection frames and highlights.
ui::Image& Outline(ObjectRef parent, std::string name, Colour colour,
                   const Place& place = ui::Fill());

struct WindowParts {
  ui::Image& card;
  ui::Label& title;
  ui::Frame& content;  // 32 inside the card's sides and bottom, 80 below its top.
};
// A card with its title on a ribbon that stands 36 above the upper edge.
WindowParts Window(ObjectRef parent, std::string name, std::string title, const Place& place,
                   Tone tone = Tone::Info);
// Dims the whole screen and takes every touch. Its object also has the Image.
ui::Button& Backdrop(ObjectRef parent, std::string name = "Backdrop");

// Text is centred, wraps, and shrinks to fit its frame.
ui::Label& Title(ObjectRef parent, std::string name, std::string text, const Place& place);
ui::Label& Label(ObjectRef parent, std::string name, std::string text, const Place& place,
                 ui::Align align = ui::Align::Centre);
// Small and muted.
ui::Label& Caption(ObjectRef parent, std::string name, std::string text, const Place& place,
                   ui::Align align = ui::Align::Centre);
// White with a navy outline, to be read on colour or straight over the town.
ui::Label& OutlinedLabel(ObjectRef parent, std::string name, std::string text, const Place& place);

// `picture` names an SVG in content/pictures.
ui::Image& Icon(ObjectRef parent, std::string name, std::string picture, const Place& place);
ui::Image& Picture(ObjectRef parent, std::string name, TexturePtr texture, const Place& place);
// A row "name" of an "Icon" and the returned label "Value". The place needs a height of its own.
ui::Label& Amount(ObjectRef parent, std::string name, std::string picture, std::string text,
                  const Place& place, ui::Align align = ui::Align::Centre);

// A button's children are "Icon" and "Label" (its `Caption()`), as far as it has them.
ui::Button& BlankButton(ObjectRef parent, std::string name, const Place& place,
                        Tone tone = Tone::Plain);
ui::Button& TextButton(ObjectRef parent, std::string name, std::string text, const Place& place,
                       Tone tone = Tone::Main);
ui::Button& IconButton(ObjectRef parent, std::string name, std::string picture, const Place& place,
                       Tone tone = Tone::Plain);
// An icon with a text beside it: a price, or any action with a picture.
ui::Button& PriceButton(ObjectRef parent, std::string name, std::string picture, std::string text,
                        const Place& place, Tone tone = Tone::Main);
// An icon above a small text; about 150 by 140.
ui::Button& TileButton(ObjectRef parent, std::string name, std::string picture, std::string text,
                       const Place& place, Tone tone = Tone::Plain);
// Round and red, astride the parent's upper right corner.
ui::Button& CloseButton(ObjectRef parent, std::string name = "Close");
// Takes the finger and draws nothing.
ui::Button& TouchArea(ObjectRef parent, std::string name, const Place& place = ui::Fill());

// 66 high.
ui::Slider& Slider(ObjectRef parent, std::string name, int minimum, int maximum,
                   const Place& place);
// About 132 by 68.
ui::Toggle& Toggle(ObjectRef parent, std::string name, bool isOn, const Place& place);
// Returns the bar inside the track "name": set its `fill`.
ui::Image& ProgressBar(ObjectRef parent, std::string name, const Place& place,
                       Tone tone = Tone::Go);
// A well that scrolls. Add items to its `Content()`, as `Sized(0, height)` when it is vertical.
ui::ScrollView& List(ObjectRef parent, std::string name, const Place& place,
                     ui::Axis axis = ui::Axis::Vertical);
// Text of any length in a bare scroll view "name", which is the returned label's parent.
ui::Label& ScrollingText(ObjectRef parent, std::string name, std::string text, const Place& place);
ui::TextField& TextField(ObjectRef parent, std::string name, std::string placeholder,
                         const Place& place, ui::Lines lines = ui::Lines::Single);

}  // namespace gridwright::kit
