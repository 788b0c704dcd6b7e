/*
 * Edits a UTF-8 string at its end and draws it inside the padded frame. Enter either passes a
 * newline to Type or raises OnSubmit, depending on the kind of field. Type and Backspace raise
 * OnChanged at most once per call, and only if the text changed. Draw lays out the text anew,
 * shifts it so that its end stays visible, and adds the caret while this field has the focus.
 */
#include "platform/controls/widgets/text_field.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/input/finger.h"
#include "platform/controls/painting.h"
#include "platform/controls/text/utf8.h"
#include "platform/core/clock.h"

namespace gridwright::ui {

void TextField::Focus() { Finger::Get().Select(&Object()); }

void TextField::Type(std::string_view typed) {
  const std::size_t oldSize = text.size();
  // The limit counts characters, not bytes, and dropped characters use up none of it.
  for (std::size_t count = CountCharacters(text); !typed.empty() && count < characterLimit;) {
    const std::string_view before = typed;
    const char32_t character = TakeCharacter(typed);
    if (IsPrintable(character) || (character == U'\n' && lines == Lines::Many)) {
      // TakeCharacter shortens typed from the front, so the difference in length is the
      // character's own bytes: "éa" goes from 3 bytes to 1, and 2 are copied.
      text += before.substr(0, before.size() - typed.size());
      ++count;
    }
  }
  // The loop only appends, so an equal size means unchanged text.
  if (text.size() != oldSize) OnChanged.Raise();
}

void TextField::Backspace() {
  if (text.empty()) return;
  RemoveLastCharacter(text);
  OnChanged.Raise();
}

void TextField::Enter() {
  if (lines == Lines::Many) {
    Type("\n");
  } else {
    OnSubmit.Raise();
  }
}

void TextField::Draw(const Placed& placed, Painting& painting) const {
  constexpr float caretWidth = 3;
  TextStyle shown = style;
  shown.markup = Markup::Literal;
  shown.align = Align::Start;
  shown.wraps = lines == Lines::Many;
  // Fades the copy; the caret below uses the style's own colour and stays strong.
  if (text.empty()) shown.colour.a *= 0.45F;

  const Rect area = padding.Inside(placed.rect, placed.scale);
  // Layout happens in reference pixels, and shift and caret are scaled back to the screen
  // afterwards.
  const Vec2 room = area.Size() / placed.scale;
  const TextLayout layout = LayOutText(text.empty() ? placeholder : text, shown, room.x);
  // With no text the layout is that of the placeholder, so its end would be the wrong place for
  // the caret.
  const Vec2 caret =
      text.empty() ? Vec2(-caretWidth, -style.size * (lineHeight + capitalHeight) / 2) : layout.end;
  // The end of the text, where the player writes, always stays in view.
  const Vec2 shift = lines == Lines::Many ? Vec2(0, std::max(layout.size.y - room.y, 0.0F))
                                          : Vec2(std::min(room.x - caret.x, 0.0F),
                                                 (style.size * lineHeight - room.y) / 2);
  const Vec2 corner = area.At({0, 1}) + shift * placed.scale;

  Placed cut = placed;
  // The caret can stand just outside the padded area, before an empty text or after a full line,
  // and would otherwise be cut off.
  cut.clip = cut.clip.Within(area.Grown(2 * caretWidth * placed.scale));
  DrawText(layout, shown, corner, cut, painting);
  // Real time keeps the caret blinking, 0.6 s of each second, whatever the game's time scale.
  if (Finger::Get().FocusedField() == this && std::fmod(Clock::Get().RealNow(), 1) < 0.6) {
    const Vec2 foot = corner + (caret - Vec2(0, style.size * 0.15F)) * placed.scale;
    painting.Add(cut, Painting::Box{style.colour},
                 {foot, foot + Vec2(caretWidth, style.size) * placed.scale}, style.colour);
  }
}

}  // namespace gridwright::ui
