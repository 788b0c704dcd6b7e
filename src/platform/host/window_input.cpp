/*
 * Empties SDL's event queue once for each Poll and hands on what the game uses. Text input is
 * first switched on or off to match the focused field. Key and text events then go to that field,
 * and one finger's events, turned from window to screen coordinates, go to the touchscreen's
 * queue.
 */
#include "platform/host/window_input.h"

#include <SDL.h>

#include "platform/controls/input/finger.h"
#include "platform/controls/widgets/text_field.h"
#include "platform/core/screen.h"
#include "platform/host/letterbox.h"
#include "platform/host/window.h"
#include "platform/input/touchscreen.h"

namespace gridwright {
namespace {

void Type(const SDL_Event& event) {
  ui::TextField* const field = ui::Finger::Get().FocusedField();
  if (field == nullptr) return;
  if (event.type == SDL_TEXTINPUT) {
    field->Type(event.text.text);
  } else if (event.key.keysym.sym == SDLK_BACKSPACE) {
    field->Backspace();
  } else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
    field->Enter();
  }
}

// This is what shows and hides an on-screen keyboard.
void AskForTextWhileAFieldIsFocused() {
  const bool isWanted = ui::Finger::Get().FocusedField() != nullptr;
  if (isWanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  (isWanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

bool WindowInput::Poll() {
  AskForTextWhileAFieldIsFocused();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        Touch(event.tfinger);
        break;
      case SDL_TEXTINPUT:
      case SDL_KEYDOWN:
        Type(event);
        break;
      default:
        break;
    }
  }
  return true;
}

void WindowInput::Touch(const SDL_TouchFingerEvent& event) {
  FingerEvent::Phase phase = FingerEvent::Phase::Move;
  // A second finger's press fails this test, keeps the Move phase and is dropped below, as is a
  // motion while no finger is held.
  if (event.type == SDL_FINGERDOWN && !finger) {
    finger = event.fingerId;
    phase = FingerEvent::Phase::Down;
  }
  if (finger != event.fingerId) return;
  if (event.type == SDL_FINGERUP) {
    finger.reset();
    phase = FingerEvent::Phase::Up;
  }
  const Vec2 size = window.Size();
  const Letterbox box(Screen::Get().Size(), size);
  // SDL's y runs from 0 at the top to 1 at the bottom, so it is flipped: in a window 800 high,
  // 0.25 becomes 0.75 * 800 = 600 from the bottom.
  Touchscreen::Get().Queue({phase, box.ToScreen(Vec2(event.x, 1 - event.y) * size)});
}

}  // namespace gridwright
