#pragma once

namespace gridwright {

class SceneObject;

// The guide's message line, the highlighter, the rank prompt and the play-area prompt.
void AddMessagesAndPrompts(SceneObject& level);

}  // namespace gridwright
