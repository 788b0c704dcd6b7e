#pragma once

#include "scenes/kit/kit.h"

namespace gridwright {

// A label for the player's name: one line, never read as markup.
ui::Label& AddNameLabel(ui::ObjectRef parent, const ui::Place& place);

// The field "Name Entry", which takes no more than a name may hold.
ui::TextField& AddNameEntry(ui::ObjectRef parent, const ui::Place& place);

// "Name Screen": asks a new player for a name, with the buttons "Save Name" and "Skip Name". Either
// stores one and switches the returned object off.
SceneObject& AddNameScreen(ui::ObjectRef parent);

}  // namespace gridwright
