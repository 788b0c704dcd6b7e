/*
 * Makes the views in which the player's name is shown and typed, so that each place treats a name
 * alike. The welcome screen puts the entry field and two buttons around a UsernameHandler, which
 * sits on the screen's own object and does the storing.
 */
#include "scenes/menus/player_name_views.h"

#include "interface/settings/player_name.h"
#include "interface/settings/username_handler.h"

namespace gridwright {

ui::Label& AddNameLabel(ui::ObjectRef parent, const ui::Place& place) {
  auto& label = kit::Label(parent, "Player Name", "", place);
  // A name typed as <b>Ann</b> appears just so, where other labels would read the tags as bold.
  label.markup = ui::Markup::Literal;
  label.wraps = false;
  return label;
}

ui::TextField& AddNameEntry(ui::ObjectRef parent, const ui::Place& place) {
  auto& field = kit::TextField(parent, "Name Entry", "Your name", place);
  // The same constant feeds the hint on the name panel, so the field and the text agree.
  field.characterLimit = longestPlayerName;
  field.style.size = 40;
  return field;
}

SceneObject& AddNameScreen(ui::ObjectRef parent) {
  auto& screen = kit::Box(parent, "Name Screen");
  kit::Backdrop(screen).Object().Get<ui::Image>().colour.a = 0.2F;
  auto window = kit::Window(screen, "Window", "Welcome!", ui::Centre(0, -80, 1040, 520));
  kit::Icon(window.content, "Guide", "guide_open", ui::TopLeft(8, 0, 256, 256));
  kit::Label(window.content, "Question", "The town needs a new engineer.\nWhat shall we call you?",
             ui::TopRight(8, 8, 660, 120), ui::Align::Start)
      .size = 38;

  auto& handler = screen.Object().Add<UsernameHandler>();
  handler.nameScreen = screen.Object();
  handler.usernameText = AddNameEntry(window.content, ui::TopRight(8, 148, 660, 96));
  // One action for both the button and the field's submit, so the two cannot drift apart.
  const auto save = [&handler] { handler.SaveUsername(); };
  handler.usernameText->OnSubmit.Subscribe(handler, save);

  auto& row =
      kit::Row(window.content, "Buttons", ui::BottomStrip(0, 100), kit::GetTheme().largeGap);
  kit::TextButton(row, "Skip Name", "Skip", ui::Sized(280, 100), kit::Tone::Plain)
      .OnClick.Subscribe(handler, [&handler] { handler.SkipUsername(); });
  kit::PriceButton(row, "Save Name", "check", "That's me", ui::Sized(380, 100), kit::Tone::Go)
      .OnClick.Subscribe(handler, save);
  return screen.Object();
}

}  // namespace gridwright
