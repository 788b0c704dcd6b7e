/*
 * Turns a tone into the shapes and text styles that the widgets share. ColourOf maps the tone to a
 * theme colour, and RaisedShape, BarShape and TextOn build on it, so a widget's face, border and
 * text outline all follow from one tone.
 */
#include "scenes/kit/styles.h"

#include <array>

namespace gridwright::kit {

Colour ColourOf(Tone tone) {
  // The order must match Tone: Danger is 2 and picks the third entry. A tone without an entry
  // makes at() throw.
  constexpr std::array colours{&Theme::main, &Theme::go,      &Theme::danger,
                               &Theme::info, &Theme::premium, &Theme::card};
  return GetTheme().*colours.at(static_cast<std::size_t>(tone));
}

ui::Shape RaisedShape(Tone tone) {
  const Colour colour = ColourOf(tone);
  return {.colour = colour,
          .radius = GetTheme().radius,
          .border = thinBorder,
          .borderColour = tone == Tone::Plain ? GetTheme().well : ui::Lighter(colour, 0.35F),
          .lip = buttonLip,
          .gloss = tone == Tone::Plain ? 1 : 0.22F,
          .shadow = 8};
}

ui::Shape WellShape(float radius) { return {.colour = GetTheme().well, .radius = radius}; }

ui::Shape BarShape(Tone tone) {
  return {.colour = ColourOf(tone), .radius = ui::fullyRound, .gloss = 0.35F};
}

ui::TextStyle TextOfSize(float size, ui::Align align) {
  return {.size = size,
          .colour = GetTheme().text,
          .align = align,
          .smallestSize = GetTheme().smallestTextSize};
}

ui::TextStyle TextOn(Tone tone, float size) {
  ui::TextStyle style = TextOfSize(size);
  // Plain and Main keep the dark theme text without an outline; the other tones get light text
  // outlined in a dark shade of their own colour.
  if (tone == Tone::Plain || tone == Tone::Main) return style;
  style.colour = GetTheme().lightText;
  style.outline = 3;
  style.outlineColour = ui::Darker(ColourOf(tone), 0.75F);
  return style;
}

}  // namespace gridwright::kit
