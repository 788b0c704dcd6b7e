#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace gridwright {

namespace ui {
class Image;
class Label;
class ScrollView;
}  // namespace ui

// The message line: the one box in which the guide talks to the player, a character at a time. It
// has no queue. A request made while a text is being typed or erased is dropped, so a caller whose
// text must be read waits while IsBusy.
class DialogueBoxHandler final : public Component {
 public:
  void Start() override;

  // Types a rich text that stays until the next one, or until it is erased.
  void TextToTypingEffect(std::string text);
  // Types an alert. Once there has been time to read it, the box goes back to what it showed
  // before.
  void ShowAlert(std::string text);
  void TextToUnTypingEffect();

  // Types into any other label, whatever the message line is doing, and in place of what was being
  // typed there.
  void TypeEffect(ui::Label& label, std::string text);

  bool IsTyping() const { return isTyping; }
  bool IsUntyping() const { return isUntyping; }
  bool IsBusy() const { return isTyping || isUntyping; }
  const std::string& Text() const;

  float typingSpeed = 0;
  float alertReadingTime = 0;
  // Shown while there is a text. Its height follows the text's lines, between these two, so that a
  // short line has no empty box under it; a line shorter than the shortest box stands in its
  // middle.
  Handle<SceneObject> box;
  float shortestBox = 0;
  float tallestBox = 0;
  Handle<ui::Label> gameInfoDialogueBoxTextUI;
  Handle<ui::ScrollView> scroller;
  Handle<ui::Image> instructorImageRef;
  std::string instructorImage1;
  std::string instructorImage2;

 private:
  Routine TypeMessage(std::string text);
  Routine TypeAlert(std::string text);
  Routine TextToTypingUnType();
  Routine Talk();
  void SetText(std::string text);
  void FitBoxTo(const std::string& text);

  bool isTyping = false;
  bool isUntyping = false;
  std::string standingText;
  RoutineHandle alert;
  RoutineHandle talking;
  // As laid out at the start: what the box has round the text, and the scroller's own size.
  float boxMargins = 0;
  float scrollerSize = 0;
};

// Shows an alert on the scene's message line, if it has one and that is free.
void ShowMessage(std::string_view text);

}  // namespace gridwright
