#pragma once

#include <string>

#include "platform/controls/control.h"
#include "platform/controls/text/text_layout.h"

namespace gridwright::ui {

// UTF-8 text in its frame. Setting it costs nothing until it is drawn.
class Label final : public Control, public TextStyle {
 public:
  explicit Label(std::string text = "", const TextStyle& style = {})
      : TextStyle(style), text(std::move(text)) {}

  const std::string& Text() const { return text; }
  void SetText(std::string newText) { text = std::move(newText); }
  // As it is wrapped now; 0 for no text.
  int LineCount() const;

  std::optional<Vec2> Measure(float width) const override;
  void Draw(const Placed& placed, Painting& painting) const override;
  bool Shows() const override { return !text.empty(); }

  // A frame that hugs the text grows no wider than this, unless it is 0.
  float widest = 0;

  // The screen rectangle that a layout of this label's text covers.
  Rect TextRect(const TextLayout& layout, const Placed& placed) const;

 private:
  std::string text;
};

}  // namespace gridwright::ui
