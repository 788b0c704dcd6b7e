#pragma once

#include <string>

#include "platform/controls/control.h"
#include "platform/controls/text/text_layout.h"
#include "platform/routines/event.h"

namespace gridwright::ui {

enum class Lines { Single, Many };

// Text that the player writes, always at its end. It takes the keyboard while it is selected.
class TextField final : public Interactive {
 public:
  const std::string& Text() const { return text; }
  // Raises nothing.
  void SetText(std::string newText) { text = std::move(newText); }
  // Takes the keyboard without a tap.
  void Focus();

  // Drops control characters, broken bytes and whatever exceeds the limit.
  void Type(std::string_view typed);
  void Backspace();
  void Enter();

  void Draw(const Placed& placed, Painting& painting) const override;

  Event<> OnChanged;
  // Enter in a single line.
  Event<> OnSubmit;
  Lines lines = Lines::Single;
  std::size_t characterLimit = 2000;
  std::string placeholder;
  TextStyle style;
  Insets padding;

 private:
  std::string text;
};

}  // namespace gridwright::ui
